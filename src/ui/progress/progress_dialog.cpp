/*
 * Builds the fixed-size window of a long operation and keeps it responsive from inside that
 * operation's own loop. Stepping moves the bar, then turns the indicator and handles pending
 * events, and a Cancel press delivered there only sets a flag. The flag stays set until Reset, so
 * a window used again must be reset first.
 */
#include "ui/progress/progress_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace brantor {

namespace {
constexpr std::array<const char*, 8> kFrames = {"|", "/", "-", "\\", "|", "/", "-", "\\"};
}

TProgressDlgForm::TProgressDlgForm()
    : ProgressBar(new QProgressBar(this)),
      CancelButton(new QPushButton(tr("Cancel"), this)),
      message_(new QLabel(this)),
      indicator_(new QLabel(kFrames[0], this)) {
  setObjectName("ProgressDlgForm");
  setWindowTitle(tr("Progress"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
  setFixedSize(389, 134);
  message_->setTextFormat(Qt::RichText);
  message_->setFixedHeight(40);
  indicator_->setFixedWidth(41);
  indicator_->setAlignment(Qt::AlignCenter);
  ProgressBar->setTextVisible(false);
  ProgressBar->setRange(0, 0);
  CancelButton->setObjectName("btnCancel");
  connect(CancelButton, &QPushButton::clicked, this, [this] { Cancelled = true; });

  auto* top = new QHBoxLayout;
  top->addWidget(message_, 1);
  top->addWidget(indicator_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ProgressBar);
  layout->addWidget(CancelButton, 0, Qt::AlignHCenter);
  SetMax(100);
  // A first step without Start shows 1, not 0: a new bar starts below its minimum.
  ProgressBar->setValue(0);
}

void TProgressDlgForm::SetMessage(const QString& text) {
  message_->setText(text);
  // Drawn at once, since the operation may not return to the event loop for long.
  message_->repaint();
}

void TProgressDlgForm::SetMax(int max) {
  ProgressBar->setMaximum(max);
}

void TProgressDlgForm::Step() {
  // At the maximum the bar stays put: with a maximum of 3, a fourth step only turns the indicator.
  if (ProgressBar->value() < ProgressBar->maximum())
    ProgressBar->setValue(ProgressBar->value() + 1);
  Animate();
}

void TProgressDlgForm::Animate() {
  frame_ = (frame_ + 1) % static_cast<int>(kFrames.size());
  indicator_->setText(kFrames[frame_]);
  // Event handlers run inside this call, so callers must expect their state to change across it.
  QApplication::processEvents();
}

void TProgressDlgForm::Reset() {
  Cancelled = false;
  ProgressBar->setValue(0);
}

void TProgressDlgForm::reject() {
  Cancelled = true;
}

}  // namespace brantor
