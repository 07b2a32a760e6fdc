#include "ui/forms/acting_gate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>

#include "ui/editors/leaving_window.h"
#include "ui/forms/typed_text.h"

namespace brantor {

namespace {

constexpr const char* kLeaves = "brantorLeaves";

// A list or menu that pops up acts for the window that opened it.
QWidget* ActingWindow(QWidget* widget) {
  while (widget != nullptr && widget->window()->windowType() == Qt::Popup)
    widget = widget->window()->parentWidget();
  return widget != nullptr ? widget->window() : QApplication::activeWindow();
}

// A cell's editor belongs to its grid, whose own keys read it.
bool InGrid(const QWidget& widget) {
  for (const QWidget* at = widget.parentWidget(); at != nullptr && !at->isWindow();
       at = at->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(at) != nullptr) return true;
  }
  return false;
}

QAbstractButton* ActingButton(QWidget& widget) {
  auto* button = qobject_cast<QAbstractButton*>(&widget);
  return button != nullptr && button->isEnabled() && IsActingButton(*button) ? button : nullptr;
}

// A list chosen from acts on its choice, but for a cell's own list; an editable one is typed in.
QComboBox* ActingList(QObject& object) {
  auto* list = qobject_cast<QComboBox*>(&object);
  if (list == nullptr) list = qobject_cast<QComboBox*>(object.parent());
  return list != nullptr && list->isEnabled() && !InGrid(*list) ? list : nullptr;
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

// Keys that only move the focus about or leave.
bool PassingKey(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
      return true;
    default:
      return false;
  }
}

bool TurnsTab(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// The button Enter presses in dialog: the one shown as its default.
QPushButton* DefaultButton(QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->isDefault() && button->isVisible() && button->window() == &dialog) return button;
  }
  return nullptr;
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
        if (action->isVisible() && QKeySequence::mnemonic(action->text()) ==
                                       QKeySequence(key.key() | Qt::AltModifier))
          command = action;
      }
    }
  }
  if (command == nullptr || !command->isEnabled() || command->isSeparator() ||
      command->menu() != nullptr)
    return nullptr;
  return command;
}

// What the event would set going, with the window it acts in; none for any other event.
struct TAct {
  QObject* Act = nullptr;
  QWidget* Window = nullptr;
};

bool LeftButton(const QEvent& event, QEvent::Type type) {
  return event.type() == type && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

// A button clicks as the mouse is released over it, so that a press may still be dragged off;
// one that opens a menu does so on the press.
bool Clicks(QAbstractButton& button, QEvent& event) {
  const auto* tool = qobject_cast<QToolButton*>(&button);
  const bool menu = tool != nullptr && tool->menu() != nullptr;
  if (LeftButton(event, QEvent::MouseButtonRelease))
    return button.isDown() &&
           button.rect().contains(static_cast<QMouseEvent&>(event).position().toPoint());
  return event.type() == QEvent::Shortcut || (menu && LeftButton(event, QEvent::MouseButtonPress)) ||
         (event.type() == QEvent::KeyPress && PressingKey(static_cast<QKeyEvent&>(event)));
}

TAct WidgetAct(QWidget& widget, QEvent& event) {
  const auto type = event.type();
  const bool press = LeftButton(event, QEvent::MouseButtonPress) ||
                     LeftButton(event, QEvent::MouseButtonDblClick);
  auto* tabs = qobject_cast<QTabBar*>(&widget);
  if (QAbstractButton* button = ActingButton(widget); button != nullptr && Clicks(*button, event))
    return {button, ActingWindow(button)};
  if (tabs != nullptr && tabs->isEnabled()) {
    const bool turns =
        type == QEvent::Shortcut || type == QEvent::Wheel ||
        (press && tabs->tabAt(static_cast<QMouseEvent&>(event).position().toPoint()) !=
                      tabs->currentIndex()) ||
        (type == QEvent::KeyPress && TurnsTab(static_cast<QKeyEvent&>(event)));
    if (turns) return {tabs, ActingWindow(tabs)};
  }
  if (QComboBox* list = ActingList(widget)) {
    const bool chooses =
        press || type == QEvent::Wheel ||
        (type == QEvent::KeyPress && !list->isEditable() &&
         !PassingKey(static_cast<QKeyEvent&>(event)));
    if (chooses) return {list, ActingWindow(list)};
  }
  if (auto* menu = qobject_cast<QMenu*>(&widget)) {
    if (QAction* command = MenuCommand(*menu, event)) return {command, ActingWindow(menu)};
  }
  auto* dialog = qobject_cast<QDialog*>(&widget);
  if (dialog != nullptr && type == QEvent::KeyPress &&
      ConfirmingKey(static_cast<QKeyEvent&>(event))) {
    if (QPushButton* button = DefaultButton(*dialog)) return {button, dialog};
  }
  return {};
}

TAct ActOf(QObject& receiver, QEvent& event) {
  if (auto* widget = qobject_cast<QWidget*>(&receiver)) return WidgetAct(*widget, event);
  if (event.type() != QEvent::Shortcut) return {};
  if (auto* command = qobject_cast<QAction*>(&receiver)) {
    if (command->menu() != nullptr) return {};
    return {command, QApplication::activeWindow()};
  }
  if (auto* shortcut = qobject_cast<QShortcut*>(&receiver))
    return {shortcut, ActingWindow(qobject_cast<QWidget*>(shortcut->parent()))};
  return {};
}

class TActingGate : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const TAct act = ActOf(*receiver, *event);
    if (act.Act == nullptr || act.Window == nullptr || LeavesWindow(*act.Act)) return false;
    bool read = false;
    // Reading stores figures, and a window may recalculate on them.
    Guarded([&] { read = ReadTypedText(*act.Window); });
    if (read) return false;
    // A menu or list left open would stand between the user and the warning.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // A press let through leaves the button down until its release, which is not coming now.
    if (auto* button = qobject_cast<QAbstractButton*>(act.Act)) button->setDown(false);
    return true;
  }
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
  return box != nullptr && box->buttonRole(const_cast<QAbstractButton*>(button)) ==
                               QDialogButtonBox::RejectRole;
}

void ReadTypedTextBeforeActs(QApplication& application) {
  application.installEventFilter(new TActingGate(&application));
}

void MarkLeaving(QObject& leave) {
  leave.setProperty(kLeaves, true);
}

}  // namespace brantor
