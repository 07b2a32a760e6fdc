#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ui/forms/acting_gate.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"

namespace brantor::testing {

// How the user sets a window going, by where it lands.
enum class ActKind { Press, Key, Shortcut, MenuCommand };

// One way the user sets a window acting, found among the window's own widgets.
struct UserAct {
  std::string Name;
  ActKind Kind;
  std::function<void()> Start;
  // Brings the act within reach first, as the focus moved to where a key lands.
  std::function<void()> Prepare = [] {};
};

// Leaving a window is no act; a leave is only ever a Cancel, a Close or a No.
inline bool IsLeave(QObject& act) {
  if (!LeavesWindow(act)) return false;
  QString caption = act.property("text").toString().remove('&');
  EXPECT_TRUE(caption == "Cancel" || caption == "Close" || caption == "No")
      << caption.toStdString() << " is taken for a leave";
  return true;
}

// What may be pressed whatever was typed: leaving, Help and About, a menu opened to be read,
// scrolling, resizing.
inline bool FreeToPress(QWidget& widget) {
  return IsLeave(widget) || ReadsNothing(widget) || qobject_cast<QScrollBar*>(&widget) != nullptr ||
         qobject_cast<QSizeGrip*>(&widget) != nullptr ||
         qobject_cast<QMenuBar*>(&widget) != nullptr;
}

inline bool Shown(const QWidget& widget, const QWidget& window) {
  return widget.window() == &window && widget.isVisibleTo(&window) && widget.isEnabled();
}

// Whether widget is typed into: a press on one is a press on another field.
inline bool TypedInto(const QWidget& widget) {
  const auto* list = qobject_cast<const QComboBox*>(&widget);
  return qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QTextEdit*>(&widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&widget) != nullptr ||
         (list != nullptr && list->isEditable());
}

// Within an item view's viewport: a cell's editor, the grid's own.
inline bool InCellEditor(const QWidget& widget) {
  for (const QWidget* at = &widget; at->parentWidget() != nullptr && !at->isWindow();
       at = at->parentWidget()) {
    const auto* view = qobject_cast<const QAbstractItemView*>(at->parentWidget()->parentWidget());
    if (view != nullptr && view->viewport() == at->parentWidget()) return true;
  }
  return false;
}

inline std::string NameOf(const QObject& object, const QString& caption) {
  const QString name = object.objectName().isEmpty() ? caption : object.objectName();
  return (name.isEmpty() ? QString(object.metaObject()->className()) : name).toStdString();
}

inline void Wheel(QWidget& widget) {
  const QPointF at = widget.rect().center();
  QWheelEvent wheel(at, widget.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::sendEvent(&widget, &wheel);
}

// A point of widget where a press lands on widget itself, not on a child or a widget above it.
inline std::optional<QPoint> OwnPoint(QWidget& widget, QWidget& window) {
  const QRect r = widget.rect().adjusted(2, 2, -2, -2);
  for (const QPoint at : {r.center(), r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft(),
                          QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom())}) {
    if (!r.contains(at)) continue;
    QWidget* landed = window.childAt(widget.mapTo(&window, at));
    if (landed == &widget || (landed == nullptr && &widget == &window)) return at;
  }
  return std::nullopt;
}

// What the window shows chosen: ticks, choices, pages, current rows, selections and ticked rows,
// slider positions. None may change by an act that was stopped.
inline std::string Choices(QWidget& window) {
  std::ostringstream out;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const std::string name = NameOf(*widget, {});
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
      out << name << '=' << button->isChecked() << ';';
    if (auto* list = qobject_cast<QComboBox*>(widget))
      out << name << '=' << list->currentIndex() << ';';
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
      out << name << '=' << tabs->currentIndex() << ';';
    if (auto* pages = qobject_cast<QStackedWidget*>(widget))
      out << name << '=' << pages->currentIndex() << ';';
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget);
        slider && qobject_cast<QScrollBar*>(widget) == nullptr)
      out << name << '=' << slider->value() << ';';
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    if (view == nullptr || qobject_cast<QHeaderView*>(widget) != nullptr ||
        view->model() == nullptr)
      continue;
    out << name << '@' << view->currentIndex().row() << ',' << view->currentIndex().column();
    if (view->selectionModel() != nullptr) {
      for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        out << '[' << index.row() << ',' << index.column() << ']';
    }
    for (int row = 0; row < std::min(view->model()->rowCount(), 200); ++row)
      out << view->model()->index(row, 0).data(Qt::CheckStateRole).toInt();
    out << ';';
  }
  return out.str();
}

// Presses on each shown row of an item view, once and twice: where a press lands on the view
// and not on an editor open in it.
inline void AddRowPresses(QAbstractItemView& view, QWidget& window, std::vector<UserAct>& acts) {
  QWidget& viewport = *view.viewport();
  const std::string name = NameOf(view, {});
  bool any = false;
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    for (int column = 0; column < view.model()->columnCount(); ++column) {
      const QRect rect = view.visualRect(view.model()->index(row, column));
      const QPoint at = rect.center();
      if (rect.isEmpty() || !viewport.rect().contains(at) ||
          window.childAt(viewport.mapTo(&window, at)) != &viewport)
        continue;
      for (const bool twice : {false, true}) {
        acts.push_back({(twice ? "a double-click on row " : "a click on row ") +
                            std::to_string(row) + " of " + name,
                        ActKind::Press, [viewport = QPointer(&viewport), at, twice] {
                          if (!viewport) return;
                          if (twice)
                            QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
                          else
                            QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
                        }});
      }
      any = true;
      break;
    }
  }
  if (any) return;
  // A view without rows shown is pressed where its rows would be.
  if (const std::optional<QPoint> at = OwnPoint(viewport, window)) {
    acts.push_back({"a click on " + name, ActKind::Press, [&viewport, at = *at] {
                      QTest::mouseClick(&viewport, Qt::LeftButton, {}, at);
                    }});
  }
}

// Presses on every widget of window shown and enabled, where the press lands on it, but for the
// field typed into and what is free to press: each tab of a tab bar, each row of an item view.
inline void AddPresses(QWidget& window, const QWidget* field, std::vector<UserAct>& acts) {
  std::vector<QWidget*> widgets{&window};
  for (QWidget* widget : window.findChildren<QWidget*>()) widgets.push_back(widget);
  for (QWidget* widget : widgets) {
    if (!Shown(*widget, window) || FreeToPress(*widget) || InCellEditor(*widget) ||
        (field != nullptr && (widget == field || field->isAncestorOf(widget))))
      continue;
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int tab = 0; tab < tabs->count(); ++tab) {
        if (!tabs->isTabEnabled(tab) || !tabs->isTabVisible(tab)) continue;
        acts.push_back({"the tab " + tabs->tabText(tab).toStdString(), ActKind::Press,
                        [tabs = QPointer(tabs), tab] {
                          if (tabs)
                            QTest::mouseClick(tabs, Qt::LeftButton, {},
                                              tabs->tabRect(tab).center());
                        }});
      }
      continue;
    }
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    if (view != nullptr && qobject_cast<QHeaderView*>(widget) == nullptr &&
        view->model() != nullptr) {
      AddRowPresses(*view, window, acts);
      continue;
    }
    if (view == nullptr && widget->parentWidget() != nullptr &&
        qobject_cast<QAbstractItemView*>(widget->parentWidget()) != nullptr &&
        static_cast<QAbstractItemView*>(widget->parentWidget())->viewport() == widget &&
        qobject_cast<QHeaderView*>(widget->parentWidget()) == nullptr)
      continue;  // pressed row by row above
    const std::optional<QPoint> at = OwnPoint(*widget, window);
    if (!at) continue;
    acts.push_back({"a click on " + NameOf(*widget, widget->property("text").toString()),
                    ActKind::Press, [widget = QPointer(widget), at = *at] {
                      if (widget) QTest::mouseClick(widget, Qt::LeftButton, {}, at);
                    }});
    if (qobject_cast<QComboBox*>(widget) != nullptr ||
        qobject_cast<QAbstractSlider*>(widget) != nullptr)
      acts.push_back(
          {"the wheel over " + NameOf(*widget, {}), ActKind::Press, [widget = QPointer(widget)] {
             if (widget) Wheel(*widget);
           }});
  }
}

// A key on every widget the focus can reach but fields: Space on a button, Down elsewhere.
inline void AddKeys(QWidget& window, const QWidget* field, std::vector<UserAct>& acts) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!Shown(*widget, window) || !(widget->focusPolicy() & Qt::TabFocus) || TypedInto(*widget) ||
        InCellEditor(*widget) || FreeToPress(*widget) || widget->focusProxy() != nullptr ||
        (field != nullptr && (widget == field || field->isAncestorOf(widget))))
      continue;
    const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
    acts.push_back({std::string(button ? "Space" : "Down") + " on " +
                        NameOf(*widget, widget->property("text").toString()),
                    ActKind::Key,
                    [widget = QPointer(widget), button] {
                      if (widget) QTest::keyClick(widget, button ? Qt::Key_Space : Qt::Key_Down);
                    },
                    [widget = QPointer(widget)] {
                      if (widget) widget->setFocus(Qt::TabFocusReason);
                    }});
  }
}

inline void AddShortcuts(QWidget& window, std::vector<UserAct>& acts) {
  // A field being typed into takes the editing keys for itself.
  const auto editing = [](const QKeySequence& keys) {
    for (const auto standard :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Delete}) {
      if (QKeySequence::keyBindings(standard).contains(keys)) return true;
    }
    return false;
  };
  const auto shortcuts = [&](const QList<QKeySequence>& sequences, const std::string& of) {
    for (const QKeySequence& keys : sequences) {
      if (keys.isEmpty() || editing(keys)) continue;
      acts.push_back({"the shortcut " + keys.toString().toStdString() + " of " + of,
                      ActKind::Shortcut, [&window, keys] { QTest::keySequence(&window, keys); }});
    }
  };
  for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
    if (shortcut->isEnabled() && !ReadsNothing(*shortcut))
      shortcuts({shortcut->key()}, NameOf(*shortcut, {}));
  }
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->isEnabled() && action->menu() == nullptr && !IsLeave(*action) &&
        !ReadsNothing(*action))
      shortcuts(action->shortcuts(), NameOf(*action, action->text()));
  }
}

// Every command of menu and its submenus, chosen as the user chooses it: a click on it in the
// menu shown.
inline void AddMenuCommands(QMenu& menu, std::vector<UserAct>& acts) {
  for (QAction* action : menu.actions()) {
    if (!action->isVisible() || !action->isEnabled() || action->isSeparator()) continue;
    if (action->menu() != nullptr) {
      AddMenuCommands(*action->menu(), acts);
      continue;
    }
    if (IsLeave(*action) || ReadsNothing(*action)) continue;
    acts.push_back({"the command " + action->text().remove('&').toStdString(), ActKind::MenuCommand,
                    [&menu, action] {
                      // Chosen at once, before anything closes the menu.
                      menu.popup(QPoint(0, 0));
                      QTest::mouseClick(&menu, Qt::LeftButton, {},
                                        menu.actionGeometry(action).center());
                    }});
  }
}

// Every act of window the user can start, but leaving: a press on every widget shown and enabled
// (each tab, each row of a list or grid, once and twice), a key on every one the focus can reach,
// every shortcut and every command of its menus.
inline std::vector<UserAct> EveryAct(QWidget& window, const QWidget* field) {
  std::vector<UserAct> acts;
  AddPresses(window, field, acts);
  AddKeys(window, field, acts);
  AddShortcuts(window, acts);
  for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    if (!Shown(*bar, window)) continue;
    for (QAction* title : bar->actions()) {
      if (title->isVisible() && title->isEnabled() && title->menu() != nullptr)
        AddMenuCommands(*title->menu(), acts);
    }
  }
  return acts;
}

// Closes any list or menu an act left open, so that a failing act cannot hang the test, and any
// window shown modally over keep by an act let through.
class PopupCloser {
 public:
  explicit PopupCloser(const QWidget* keep = nullptr) {
    QObject::connect(&timer_, &QTimer::timeout, [keep] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (modal != nullptr && modal != keep) modal->reject();
    });
    timer_.start(20);
  }

 private:
  QTimer timer_;
};

// The windows shown while it lives, but for lists and menus popping up.
class ShownWindows : public QObject {
 public:
  ShownWindows() { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() &&
        widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
      captions.push_back(widget->windowTitle().toStdString());
    return false;
  }
  std::vector<std::string> captions;
};

// Text typed into a window: what stands typed, "abc" typed again as the user types it, and the
// widget typed into, which presses pass over.
struct TypedText {
  std::function<QString()> Typed;
  std::function<void()> Type;
  std::function<QWidget*()> Field;
};

// Starts every act of window with text that is no figure, "abc", typed as the user types it:
// each act is stopped with one more warning in warnings, the window kept with the text as typed,
// no window opened, every choice of the window left as it was and state() unchanged. Prints what
// was tried and fails where nothing was.
inline void ExpectEveryActRefusesTheText(const std::string& name, QWidget& window,
                                         const TypedText& text,
                                         const std::vector<std::string>& warnings,
                                         const std::function<std::string()>& state) {
  const PopupCloser popups(&window);
  ShownWindows shown;
  // Typed into, as the user types, the window is the active one.
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
  text.Type();
  QApplication::processEvents();
  const std::string before = state();
  std::vector<UserAct> acts = EveryAct(window, text.Field());
  // Enter in the field confirms the window.
  acts.push_back({"Enter in the field", ActKind::Key, [&text] {
                    if (QWidget* field = text.Field()) QTest::keyClick(field, Qt::Key_Return);
                  }});
  std::map<ActKind, int> tried;
  for (const UserAct& act : acts) {
    if (!window.isVisible()) break;
    if (const QWidget* field = text.Field();
        text.Typed() != "abc" || field == nullptr || !field->hasFocus()) {
      text.Type();
      QApplication::processEvents();
    }
    const size_t warned = warnings.size();
    // Events are not run between the two, so that a refusal as the focus moves stays one.
    act.Prepare();
    const std::string chosen = Choices(window);
    act.Start();
    QApplication::processEvents();
    QApplication::processEvents();
    ++tried[act.Kind];
    EXPECT_EQ(warnings.size(), warned + 1) << act.Name;
    EXPECT_TRUE(window.isVisible()) << act.Name;
    EXPECT_EQ(text.Typed(), "abc") << act.Name;
    EXPECT_EQ(Choices(window), chosen) << act.Name;
    EXPECT_EQ(state(), before) << act.Name;
    EXPECT_EQ(shown.captions, std::vector<std::string>{}) << act.Name;
    shown.captions.clear();
  }
  std::printf("[ tried    ] %s: %d presses, %d keys, %d shortcuts, %d menu commands\n",
              name.c_str(), tried[ActKind::Press], tried[ActKind::Key], tried[ActKind::Shortcut],
              tried[ActKind::MenuCommand]);
  EXPECT_GT(tried[ActKind::Press], 0) << name << ": nothing pressed";
}

// "abc" typed into a grid's cell as the user types it: a click on the cell opens its editor,
// typed over.
inline TypedText InCell(TGridView& grid, const QModelIndex& cell) {
  const auto editor = [&grid] { return EditorLine(grid.Delegate().OpenEditor()); };
  return {[editor] {
            const QLineEdit* line = editor();
            return line != nullptr ? line->text() : QString();
          },
          [&grid, editor, row = cell.row(), column = cell.column()] {
            const QModelIndex at = grid.model()->index(row, column);
            QLineEdit* line = editor();
            if (line == nullptr || grid.currentIndex() != at) {
              // An editor open on another cell is left as Escape leaves it.
              if (line != nullptr) QTest::keyClick(line, Qt::Key_Escape);
              grid.setFocus();
              QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(at).center());
              line = editor();
              ASSERT_NE(line, nullptr);
            }
            line->setFocus(Qt::MouseFocusReason);
            line->selectAll();
            QTest::keyClicks(line, "abc");
          },
          [editor]() -> QWidget* { return editor(); }};
}

// "abc" typed into a field of the window.
inline TypedText InField(QLineEdit& edit) {
  return {[&edit] { return edit.text(); },
          [&edit] {
            edit.setFocus(Qt::MouseFocusReason);
            edit.selectAll();
            QTest::keyClicks(&edit, "abc");
          },
          [&edit]() -> QWidget* { return &edit; }};
}

}  // namespace brantor::testing
