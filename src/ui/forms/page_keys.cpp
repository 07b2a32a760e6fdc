#include "ui/forms/page_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

#include "ui/forms/first_field.h"
#include "ui/forms/typed_text.h"

namespace brantor {

namespace {

// +1 for a key that turns to the next page, -1 for one that turns back, 0 for any other.
int PageStep(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool control = modifiers == Qt::ControlModifier;
  const bool controlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
  switch (key.key()) {
    case Qt::Key_Tab:
      return control ? 1 : controlShift ? -1 : 0;
    case Qt::Key_Backtab:
      return control || controlShift ? -1 : 0;
    case Qt::Key_PageDown:
      return control ? 1 : 0;
    case Qt::Key_PageUp:
      return control ? -1 : 0;
    default:
      return 0;
  }
}

// Pages to turn: more than one, shown.
QTabWidget* Turnable(QWidget* widget) {
  auto* pages = qobject_cast<QTabWidget*>(widget);
  return pages != nullptr && pages->count() > 1 && pages->isVisible() ? pages : nullptr;
}

// The innermost pages the widget stands in, through any list it opened (a popup's parent is the
// widget that opened it); elsewhere in a window of pages, as on its buttons, the window's
// outermost pages. A dialog opened over the window has pages of its own, or none.
QTabWidget* PagesAround(QWidget& focus) {
  QWidget* at = &focus;
  for (; !at->isWindow() || at->windowType() == Qt::Popup; at = at->parentWidget()) {
    if (QTabWidget* pages = Turnable(at)) return pages;
    if (at->parentWidget() == nullptr) return nullptr;
  }
  // Depth first, so outer pages come before the pages inside them.
  for (QTabWidget* pages : at->findChildren<QTabWidget*>()) {
    if (Turnable(pages) != nullptr) return pages;
  }
  return nullptr;
}

void Turn(QTabWidget& pages, int step) {
  const int count = pages.count();
  int page = pages.currentIndex();
  for (int pass = 1; pass < count; ++pass) {
    page = (page + step + count) % count;
    if (pages.isTabEnabled(page) && pages.isTabVisible(page)) {
      pages.setCurrentIndex(page);
      // The pages move a focus they held to the page turned to; one outside them, as on the
      // window's buttons, is brought there too, so the next keys work the page the user sees.
      if (const QWidget* focus = QApplication::focusWidget();
          focus == nullptr || !pages.isAncestorOf(focus))
        FocusFirstField(*pages.widget(page));
      return;
    }
  }
}

// Sees every key before the widget it is for.
class TPageKeys : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::ShortcutOverride) return false;
    auto* focus = qobject_cast<QWidget*>(watched);
    const int step = PageStep(*static_cast<QKeyEvent*>(event));
    if (focus == nullptr || step == 0) return false;
    QTabWidget* pages = PagesAround(*focus);
    if (pages == nullptr) return false;
    // Taken as a key press, so that no shortcut of the window runs on it.
    event->accept();
    if (!press) return true;
    // The list closes as when clicked away from, its value left as it was.
    if (QWidget* popup = QApplication::activePopupWidget();
        popup != nullptr && popup->isAncestorOf(focus))
      popup->close();
    // Turning the page is an act of the window: what was typed is read first.
    if (ReadTypedText(*pages->window())) Turn(*pages, step);
    return true;
  }
};

}  // namespace

void TurnPagesByKeys(QApplication& application) {
  application.installEventFilter(new TPageKeys(&application));
}

}  // namespace brantor
