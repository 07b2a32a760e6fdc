#include "ui/forms/acting_gate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSizeGrip>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include "ui/forms/typed_text.h"

namespace brantor {

namespace {

constexpr const char* kLeaves = "brantorLeaves";
constexpr const char* kReadsNothing = "brantorReadsNothing";

// A list or menu that pops up acts for the window that opened it.
QWidget* ActingWindow(QWidget* widget) {
  while (widget != nullptr && widget->window()->windowType() == Qt::Popup)
    widget = widget->window()->parentWidget();
  return widget != nullptr ? widget->window() : QApplication::activeWindow();
}

bool TakesTypedText(const QWidget& widget) {
  const auto* list = qobject_cast<const QComboBox*>(&widget);
  return qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QTextEdit*>(&widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&widget) != nullptr ||
         (list != nullptr && list->isEditable());
}

bool IsCellEditor(const QWidget& widget) {
  const QWidget* viewport = widget.parentWidget();
  const auto* view = viewport != nullptr
                         ? qobject_cast<const QAbstractItemView*>(viewport->parentWidget())
                         : nullptr;
  return view != nullptr && view->viewport() == viewport;
}

// The field a press or key lands in, with the lists it pops up: a widget typed into or a cell's
// editor of any kind, whose own keys and clicks read it. None for anything else of the window.
QWidget* FieldOf(QWidget* widget) {
  for (QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    if (TakesTypedText(*at) || IsCellEditor(*at)) return at;
    if (at->isWindow() && at->windowType() != Qt::Popup) return nullptr;
  }
  return nullptr;
}

// What never acts on the window's figures: leaving it, Help and About, opening a menu to read
// it, scrolling, resizing.
bool Free(const QObject& object) {
  if (LeavesWindow(object) || object.property(kReadsNothing).toBool()) return true;
  const auto* tool = qobject_cast<const QToolButton*>(&object);
  if (tool != nullptr && tool->defaultAction() != nullptr && Free(*tool->defaultAction()))
    return true;
  return qobject_cast<const QMenuBar*>(&object) != nullptr ||
         qobject_cast<const QMenu*>(&object) != nullptr ||
         qobject_cast<const QScrollBar*>(&object) != nullptr ||
         qobject_cast<const QSizeGrip*>(&object) != nullptr;
}

bool PlainKey(const QKeyEvent& key) {
  return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool ConfirmingKey(const QKeyEvent& key) {
  return PlainKey(key) && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

bool PressingKey(const QKeyEvent& key) {
  return ConfirmingKey(key) ||
         (PlainKey(key) && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Select));
}

// Keys that only move the focus about, leave, or ask for Help.
bool PassingKey(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_F1:
      return true;
    default:
      return false;
  }
}

// The wheel turns a choice only over these; anywhere else it scrolls or does nothing.
bool TurnsByWheel(const QWidget& widget) {
  return qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QTabBar*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         (qobject_cast<const QAbstractSlider*>(&widget) != nullptr &&
          qobject_cast<const QScrollBar*>(&widget) == nullptr);
}

// The menu command a release or key in menu would start.
QAction* MenuCommand(QMenu& menu, QEvent& event) {
  QAction* command = nullptr;
  if (event.type() == QEvent::MouseButtonRelease) {
    command = menu.actionAt(static_cast<QMouseEvent&>(event).position().toPoint());
  } else if (event.type() == QEvent::KeyPress) {
    const auto& key = static_cast<QKeyEvent&>(event);
    if (PressingKey(key)) {
      command = menu.activeAction();
    } else {
      for (QAction* action : menu.actions()) {
        if (action->isVisible() &&
            QKeySequence::mnemonic(action->text()) == QKeySequence(key.key() | Qt::AltModifier))
          command = action;
      }
    }
  }
  if (command == nullptr || !command->isEnabled() || command->isSeparator() ||
      command->menu() != nullptr || Free(*command))
    return nullptr;
  return command;
}

// Where a press or key lands: the window whose typed text is read first, but for the field it
// lands in; no window where it is free.
struct TLanding {
  QWidget* Window = nullptr;
  const QWidget* Field = nullptr;
};

TLanding KeyLanding(QWidget& widget, QKeyEvent& key) {
  if (auto* menu = qobject_cast<QMenu*>(&widget))
    return MenuCommand(*menu, key) != nullptr ? TLanding{ActingWindow(menu)} : TLanding{};
  // Typing, and a cell's own keys, which read it.
  if (FieldOf(&widget) != nullptr) return {};
  // A key a field did not take goes on to its window, which presses its default on Enter.
  // A window not active has no focus of the application's, but its own still stands.
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) focus = widget.window()->focusWidget();
  if (focus != nullptr && focus != &widget && widget.isAncestorOf(focus))
    return widget.isWindow() && ConfirmingKey(key) ? TLanding{&widget} : TLanding{};
  if (PassingKey(key) || Free(widget)) return {};
  return {ActingWindow(&widget)};
}

TLanding ShortcutLanding(QObject& receiver) {
  if (Free(receiver)) return {};
  if (auto* command = qobject_cast<QAction*>(&receiver))
    return command->menu() != nullptr ? TLanding{} : TLanding{QApplication::activeWindow()};
  if (auto* shortcut = qobject_cast<QShortcut*>(&receiver))
    return {ActingWindow(qobject_cast<QWidget*>(shortcut->parent()))};
  // A mnemonic of a button, a tab or a field's caption.
  if (auto* widget = qobject_cast<QWidget*>(&receiver)) return {ActingWindow(widget)};
  return {};
}

TLanding Landing(QObject& receiver, QEvent& event) {
  auto* widget = qobject_cast<QWidget*>(&receiver);
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (widget == nullptr || Free(*widget)) return {};
      return {ActingWindow(widget), FieldOf(widget)};
    case QEvent::MouseButtonRelease: {
      // A menu starts its command as the mouse is released over it.
      auto* menu = qobject_cast<QMenu*>(widget);
      return menu != nullptr && MenuCommand(*menu, event) != nullptr ? TLanding{ActingWindow(menu)}
                                                                     : TLanding{};
    }
    case QEvent::KeyPress:
      return widget != nullptr ? KeyLanding(*widget, static_cast<QKeyEvent&>(event)) : TLanding{};
    case QEvent::Shortcut:
      return ShortcutLanding(receiver);
    case QEvent::Wheel:
      if (widget == nullptr || !TurnsByWheel(*widget)) return {};
      return {ActingWindow(widget), FieldOf(widget)};
    default:
      return {};
  }
}

bool Pressing(const QEvent& event) {
  return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

class TActingGate : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* receiver, QEvent* event) override {
    // The release of a press stopped would finish it: a click, a row's click signal.
    if (event->type() == QEvent::MouseButtonRelease && stopped_ != nullptr &&
        receiver == stopped_) {
      stopped_ = nullptr;
      return true;
    }
    if (Pressing(*event)) stopped_ = nullptr;
    const TLanding landing = Landing(*receiver, *event);
    if (landing.Window == nullptr) return false;
    bool read = false;
    // Reading stores figures, and a window may recalculate on them.
    Guarded([&] { read = ReadTypedText(*landing.Window, landing.Field); });
    if (read) return false;
    // A menu or list left open would stand between the user and the warning.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (Pressing(*event)) stopped_ = receiver;
    return true;
  }

 private:
  QPointer<QObject> stopped_;
};

}  // namespace

bool LeavesWindow(const QObject& act) {
  if (act.property(kLeaves).toBool()) return true;
  // A tool bar's button stands for its command.
  const auto* tool = qobject_cast<const QToolButton*>(&act);
  if (tool != nullptr && tool->defaultAction() != nullptr)
    return LeavesWindow(*tool->defaultAction());
  const auto* button = qobject_cast<const QAbstractButton*>(&act);
  const auto* box =
      button != nullptr ? qobject_cast<const QDialogButtonBox*>(button->parentWidget()) : nullptr;
  return box != nullptr &&
         box->buttonRole(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::RejectRole;
}

bool ReadsNothing(const QObject& act) {
  return act.property(kReadsNothing).toBool();
}

void ReadTypedTextBeforeActs(QApplication& application) {
  application.installEventFilter(new TActingGate(&application));
}

void MarkLeaving(QObject& leave) {
  leave.setProperty(kLeaves, true);
}

void MarkReadingNothing(QObject& command) {
  command.setProperty(kReadsNothing, true);
}

}  // namespace brantor
