// The widener keeps the view where the user put it: it follows the current cell only when that
// stood whole in sight and a column at or before it, widening, pushed it out.
#include "ui/grid/column_widener.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

namespace brantor {
namespace {

constexpr int kRows = 60;
constexpr int kColumns = 20;
constexpr int kColumnWidth = 60;
constexpr int kCurrentRow = 5;
constexpr int kCurrentColumn = 6;

// Three rows of wheel scroll bring in rows whose figures in one column need more than its 60 px.
TEST(ColumnWidener, AWheelScrollThatWidensAColumnKeepsTheUsersPlaceUnlessItPushedTheCellOut) {
  const struct {
    const char* name;
    // Where the current cell's right edge stands, against the right edge of the view.
    int rightEdgePastView;
    int widened;
    bool followed;
  } cases[] = {
      {"half cut at the left, the last column widens", 0, kColumns - 1, false},
      {"half cut at the right, the next column widens", 30, kCurrentColumn + 1, false},
      {"half cut at the right, its own column widens", 30, kCurrentColumn, false},
      {"whole in sight, a column right of it widens", -100, kCurrentColumn + 3, false},
      {"whole at the right edge, its own column widens", -5, kCurrentColumn, true},
      {"whole at the right edge, a column before it widens", -5, kCurrentColumn - 1, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QStandardItemModel cells(kRows, kColumns);
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column)
        cells.setItem(row, column, new QStandardItem("1"));
    QTableView view;
    view.setFont(QFont("DejaVu Sans", 9));
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    view.setModel(&cells);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
    const int lastInSight = view.rowAt(view.viewport()->height() - 1);
    ASSERT_GT(lastInSight, kCurrentRow);
    for (int row = lastInSight + 1; row < kRows; ++row)
      cells.item(row, test.widened)->setText("123,456,789,012");
    // Watching from here: the rows below the view are measured only as they come into sight.
    (new TColumnWidener(view))->Watch(cells);
    ASSERT_EQ(view.columnWidth(test.widened), kColumnWidth);
    const QModelIndex current = cells.index(kCurrentRow, kCurrentColumn);
    view.setCurrentIndex(current);
    // The half cut at the left is the place of a user who scrolled on past the cell.
    const int across = test.rightEdgePastView == 0
                           ? kCurrentColumn * kColumnWidth + kColumnWidth / 2
                           : (kCurrentColumn + 1) * kColumnWidth - view.viewport()->width() -
                                 test.rightEdgePastView;
    view.horizontalScrollBar()->setValue(across);
    ASSERT_EQ(view.horizontalScrollBar()->value(), across);

    const QPoint middle = view.viewport()->rect().center();
    QWheelEvent wheel(middle, view.viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    QApplication::processEvents();

    ASSERT_EQ(view.verticalScrollBar()->value(), 3);
    ASSERT_GT(view.columnWidth(test.widened), kColumnWidth);
    ASSERT_EQ(view.currentIndex(), current);
    if (test.followed)
      EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(current)))
          << view.visualRect(current).right() << " beyond " << view.viewport()->width();
    else
      EXPECT_EQ(view.horizontalScrollBar()->value(), across);
  }
}

}  // namespace
}  // namespace brantor
