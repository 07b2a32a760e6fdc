/*
 * Runs a small busy dialog while a report is prepared in the same thread. Start notes the active
 * window and focus, disables the other enabled windows and shows the dialog; ShowPage changes the
 * text and lets pending events run, which is how a click on Cancel gets through. Cancelling only
 * sets a flag that the preparation reads through its events. Stop, or the destructor, gives the
 * windows and the focus back.
 */
#include "reports/preview/report_progress_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace brantor {

namespace {

// As often as the indicator would animate.
constexpr int kEventsIntervalMs = 100;

}  // namespace

ReportProgressDialog::ReportProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new QLabel(this)),
      indicator_(new QProgressBar(this)),
      cancel_(new QPushButton("Cancel", this)) {
  setObjectName("ReportProgressDlgForm");
  setWindowTitle("Preparing Report");
  // Above any modal dialog the report was asked from, so that Cancel can be pressed.
  setWindowModality(Qt::ApplicationModal);
  label_->setObjectName("lblText");
  indicator_->setObjectName("AdvCircularProgress1");
  // Busy, not filling: how many pages a report will have is known only once it is prepared.
  indicator_->setRange(0, 0);
  indicator_->setTextVisible(false);
  indicator_->setFixedWidth(64);
  cancel_->setObjectName("btnCancel");
  connect(cancel_, &QPushButton::clicked, this, &ReportProgressDialog::reject);
  auto* layout = new QGridLayout(this);
  layout->addWidget(indicator_, 0, 0, 2, 1, Qt::AlignVCenter);
  layout->addWidget(label_, 0, 1);
  layout->addWidget(cancel_, 1, 1, Qt::AlignRight);
  layout->setColumnStretch(1, 1);
  setFixedSize(268, 74);
}

ReportProgressDialog::~ReportProgressDialog() {
  ReenableWindows();
}

void ReportProgressDialog::Start() {
  // Noted before any window is disabled, since disabling the window with the focus takes the focus
  // away.
  activeWindow_ = QApplication::activeWindow();
  focusWidget_ = QApplication::focusWidget();
  disabled_.clear();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // A window that was already disabled is left out of the list, so that it stays disabled
    // afterwards.
    if (window != this && window->isEnabled()) {
      window->setEnabled(false);
      disabled_.emplace_back(window);
    }
  }
  disabledWindows_ = true;
  cancelled_ = false;
  cancel_->setEnabled(true);
  label_->clear();
  show();
  HandleEvents(true);
}

void ReportProgressDialog::Stop() {
  hide();
  ReenableWindows();
}

void ReportProgressDialog::ShowPage(int pageNumber) {
  SetText("Preparing Page " + QString::number(pageNumber));
  HandleEvents(false);
}

void ReportProgressDialog::SetText(const QString& text) {
  label_->setText(text);
  // Paints at once, so the new text shows even when HandleEvents skips its turn.
  label_->repaint();
}

template <typename Dialog>
ReportProgressEvents ReportProgressDialog::EventsOf(Dialog dialog) {
  // Each of the four functions holds its own copy of dialog. With a shared pointer the copies keep
  // the dialog alive; with a plain pointer the dialog must outlive them.
  return {[dialog] { dialog->Start(); }, [dialog](int page) { dialog->ShowPage(page); },
          [dialog] { dialog->Stop(); }, [dialog] { return dialog->Cancelled(); }};
}

ReportProgressEvents ReportProgressDialog::Events() {
  return EventsOf(this);
}

ReportProgressEvents ReportProgressDialog::NewWindowEvents() {
  return EventsOf(std::make_shared<ReportProgressDialog>());
}

void ReportProgressDialog::reject() {
  // The base class is not called, so the dialog stays up, and the other windows disabled, until
  // Stop.
  if (!isVisible()) return;
  cancelled_ = true;
  cancel_->setEnabled(false);
}

void ReportProgressDialog::HandleEvents(bool now) {
  // The timer restarts after the events are handled, so time spent handling them does not count
  // towards the interval.
  if (!now && sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventsIntervalMs) return;
  QApplication::processEvents();
  sinceEvents_.start();
}

void ReportProgressDialog::ReenableWindows() {
  if (!disabledWindows_) return;
  disabledWindows_ = false;
  for (const QPointer<QWidget>& window : disabled_) {
    // The pointer is null when the window was destroyed in the meantime.
    if (window) window->setEnabled(true);
  }
  disabled_.clear();
  // Comes after the enabling, because a disabled widget cannot take the focus.
  if (focusWidget_) focusWidget_->setFocus();
  if (activeWindow_) activeWindow_->activateWindow();
}

}  // namespace brantor
