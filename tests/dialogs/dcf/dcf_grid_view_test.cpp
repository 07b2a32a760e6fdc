// The DCF grid's period columns: laid out alike, widened for a sum they cannot show whole, and
// left at the width the user gave them.
#include "dialogs/dcf/grid/dcf_grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>

#include "support/window_picture.h"

namespace brantor {
namespace {

// Cells read again as a rebuilt DCF is.
class Rebuilt : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  void Rebuild() {
    beginResetModel();
    endResetModel();
  }
};

TEST(DCFGridView, APeriodColumnWidensForASumButKeepsAWidthTheUserSet) {
  Rebuilt cells(3, 4);
  TDCFGridView grid;
  grid.setFont(QFont("DejaVu Sans", 9));
  grid.resize(600, 200);
  grid.setModel(&cells);
  grid.show();
  const auto fits = [&](int row, int column) {
    return grid.columnWidth(column) >
           grid.fontMetrics().horizontalAdvance(cells.item(row, column)->text());
  };
  const int laidOut = grid.columnWidth(2);
  // A portfolio's total over a year.
  cells.setItem(1, 2, new QStandardItem("(1,234,567,890,123)"));
  EXPECT_TRUE(fits(1, 2));
  EXPECT_EQ(grid.columnWidth(1), laidOut);

  grid.horizontalHeader()->resizeSection(3, 50);
  cells.setItem(2, 3, new QStandardItem("9,876,543,210,987"));
  EXPECT_EQ(grid.columnWidth(3), 50);

  // Built again: the sums are measured again, the user's width stays.
  cells.setItem(0, 1, new QStandardItem("(2,222,333,444,555)"));
  cells.Rebuild();
  EXPECT_TRUE(fits(0, 1));
  EXPECT_EQ(grid.columnWidth(3), 50);
  EXPECT_TRUE(testing::SaveWindowPicture(grid, "dcf_grid_widened.png"));
}

// Rebuilt at another level of detail, the caption column is sized to its captions again, not
// left at a period column's width as though the user had narrowed it.
TEST(DCFGridView, ARebuiltGridSizesItsCaptionsAgain) {
  Rebuilt cells(80, 10);
  for (int row = 0; row < cells.rowCount(); ++row) {
    cells.setItem(row, 0, new QStandardItem(row % 5 == 0 ? "Portfolio Totals" : "Gross"));
    for (int column = 1; column < cells.columnCount(); ++column)
      cells.setItem(row, column, new QStandardItem("1,234"));
  }
  TDCFGridView grid;
  grid.resize(600, 300);
  grid.setModel(&cells);
  grid.show();
  QApplication::processEvents();
  const int captions = grid.columnWidth(0);
  ASSERT_GT(captions, grid.fontMetrics().horizontalAdvance("Portfolio Totals"));
  cells.Rebuild();
  EXPECT_EQ(grid.columnWidth(0), captions);
  EXPECT_EQ(grid.FrozenColumn()->columnWidth(0), captions);
}

}  // namespace
}  // namespace brantor
