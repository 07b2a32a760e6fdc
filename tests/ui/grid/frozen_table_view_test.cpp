// The frozen parts of a table follow its layout: header height, hidden rows, and a current
// cell that must not end up under a frozen caption.
#include "ui/grid/frozen_table_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>

namespace brantor {
namespace {

// 60 rows of 30 columns, captioned down the first column and across the first row.
class FrozenTable : public ::testing::Test {
 protected:
  FrozenTable() : cells_(60, 30) {
    for (int r = 0; r < cells_.rowCount(); ++r)
      for (int c = 0; c < cells_.columnCount(); ++c)
        cells_.setItem(r, c, new QStandardItem(QString("%1/%2").arg(r).arg(c)));
    table_.Freeze(true, true);
    table_.setModel(&cells_);
    table_.setColumnWidth(0, 120);
    table_.resize(500, 300);
    table_.show();
    QApplication::processEvents();
  }
  QTableView& Column() const { return *table_.FrozenColumn(); }
  QTableView& Row() const { return *table_.FrozenRow(); }
  void Press(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&table_, &press);
    QApplication::processEvents();
  }
  int ViewportTop(QTableView& view) const { return view.viewport()->mapToGlobal(QPoint()).y(); }

  QStandardItemModel cells_;
  TFrozenTableView table_;
};

// Period captions of two lines make the table's header taller than a caption of one line would
// make the frozen column's: the rows would then stand a line apart.
TEST_F(FrozenTable, TheFrozenColumnsHeaderIsAsTallAsTheTables) {
  cells_.setHorizontalHeaderItem(5, new QStandardItem("Quarter\nto March"));
  QApplication::processEvents();
  EXPECT_GT(table_.horizontalHeader()->height(), table_.fontMetrics().height() * 2);
  EXPECT_EQ(Column().horizontalHeader()->height(), table_.horizontalHeader()->height());
  EXPECT_EQ(ViewportTop(Column()), ViewportTop(table_));
}

TEST_F(FrozenTable, AHiddenRowIsHiddenBesideItsCaptionToo) {
  table_.setRowHidden(3, true);
  EXPECT_EQ(Column().rowViewportPosition(4), table_.rowViewportPosition(4));
  table_.setRowHidden(3, false);
  EXPECT_EQ(Column().rowViewportPosition(4), table_.rowViewportPosition(4));
  EXPECT_EQ(Column().rowHeight(3), table_.rowHeight(3));
}

// Scrolled across, a click on a caption keeps the figures where they were; moving back left
// brings a figure out from under the frozen column rather than leaving it hidden there.
TEST_F(FrozenTable, ACaptionKeepsTheFiguresInPlaceAndACellNeverHidesUnderOne) {
  table_.horizontalScrollBar()->setValue(table_.horizontalScrollBar()->maximum());
  const int across = table_.horizontalScrollBar()->value();
  table_.setCurrentIndex(cells_.index(20, 0));
  EXPECT_EQ(table_.horizontalScrollBar()->value(), across);
  EXPECT_GT(table_.rowViewportPosition(20), 0) << "brought down into sight";

  table_.setCurrentIndex(cells_.index(20, 29));
  for (int n = 0; n < 28; ++n) Press(Qt::Key_Left);
  EXPECT_EQ(table_.currentIndex().column(), 1);
  EXPECT_GE(table_.columnViewportPosition(1), table_.columnWidth(0));

  table_.setCurrentIndex(cells_.index(59, 5));
  for (int n = 0; n < 58; ++n) Press(Qt::Key_Up);
  EXPECT_EQ(table_.currentIndex().row(), 1);
  EXPECT_GE(table_.rowViewportPosition(1), table_.rowHeight(0));
}

// The table's own header lies under the frozen column's: a caption widened there by the user
// widens the table's column with it.
TEST_F(FrozenTable, ACaptionWidenedOnTheFrozenColumnWidensTheTablesColumn) {
  table_.horizontalHeader()->show();
  QApplication::processEvents();
  QWidget& header = *Column().horizontalHeader()->viewport();
  const QPointF edge(table_.columnWidth(0) - 1, header.height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, edge, header.mapToGlobal(edge), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&header, &press);
  Column().horizontalHeader()->resizeSection(0, 200);
  QMouseEvent release(QEvent::MouseButtonRelease, edge, header.mapToGlobal(edge), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&header, &release);
  EXPECT_EQ(table_.columnWidth(0), 200);
  EXPECT_EQ(Column().width(), 200);
}

}  // namespace
}  // namespace brantor
