#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>

#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"

namespace brantor::testing {

// A key as the user presses it in window: to the widget with the focus, on to its parents when
// ignored.
inline void PressIn(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
  QWidget* focus = window.focusWidget();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(focus != nullptr ? focus : &window, &press);
  QApplication::processEvents();
}

// Types text in window, a key a character.
inline void TypeIn(QWidget& window, const QString& text) {
  for (const QChar character : text)
    PressIn(window, character.toUpper().unicode(), Qt::NoModifier, character);
}

// A click on the middle of the grid's cell, or a double-click: both clicks and the double-click
// between them, as the mouse sends them.
inline void ClickCell(TGridView& grid, const QModelIndex& cell, bool twice = false) {
  const QPoint at = grid.visualRect(cell).center();
  const auto send = [&](QEvent::Type type) {
    QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &event);
  };
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  if (twice) {
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
  }
  QApplication::processEvents();
}

// The keys of a grid edited in place, from cell, a cell typed into a line, in a shown window that
// a dialog's Escape leaves (or not, for a view): every key move opens no editor and highlights
// the cell reached; typing opens one holding the character typed; F2, a click and a double-click
// open one; Escape in an editor gives the cell back its value and keeps the window, and with no
// editor open leaves a dialog.
inline void ExpectSheetKeys(QWidget& window, TGridView& grid, const QModelIndex& cell,
                            bool escapeLeaves) {
  const QVariant before = cell.data(Qt::EditRole);
  const auto start = [&] {
    grid.setFocus();
    grid.setCurrentIndex(cell);
  };
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
  } moves[] = {
      {"Right", Qt::Key_Right, Qt::NoModifier},
      {"Left", Qt::Key_Left, Qt::NoModifier},
      {"Down", Qt::Key_Down, Qt::NoModifier},
      {"Up", Qt::Key_Up, Qt::NoModifier},
      {"Tab", Qt::Key_Tab, Qt::NoModifier},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
      {"Home", Qt::Key_Home, Qt::NoModifier},
      {"End", Qt::Key_End, Qt::NoModifier},
      {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
      {"Page Up", Qt::Key_PageUp, Qt::NoModifier},
      {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
      {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier},
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
  };
  for (const auto& move : moves) {
    start();
    PressIn(window, move.key, move.modifiers);
    EXPECT_EQ(grid.Delegate().OpenEditor(), nullptr) << move.name;
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.currentIndex())) << move.name;
    ASSERT_TRUE(window.isVisible()) << move.name;
  }
  const struct {
    const char* name;
    std::function<void()> open;
    QString text;  // the editor's text, when only the key typed
  } openings[] = {
      {"typing", [&] { TypeIn(window, "7"); }, "7"},
      {"F2", [&] { PressIn(window, Qt::Key_F2); }, {}},
      {"a click", [&] { ClickCell(grid, cell); }, {}},
      {"a double-click", [&] { ClickCell(grid, cell, true); }, {}},
  };
  for (const auto& opening : openings) {
    start();
    opening.open();
    QLineEdit* editor = EditorLine(grid.Delegate().OpenEditor());
    ASSERT_NE(editor, nullptr) << opening.name;
    if (!opening.text.isEmpty()) EXPECT_EQ(editor->text(), opening.text) << opening.name;
    PressIn(window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << opening.name;
    EXPECT_EQ(grid.Delegate().OpenEditor(), nullptr) << opening.name;
    EXPECT_EQ(cell.data(Qt::EditRole), before) << opening.name;
  }
  if (!escapeLeaves) return;
  start();
  PressIn(window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace brantor::testing
