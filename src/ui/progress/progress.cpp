#include "ui/progress/progress.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include "ui/progress/progress_dialog.h"

namespace brantor {

namespace {

// The window the work is for: the active one, or else the program's main window.
QWidget* OwnerWindow(const QWidget& form) {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != &form) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != &form && window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr)
      return window;
  return nullptr;
}

}  // namespace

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
  StayAboveOwner();
  DisableWindows();
  form_->Reset();
  form_->show();
  // Painted now, not only at the first step, which may come long after.
  form_->Animate();
}

void TbrProgress::Finish() {
  form_->hide();
  onTop_.reset();
  if (QWindow* window = form_->windowHandle()) window->setTransientParent(nullptr);
  EnableWindows();
}

void TbrProgress::SetCaption(const std::string& text) {
  form_->setWindowTitle(QString::fromStdString(text));
}

bool TbrProgress::Cancelled() {
  return form_->Cancelled;
}

void TbrProgress::StayAboveOwner() {
  // Above every window while the work runs: a window manager raises a modal owner over its own
  // transients when the window under it is clicked, so being transient is not enough.
  if (!onTop_) onTop_ = std::make_unique<TOnTopBelowPrompts>(*form_);
  // A transient window, not a child: it is placed over its owner, and an owner freed meanwhile
  // takes nothing with it.
  if (form_->windowHandle() != nullptr && form_->windowHandle()->transientParent() != nullptr)
    return;
  QWidget* owner = OwnerWindow(*form_);
  if (owner == nullptr || owner->windowHandle() == nullptr) return;
  form_->winId();
  form_->windowHandle()->setTransientParent(owner->windowHandle());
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
