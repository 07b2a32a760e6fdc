// One Escape leaves a dialog in which nothing is being typed, one whose grid holds the focus
// included; while a cell is being typed into, Escape cancels the typing first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <set>
#include <string>

#include "dialogs/every_dialog.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"

namespace brantor {
namespace {

// A key as the user presses it: to the widget with the focus, on to its parents when ignored.
void Press(QDialog& dialog, int key, const QString& text = {}) {
  QWidget* focus = dialog.focusWidget();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(focus != nullptr ? focus : &dialog, &press);
  QApplication::processEvents();
}

// The grid the dialog's focus is in, if any.
TGridView* FocusedGrid(const QDialog& dialog) {
  for (QWidget* widget = dialog.focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
    if (auto* grid = qobject_cast<TGridView*>(widget)) return grid;
  }
  return nullptr;
}

// A dialog still shown when a check fails is hidden before it goes, as exec() leaves it.
struct HideFirst {
  void operator()(QDialog* dialog) const {
    dialog->hide();
    delete dialog;
  }
};
using ShownDialog = std::unique_ptr<QDialog, HideFirst>;

class DialogEscape : public testing::EveryDialog {
 protected:
  DialogEscape() {
    // A listed file and a cost, so that those grids have a first cell.
    source.AddFile("east.pie", "");
    data.Property.Purchase.Costs.PurchasersCosts.Add({"Stamp Duty", TAmountType::Percentage, 4, 0});
  }

  ShownDialog Open(const testing::DialogCase& c) {
    ShownDialog dialog(c.make().release());
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }
};

// The dialogs whose grid takes the focus when they open and once opened its first cell's editor,
// where the first Escape only closed the editor.
const std::set<std::string> kOpenedInAnEditor = {"Investment costs", "Data source", "Rounding"};

TEST_F(DialogEscape, EveryDialogOpensWithNothingBeingTypedAndOneEscapeLeavesIt) {
  std::set<std::string> startingInAGrid;
  for (const testing::DialogCase& c : Cases()) {
    SCOPED_TRACE(c.dialog);
    ShownDialog dialog = Open(c);
    if (const TGridView* grid = FocusedGrid(*dialog)) {
      startingInAGrid.insert(c.dialog);
      EXPECT_EQ(grid->Delegate().OpenEditor(), nullptr);
      if (grid->model()->rowCount() > 0) {
        EXPECT_EQ(grid->currentIndex().row(), 0);
        EXPECT_TRUE(grid->selectionModel()->isSelected(grid->currentIndex()));
      }
    }
    Press(*dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
  for (const std::string& dialog : kOpenedInAnEditor) EXPECT_EQ(startingInAGrid.count(dialog), 1u);
}

// Typing into the first cell and pressing Escape gives the cell back its value and keeps the
// dialog open; the next Escape leaves. A cell moved to, its editor open but nothing typed, is
// left with one Escape.
TEST_F(DialogEscape, EscapeCancelsTheTypingFirstAndLeavesWhenNothingIsTyped) {
  for (const testing::DialogCase& c : Cases()) {
    if (kOpenedInAnEditor.count(c.dialog) == 0) continue;
    SCOPED_TRACE(c.dialog);
    ShownDialog dialog = Open(c);
    TGridView* grid = FocusedGrid(*dialog);
    ASSERT_NE(grid, nullptr);
    const QModelIndex first = grid->currentIndex();
    const QVariant before = first.data(Qt::EditRole);
    Press(*dialog, Qt::Key_X, "x");
    ASSERT_NE(grid->Delegate().OpenEditor(), nullptr);
    Press(*dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(grid->Delegate().OpenEditor(), nullptr);
    EXPECT_EQ(first.data(Qt::EditRole), before);
    Press(*dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());

    dialog = Open(c);
    grid = FocusedGrid(*dialog);
    ASSERT_NE(grid, nullptr);
    grid->setCurrentIndex(grid->model()->index(0, 1));
    EXPECT_NE(grid->Delegate().OpenEditor(), nullptr);
    Press(*dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
  }
}

}  // namespace
}  // namespace brantor
