// The DCF grid's columns: period columns laid out alike, widened for a sum they cannot show whole,
// also one that comes into sight as the view grows after a rebuild, and left at the width the user
// gave them; caption columns that leave the figures in sight.
#include "dialogs/dcf/grid/dcf_grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolTip>

#include "support/repainting_progress.h"
#include "support/window_picture.h"
#include "ui/grid/rebuildable_model.h"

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

// A model that long work rebuilds, as the DCF sheet's is on a recalculation.
using RebuiltUnderProgress = TRebuildable<QStandardItemModel>;

// The fund's sale at the foot of a tall grid: shown whole in a large window, then the window made
// small, the sheet recalculated under the progress window and the window enlarged again.
TEST(DCFGridView, AFigureBelowASmallViewShowsWholeOnceARebuiltGridIsEnlarged) {
  RebuiltUnderProgress cells(40, 6);
  for (int row = 0; row < cells.rowCount(); ++row) {
    cells.setItem(row, 0, new QStandardItem("Gross"));
    for (int column = 2; column < cells.columnCount(); ++column)
      cells.setItem(row, column, new QStandardItem("1,234"));
  }
  constexpr int kSaleRow = 35;
  constexpr int kSaleColumn = 4;
  cells.setItem(kSaleRow, kSaleColumn, new QStandardItem("£54,202,579,123"));
  TDCFGridView grid;
  grid.setFont(QFont("DejaVu Sans", 9));
  grid.resize(800, 1000);
  grid.setModel(&cells);
  grid.show();
  QApplication::processEvents();
  const auto saleFits = [&] {
    return grid.columnWidth(kSaleColumn) >
           grid.fontMetrics().horizontalAdvance(cells.item(kSaleRow, kSaleColumn)->text());
  };
  const auto saleInSight = [&] {
    return grid.rowViewportPosition(kSaleRow) + grid.rowHeight(kSaleRow) <=
           grid.viewport()->height();
  };
  ASSERT_TRUE(saleInSight());
  ASSERT_TRUE(saleFits());

  grid.resize(600, 200);
  QApplication::processEvents();
  ASSERT_FALSE(saleInSight());
  testing::RepaintingProgress progress;
  progress.Start();
  {
    const TRebuildScope rebuild({&cells});
    for (int step = 0; step < 3; ++step) progress.Step();
  }
  progress.Finish();
  ASSERT_GT(progress.repaints, 0);
  // Laid out again for the rows in sight, as any rebuilt grid is.
  ASSERT_FALSE(saleFits());

  grid.resize(800, 1000);
  QApplication::processEvents();
  ASSERT_TRUE(saleInSight());
  EXPECT_TRUE(saleFits());
  EXPECT_TRUE(testing::SaveWindowPicture(grid, "dcf_grid_enlarged_after_rebuild.png"));
}

// A unit named at length: its caption is elided to a share of the view and shown whole on hover,
// and the first period column stays in sight, also as the view grows and shrinks.
TEST(DCFGridView, ALongUnitNameLeavesTheFirstPeriodColumnInSight) {
  const QString name = QString("Kestrel Parade Unit ").repeated(25);
  ASSERT_EQ(name.size(), 500);
  Rebuilt cells(5, 6);
  cells.setItem(0, 0, new QStandardItem(name));
  for (int row = 1; row < cells.rowCount(); ++row) cells.setItem(row, 0, new QStandardItem("Rent"));
  for (int column = 2; column < cells.columnCount(); ++column)
    cells.setItem(0, column, new QStandardItem("12,500"));
  TDCFGridView grid;
  grid.resize(600, 300);
  grid.setModel(&cells);
  grid.show();
  QApplication::processEvents();
  const auto firstPeriodInSight = [&] {
    return grid.columnViewportPosition(2) + grid.columnWidth(2) <= grid.viewport()->width();
  };
  EXPECT_TRUE(firstPeriodInSight());
  EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance("Rent"));
  EXPECT_TRUE(testing::SaveWindowPicture(grid, "dcf_grid_long_unit_name.png"));

  QTableView& captions = *grid.FrozenColumn();
  const QPoint onName = captions.visualRect(cells.index(0, 0)).center();
  QHelpEvent hover(QEvent::ToolTip, onName, captions.viewport()->mapToGlobal(onName));
  QApplication::sendEvent(captions.viewport(), &hover);
  EXPECT_EQ(QToolTip::text(), name);
  QToolTip::hideText();

  cells.Rebuild();
  for (const QSize size : {QSize(1500, 300), QSize(400, 300)}) {
    grid.resize(size);
    QApplication::processEvents();
    EXPECT_TRUE(firstPeriodInSight()) << size.width();
  }
}

// A key move selects the figure it reaches, Ctrl held or not, as Home and End do, so the figure
// clicked before keeps no highlight to be read as the current one; only Shift selects a range.
TEST(DCFGridView, EveryKeyMoveSelectsTheFigureItReaches) {
  Rebuilt cells(20, 8);
  for (int row = 0; row < cells.rowCount(); ++row) {
    cells.setItem(row, 0, new QStandardItem("Rent"));
    for (int column = 1; column < cells.columnCount(); ++column)
      cells.setItem(row, column, new QStandardItem("1,234"));
  }
  TDCFGridView grid;
  grid.resize(600, 300);
  grid.setModel(&cells);
  grid.show();
  QApplication::processEvents();
  const QPoint clicked = grid.visualRect(cells.index(3, 3)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, clicked, grid.viewport()->mapToGlobal(clicked), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &click);
  }
  ASSERT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList{cells.index(3, 3)});
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
  } moves[] = {{"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
               {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
               {"End", Qt::Key_End, Qt::NoModifier},
               {"Home", Qt::Key_Home, Qt::NoModifier}};
  for (const auto& move : moves) {
    QKeyEvent press(QEvent::KeyPress, move.key, move.modifiers);
    QApplication::sendEvent(&grid, &press);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList{grid.currentIndex()})
        << move.name << " to (" << grid.currentIndex().row() << ", " << grid.currentIndex().column()
        << ")";
  }
  // From the first figure to the last: every figure of the periods.
  const QModelIndex first = grid.currentIndex();
  QKeyEvent shiftCtrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
  QApplication::sendEvent(&grid, &shiftCtrlEnd);
  EXPECT_EQ(grid.currentIndex(), cells.index(19, 7));
  EXPECT_TRUE(grid.selectionModel()->isSelected(first));
  EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 20 * 7);
}

// A range picked with the mouse and Shift, from a figure or from a caption of the fixed column,
// is what Ctrl+C copies: the cells highlighted and no other.
TEST(DCFGridView, CtrlCCopiesTheRangeHighlighted) {
  Rebuilt cells(6, 5);
  for (int row = 0; row < cells.rowCount(); ++row)
    for (int column = 0; column < cells.columnCount(); ++column)
      cells.setItem(row, column, new QStandardItem(QString("r%1c%2").arg(row).arg(column)));
  TDCFGridView grid;
  grid.resize(600, 300);
  grid.setModel(&cells);
  grid.show();
  QApplication::processEvents();
  const auto click = [&](QAbstractItemView& part, int row, int column) {
    const QPoint at = part.visualRect(cells.index(row, column)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, part.viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(part.viewport(), &event);
    }
  };
  const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&grid, &event);
  };
  const struct {
    const char* start;
    QAbstractItemView* part;
    int row;
    int column;
    int cells;
    QString copied;
  } kRanges[] = {
      {"figure", &grid, 1, 2, 4, "r1c2\tr1c3\nr2c2\tr2c3\n"},
      // The keys keep to the figures: Shift+Down from a caption reaches the first one.
      {"caption", grid.FrozenColumn(), 3, 0, 6, "r3c0\tr3c1\tr3c2\nr4c0\tr4c1\tr4c2\n"},
  };
  for (const auto& range : kRanges) {
    SCOPED_TRACE(range.start);
    click(*range.part, range.row, range.column);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), range.cells);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), range.copied);
  }
}

// Ctrl+End brings the last figure into sight; its column widens for it as it comes, and the view
// follows, so the figure stands whole, not half behind the edge.
TEST(DCFGridView, CtrlEndShowsTheLastFigureWhole) {
  Rebuilt cells(60, 12);
  for (int row = 0; row < cells.rowCount(); ++row) {
    for (int column = 2; column < cells.columnCount(); ++column)
      cells.setItem(row, column, new QStandardItem("1,234"));
  }
  const QModelIndex last = cells.index(cells.rowCount() - 1, cells.columnCount() - 1);
  cells.setItem(last.row(), last.column(),
                new QStandardItem("\xC2\xA3"
                                  "3,724,082,261"));
  TDCFGridView grid;
  grid.setFont(QFont("DejaVu Sans", 9));
  grid.resize(600, 200);
  grid.setModel(&cells);
  grid.show();
  QApplication::processEvents();
  grid.setFocus();
  QKeyEvent ctrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  QApplication::sendEvent(&grid, &ctrlEnd);
  QApplication::processEvents();

  ASSERT_EQ(grid.currentIndex(), last);
  EXPECT_GT(grid.columnWidth(last.column()),
            grid.fontMetrics().horizontalAdvance(cells.item(last.row(), last.column())->text()));
  EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(last)))
      << grid.visualRect(last).right() << " beyond " << grid.viewport()->width();
}

// A fund's DCF in a small window: the sums at the foot run wider than any figure above them, so
// every period column widens as the moves bring those rows into sight, pushing the cell moved to
// past the edge unless the view follows it. Each move leaves the cell moved to whole in sight.
TEST(DCFGridView, EveryMoveShowsTheCellMovedToWholeWhenEveryColumnWidens) {
  constexpr int kRows = 60;
  constexpr int kFirstSum = 45;
  struct TMove {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  const TMove moves[] = {{"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
                         {"Left", Qt::Key_Left, Qt::NoModifier},
                         {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
                         {"End", Qt::Key_End, Qt::NoModifier},
                         {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
                         {"Page Down", Qt::Key_PageDown, Qt::NoModifier},
                         {"Home", Qt::Key_Home, Qt::NoModifier},
                         {"Down", Qt::Key_Down, Qt::NoModifier},
                         {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
                         {"Page Up", Qt::Key_PageUp, Qt::NoModifier},
                         {"Ctrl+End", Qt::Key_End, Qt::ControlModifier}};
  // The widest window shows every period at first: the scroll bar comes only with the widening.
  const struct {
    QSize size;
    int columns;
  } windows[] = {{{963, 300}, 9}, {{600, 200}, 14}, {{420, 160}, 14}};
  for (const auto& [size, columns] : windows) {
    SCOPED_TRACE(size.width());
    Rebuilt cells(kRows, columns);
    for (int row = 0; row < kRows; ++row) {
      cells.setItem(row, 0, new QStandardItem(row < kFirstSum ? "Rent" : "Portfolio Totals"));
      for (int column = 2; column < columns; ++column)
        cells.setItem(row, column,
                      new QStandardItem(row < kFirstSum ? "1,234"
                                                        : "\xC2\xA3"
                                                          "3,724,082,261"));
    }
    TDCFGridView grid;
    grid.setFont(QFont("DejaVu Sans", 9));
    grid.resize(size);
    grid.setModel(&cells);
    grid.show();
    QApplication::processEvents();
    ASSERT_EQ(grid.horizontalScrollBar()->isVisible(), columns > 9);
    grid.setFocus();
    for (const TMove& move : moves) {
      QKeyEvent press(QEvent::KeyPress, move.key, move.modifiers);
      QApplication::sendEvent(&grid, &press);
      QApplication::processEvents();
      const QModelIndex current = grid.currentIndex();
      const QRect cell = grid.visualRect(current);
      EXPECT_TRUE(grid.viewport()->rect().contains(cell) &&
                  cell.left() >= grid.FrozenColumn()->width())
          << move.name << " to (" << current.row() << ", " << current.column()
          << "): " << cell.left() << ".." << cell.right() << " across "
          << grid.FrozenColumn()->width() << ".." << grid.viewport()->width() << ", " << cell.top()
          << ".." << cell.bottom() << " down 0.." << grid.viewport()->height();
    }
    const QModelIndex last = cells.index(kRows - 1, columns - 1);
    EXPECT_EQ(grid.currentIndex(), last);
    EXPECT_GT(grid.columnWidth(last.column()),
              grid.fontMetrics().horizontalAdvance(cells.itemFromIndex(last)->text()));
    EXPECT_TRUE(
        testing::SaveWindowPicture(grid, QString("dcf_grid_ctrl_end_%1.png").arg(size.width())));
  }
}

}  // namespace
}  // namespace brantor
