/*
 * Keeps a progress window on top of other windows except while a modal prompt is up. An
 * application-wide event filter watches windows being shown and hidden: the first prompt takes the
 * on-top flag away, and the flag returns when the last one listed is hidden. The list holds weak
 * pointers, since prompts belong to others.
 */
#include "ui/progress/on_top_below_prompts.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace brantor {

namespace {

// Changed on the window itself: changing the flags of a shown widget would hide it.
void StayOnTop(QWidget& window, bool onTop) {
  Qt::WindowFlags flags = window.windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  if (flags == window.windowFlags()) return;
  window.overrideWindowFlags(flags);
  // overrideWindowFlags changes only the widget's own record, so the native window has to be told
  // separately.
  if (QWindow* handle = window.windowHandle()) handle->setFlags(flags);
}

}  // namespace

TOnTopBelowPrompts::TOnTopBelowPrompts(QWidget& progressWindow) : progress_(progressWindow) {
  StayOnTop(progress_, true);
  qApp->installEventFilter(this);
}

TOnTopBelowPrompts::~TOnTopBelowPrompts() {
  qApp->removeEventFilter(this);
  StayOnTop(progress_, false);
}

bool TOnTopBelowPrompts::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && IsPrompt(*watched)) {
    auto& prompt = static_cast<QWidget&>(*watched);
    if (event->type() == QEvent::Show)
      Opened(prompt);
    else
      Closed(prompt);
  }
  // Watches only; false lets every event go on to its receiver.
  return false;
}

bool TOnTopBelowPrompts::IsPrompt(const QObject& watched) const {
  if (!watched.isWidgetType() || &watched == &progress_) return false;
  const auto& widget = static_cast<const QWidget&>(watched);
  return widget.isWindow() && widget.isModal();
}

void TOnTopBelowPrompts::Opened(QWidget& prompt) {
  // A prompt shown again while listed is not entered twice.
  if (Shown(&prompt)) return;
  // Transient for the progress window, the window manager keeps it above and centres it there;
  // one a prompt opens stays above that prompt.
  QWindow* window = prompt.windowHandle();
  if (window != nullptr && progress_.windowHandle() != nullptr) {
    const QWindow* owner = window->transientParent();
    const bool overAPrompt =
        std::any_of(prompts_.begin(), prompts_.end(), [owner](const QPointer<QWidget>& shown) {
          return shown && shown->windowHandle() == owner;
        });
    if (!overAPrompt) window->setTransientParent(progress_.windowHandle());
  }
  prompts_.emplace_back(&prompt);
  StayOnTop(progress_, false);
}

void TOnTopBelowPrompts::Closed(const QWidget& prompt) {
  if (!Shown(&prompt)) return;
  // Entries whose prompt was destroyed go too, or a null one would keep the list from ever
  // emptying.
  std::erase_if(prompts_, [&prompt](const QPointer<QWidget>& shown) {
    return !shown || shown.data() == &prompt;
  });
  // If prompt A opened B, closing B leaves A listed and the progress window stays below; only
  // closing A brings it back.
  if (!prompts_.empty() || !progress_.isVisible()) return;
  StayOnTop(progress_, true);
  progress_.raise();
  progress_.activateWindow();
}

bool TOnTopBelowPrompts::Shown(const QWidget* window) const {
  return std::any_of(prompts_.begin(), prompts_.end(),
                     [window](const QPointer<QWidget>& shown) { return shown.data() == window; });
}

}  // namespace brantor
