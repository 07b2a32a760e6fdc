// One Escape leaves a dialog in which nothing is being typed, one whose grid holds the focus
// included; while a cell is being typed into, Escape cancels the typing first. Text abandoned in
// a dialog left without confirming it is never warned about.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "dialogs/every_dialog.h"
#include "dialogs/leaving_ways.h"
#include "ui/editors/formatted_edit.h"
#include "ui/grid/grid_data_source.h"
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

// The first field of the page shown that refuses text, if any.
TFormattedEdit* FirstFigureField(const QDialog& dialog) {
  for (TFormattedEdit* edit : dialog.findChildren<TFormattedEdit*>()) {
    if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) return edit;
  }
  return nullptr;
}

// The first cell of a grid shown that takes a number or a date, and its grid; none when no grid
// has one.
std::pair<TGridView*, QModelIndex> FirstFigureCell(const QDialog& dialog) {
  for (TGridView* grid : dialog.findChildren<TGridView*>()) {
    const auto* source = qobject_cast<const TGridDataSource*>(grid->model());
    if (!grid->isVisible() || !grid->isEnabled() || source == nullptr) continue;
    for (int row = 0; row < source->ShownCount(); ++row) {
      for (int column = 0; column < source->columnCount(); ++column) {
        const QModelIndex cell = source->index(row, column);
        const TColumnKind kind = source->KindOf(source->RecordAt(row), column);
        const bool figure = kind == TColumnKind::Money || kind == TColumnKind::Float ||
                            kind == TColumnKind::Percent || kind == TColumnKind::Integer ||
                            kind == TColumnKind::Date;
        if (figure && (source->flags(cell) & Qt::ItemIsEditable)) return {grid, cell};
      }
    }
  }
  return {nullptr, {}};
}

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

// The dialogs whose grid takes the focus when they open, where the first Escape once only closed
// the first cell's editor.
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
// dialog open; the next Escape leaves. A cell moved to opens no editor, so one Escape leaves.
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
    EXPECT_EQ(grid->Delegate().OpenEditor(), nullptr);
    Press(*dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
  }
}

// "7,5" typed into a field or a cell that takes figures and abandoned by leaving the dialog is
// never warned about and leaves the cell as it was; Return, or OK once the focus rested on Cancel,
// refuses it once and keeps the dialog.
TEST_F(DialogEscape, TextAbandonedWithTheDialogIsNeverWarnedAbout) {
  auto ways = testing::LeavingWays();
  const std::size_t leaving = ways.size();
  ways.emplace_back("Return", [](QDialog& dialog) { Press(dialog, Qt::Key_Return); });
  for (const auto& [way, passCancel] : testing::PassingCancelWays()) {
    ways.emplace_back(way, [passCancel = passCancel](QDialog& dialog) {
      passCancel(dialog);
      dialog.findChild<QAbstractButton*>("OK")->click();
    });
  }
  std::set<std::string> withFields;
  std::set<std::string> withCells;
  for (const testing::DialogCase& c : Cases()) {
    for (std::size_t row = 0; row < ways.size(); ++row) {
      const auto& [way, leave] = ways[row];
      SCOPED_TRACE(std::string(c.dialog) + " left by " + way);
      const bool left = row < leaving;
      const std::size_t warned = left ? 0 : 1;
      ShownDialog dialog = Open(c);
      const bool clicksButtons = std::string(way) == "Cancel" || row > leaving;
      if (clicksButtons && (dialog->findChild<QAbstractButton*>("Cancel") == nullptr ||
                            dialog->findChild<QAbstractButton*>("OK") == nullptr))
        continue;
      if (TFormattedEdit* edit = FirstFigureField(*dialog)) {
        withFields.insert(c.dialog);
        boxes.warnings.clear();
        edit->setFocus();
        edit->selectAll();
        edit->insert("7,5");
        leave(*dialog);
        QApplication::processEvents();
        EXPECT_EQ(boxes.warnings.size(), warned) << edit->objectName().toStdString();
        if (!left) EXPECT_TRUE(dialog->isVisible()) << edit->objectName().toStdString();
      }
      dialog = Open(c);
      const auto [grid, cell] = FirstFigureCell(*dialog);
      if (grid == nullptr) continue;
      withCells.insert(c.dialog);
      const QVariant before = cell.data(Qt::EditRole);
      boxes.warnings.clear();
      grid->setFocus();
      grid->setCurrentIndex(cell);
      for (const QChar key : QString("7,5")) Press(*dialog, key.unicode(), key);
      ASSERT_NE(grid->Delegate().OpenEditor(), nullptr);
      leave(*dialog);
      QApplication::processEvents();
      EXPECT_EQ(boxes.warnings.size(), warned);
      EXPECT_EQ(cell.data(Qt::EditRole), before);
      if (!left) EXPECT_TRUE(dialog->isVisible());
    }
  }
  EXPECT_GE(withFields.size(), 16u);
  EXPECT_GE(withCells.size(), 2u) << withCells.size();
}

}  // namespace
}  // namespace brantor
