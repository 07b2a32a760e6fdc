#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "ui/forms/acting_gate.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"

namespace brantor::testing {

// One way the user sets a window acting, found among the window's own widgets.
struct UserAct {
  std::string Name;
  std::function<void()> Start;
  // What the act would change in the window itself (a tab's page, a list's choice); 0 for none.
  std::function<int()> Choice = [] { return 0; };
};

// Leaving a window is no act; a leave is only ever a Cancel, a Close or a No.
inline bool IsLeave(QObject& act) {
  if (!LeavesWindow(act)) return false;
  QString caption = act.property("text").toString().remove('&');
  EXPECT_TRUE(caption == "Cancel" || caption == "Close" || caption == "No")
      << caption.toStdString() << " is taken for a leave";
  return true;
}

inline bool Shown(const QWidget& widget, const QWidget& window) {
  return widget.window() == &window && widget.isVisibleTo(&window) && widget.isEnabled();
}

inline bool InItemView(const QWidget& widget) {
  for (const QWidget* at = widget.parentWidget(); at != nullptr; at = at->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(at) != nullptr) return true;
  }
  return false;
}

inline std::string NameOf(const QObject& object, const QString& caption) {
  return (object.objectName().isEmpty() ? caption : object.objectName()).toStdString();
}

inline void Wheel(QWidget& widget) {
  const QPointF at = widget.rect().center();
  QWheelEvent wheel(at, widget.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::sendEvent(&widget, &wheel);
}

// Every act of window the user can start as the user starts it, not a leave: a click on each
// push and tool button shown (not a tick box or a choice of buttons, which are fields), on each
// tab not shown and on each list (and a turn of the wheel over it), and each shortcut.
inline std::vector<UserAct> EveryAct(QWidget& window) {
  std::vector<UserAct> acts;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    // A grid's corner button selects its cells.
    if (!Shown(*button, window) || qobject_cast<QAbstractItemView*>(button->parentWidget()) ||
        qobject_cast<QCheckBox*>(button) != nullptr ||
        qobject_cast<QRadioButton*>(button) != nullptr || IsLeave(*button))
      continue;
    acts.push_back({"a click on " + NameOf(*button, button->text()),
                    [button] { QTest::mouseClick(button, Qt::LeftButton); }});
  }
  for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
    if (!Shown(*tabs, window)) continue;
    for (int tab = 0; tab < tabs->count(); ++tab) {
      if (tab == tabs->currentIndex() || !tabs->isTabEnabled(tab)) continue;
      acts.push_back({"the tab " + tabs->tabText(tab).toStdString(),
                      [tabs, tab] {
                        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                      },
                      [tabs] { return tabs->currentIndex(); }});
    }
  }
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    if (!Shown(*list, window) || InItemView(*list)) continue;
    const auto choice = [list] { return list->currentIndex(); };
    acts.push_back({"a click on the list " + NameOf(*list, {}),
                    [list] { QTest::mouseClick(list, Qt::LeftButton); }, choice});
    acts.push_back({"the wheel over the list " + NameOf(*list, {}), [list] { Wheel(*list); },
                    choice});
  }
  // A field being typed into takes the editing keys for itself.
  const auto editing = [](const QKeySequence& keys) {
    for (const auto standard : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo,
                                QKeySequence::Delete}) {
      if (QKeySequence::keyBindings(standard).contains(keys)) return true;
    }
    return false;
  };
  const auto shortcuts = [&](const QList<QKeySequence>& sequences, const std::string& of) {
    for (const QKeySequence& keys : sequences) {
      if (keys.isEmpty() || editing(keys)) continue;
      acts.push_back({"the shortcut " + keys.toString().toStdString() + " of " + of,
                      [&window, keys] { QTest::keySequence(&window, keys); }});
    }
  };
  for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
    if (shortcut->isEnabled()) shortcuts({shortcut->key()}, NameOf(*shortcut, {}));
  }
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->isEnabled() && action->menu() == nullptr && !IsLeave(*action))
      shortcuts(action->shortcuts(), NameOf(*action, action->text()));
  }
  return acts;
}

// Closes any list or menu an act left open, so that a failing act cannot hang the test.
class PopupCloser {
 public:
  PopupCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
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

// Starts every act of window with text that is no figure, "abc", typed as the user types it
// (typed() shows what stands typed, type() types it again): each act is stopped with one more
// warning in warnings, the window kept with the text as typed, no window opened, the act's choice
// left as it was and state() unchanged.
inline void ExpectEveryActRefusesTheText(QWidget& window, const std::function<QString()>& typed,
                                         const std::function<void()>& type,
                                         const std::vector<std::string>& warnings,
                                         const std::function<std::string()>& state) {
  const PopupCloser popups;
  ShownWindows shown;
  // Typed into, as the user types, the window is the active one.
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
  type();
  QApplication::processEvents();
  const std::string before = state();
  const std::vector<UserAct> acts = EveryAct(window);
  for (const UserAct& act : acts) {
    if (!window.isVisible()) break;
    if (typed() != "abc") {
      type();
      QApplication::processEvents();
    }
    const size_t warned = warnings.size();
    const int choice = act.Choice();
    act.Start();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(warnings.size(), warned + 1) << act.Name;
    EXPECT_TRUE(window.isVisible()) << act.Name;
    EXPECT_EQ(typed(), "abc") << act.Name;
    EXPECT_EQ(act.Choice(), choice) << act.Name;
    EXPECT_EQ(state(), before) << act.Name;
    EXPECT_EQ(shown.captions, std::vector<std::string>{}) << act.Name;
    shown.captions.clear();
  }
}

// What stands typed in grid's open editor, if any.
inline std::function<QString()> TypedInCell(TGridView& grid, const QModelIndex&) {
  return [&grid] {
    const QLineEdit* line = EditorLine(grid.Delegate().OpenEditor());
    return line != nullptr ? line->text() : QString();
  };
}

// Types "abc" into cell as the user does: a click on it opens its editor, typed over.
inline std::function<void()> TypeInCell(TGridView& grid, const QModelIndex& cell) {
  return [&grid, row = cell.row(), column = cell.column()] {
    const QModelIndex at = grid.model()->index(row, column);
    QLineEdit* line = EditorLine(grid.Delegate().OpenEditor());
    if (line == nullptr || grid.currentIndex() != at) {
      // An editor open on another cell is left as Escape leaves it.
      if (line != nullptr) QTest::keyClick(line, Qt::Key_Escape);
      grid.setFocus();
      QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(at).center());
      line = EditorLine(grid.Delegate().OpenEditor());
      ASSERT_NE(line, nullptr);
    }
    line->selectAll();
    QTest::keyClicks(line, "abc");
  };
}

// The same with "abc" typed into a field of the window, which keeps the focus between acts.
inline void ExpectEveryActRefusesTheText(QWidget& window, QLineEdit& edit,
                                         const std::vector<std::string>& warnings,
                                         const std::function<std::string()>& state) {
  ExpectEveryActRefusesTheText(
      window, [&edit] { return edit.text(); },
      [&edit] {
        edit.setFocus(Qt::MouseFocusReason);
        edit.selectAll();
        QTest::keyClicks(&edit, "abc");
      },
      warnings, state);
}

}  // namespace brantor::testing
