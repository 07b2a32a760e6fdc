#include "ui/progress/progress.h"

#include <QApplication>

#include "ui/progress/progress_dialog.h"

namespace brantor {

TbrProgress::TbrProgress() : form_(std::make_unique<TProgressDlgForm>()) {}

TbrProgress::~TbrProgress() {
  EnableWindows();
}

void TbrProgress::SetMax(std::int32_t max) {
  form_->SetMax(max);
}

void TbrProgress::Step() {
  if (!form_->isVisible()) form_->show();
  form_->Step();
}

void TbrProgress::Refresh() {
  form_->Animate();
}

void TbrProgress::SetMessage(const std::string& text) {
  form_->SetMessage(QString::fromStdString(text));
}

void TbrProgress::Start() {
  DisableWindows();
  form_->Reset();
  form_->show();
  // Painted now, not only at the first step, which may come long after.
  form_->Animate();
}

void TbrProgress::Finish() {
  form_->hide();
  EnableWindows();
}

void TbrProgress::SetCaption(const std::string& text) {
  form_->setWindowTitle(QString::fromStdString(text));
}

bool TbrProgress::Cancelled() {
  return form_->Cancelled;
}

void TbrProgress::DisableWindows() {
  // A second Start before Finish keeps the first list, so every window it took is given back.
  if (windowsDisabled_) return;
  activeWindow_ = QApplication::activeWindow();
  focusedWidget_ = QApplication::focusWidget();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == form_.get() || !window->isVisible() || !window->isEnabled()) continue;
    window->setEnabled(false);
    disabledWindows_.emplace_back(window);
  }
  windowsDisabled_ = true;
}

void TbrProgress::EnableWindows() {
  if (!windowsDisabled_) return;
  for (const QPointer<QWidget>& window : disabledWindows_)
    if (window) window->setEnabled(true);
  disabledWindows_.clear();
  if (activeWindow_) activeWindow_->activateWindow();
  if (focusedWidget_) focusedWidget_->setFocus();
  windowsDisabled_ = false;
}

}  // namespace brantor
