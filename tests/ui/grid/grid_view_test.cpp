// How the grid shows its columns and rows: widths fitted to the text, heading clicks that sort,
// totals formatted as their column, keys that never move the current row by themselves.
#include "ui/grid/grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

#include "ui/grid/grid_footer.h"
#include "ui/grid/toy_list.h"

namespace brantor {
namespace {

using testing::ToyItem;
using testing::ToySource;

// The toy list with its rates computed, as an area or a status is: not typed into.
class ReadOnlyRates : public ToySource {
 public:
  using ToySource::ToySource;
  bool IsEditable(int record, int column) const override {
    return column != testing::kRate && ToySource::IsEditable(record, column);
  }
};

class GridView : public ::testing::Test {
 protected:
  GridView() {
    source.Other = &other;
    source.List = &list;
    const std::vector<std::pair<const char*, double>> items = {
        {"Cherry Tree Court", 6.5}, {"apple", 7.25}, {"Banana Wharf", 8}};
    for (const auto& [name, rate] : items) {
      auto* item = new ToyItem;
      item->Name = name;
      item->Rate = rate;
      list.Add(item);
    }
    view.setFont(QFont("DejaVu Sans", 9));
    view.SetSource(&source);
    view.resize(700, 200);
    view.show();
  }

  QString Shown(int row, int column) const {
    return source.data(source.index(row, column), Qt::DisplayRole).toString();
  }
  void ClickHeading(int column) {
    QHeaderView& header = *view.horizontalHeader();
    const QPoint at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                    header.height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, header.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(header.viewport(), &event);
    }
  }
  // Every column at least as wide as its heading and the text of each of its cells.
  void ExpectColumnsFitTheirText() {
    const QFontMetrics metrics = view.fontMetrics();
    for (int column = 0; column < source.ColumnCount(); ++column) {
      const int width = view.columnWidth(column);
      EXPECT_GE(width, view.horizontalHeader()->sectionSizeHint(column)) << column;
      for (int row = 0; row < source.RecordCount(); ++row)
        EXPECT_GT(width, metrics.horizontalAdvance(Shown(row, column))) << row << ", " << column;
    }
  }

  VObjectListOf<ToyItem> list{nullptr, true};
  VObject defaultPartner;
  VObject other;
  ReadOnlyRates source{defaultPartner};
  TGridView view;
};

// A digit over a computed cell once moved the current row to a record showing that digit,
// and the next value typed landed in that record.
TEST_F(GridView, AKeyOnACellThatCannotBeEditedKeepsTheCurrentRow) {
  for (const bool quickEdit : {true, false}) {
    view.SetQuickEdit(quickEdit, false, {});
    view.setCurrentIndex(source.index(0, testing::kRate));
    for (const char* typed : {"8", "7", "a", "B"}) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
      QApplication::sendEvent(&view, &key);
      EXPECT_EQ(view.currentIndex(), source.index(0, testing::kRate)) << typed;
    }
  }
}

// A move by the keys selects the row it reaches, Ctrl held or not, as Home and End do; the row
// clicked before keeps no highlight to be read as the current one. Shift selects no range: the
// grid's commands act on the one record highlighted.
TEST_F(GridView, EveryKeyMoveSelectsTheRowItReaches) {
  const auto selectedRows = [&] {
    std::vector<int> rows;
    for (const QModelIndex& row : view.selectionModel()->selectedRows()) rows.push_back(row.row());
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  const QPoint onSecond = view.visualRect(source.index(1, testing::kAmount)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, onSecond, view.viewport()->mapToGlobal(onSecond), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &click);
  }
  ASSERT_EQ(selectedRows(), std::vector<int>{1});
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> selected;
  } moves[] = {{"Ctrl+End", Qt::Key_End, Qt::ControlModifier, {2}},
               {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, {0}},
               {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, {1}},
               {"End", Qt::Key_End, Qt::NoModifier, {1}},
               {"Home", Qt::Key_Home, Qt::NoModifier, {1}},
               {"Shift+Ctrl+End", Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier, {2}}};
  for (const auto& move : moves) {
    QKeyEvent press(QEvent::KeyPress, move.key, move.modifiers);
    QApplication::sendEvent(&view, &press);
    EXPECT_EQ(selectedRows(), move.selected) << move.name;
    EXPECT_TRUE(view.selectionModel()->isRowSelected(view.currentIndex().row())) << move.name;
  }
}

TEST_F(GridView, ColumnsFitTheirHeadingAndFirstRowsAtEveryFont) {
  ExpectColumnsFitTheirText();
  // A tick needs no more room than its heading.
  EXPECT_LE(view.columnWidth(testing::kFlag),
            view.horizontalHeader()->sectionSizeHint(testing::kFlag) + 4);
  const int small = view.columnWidth(testing::kName);
  view.setFont(QFont("DejaVu Sans", 12));
  ExpectColumnsFitTheirText();
  EXPECT_GT(view.columnWidth(testing::kName), small);

  list.GetItem(1)->Name = "A much longer name than any before it";
  source.DataChanged();
  ExpectColumnsFitTheirText();
}

TEST_F(GridView, AColumnSizedByTheUserKeepsItsWidth) {
  view.setColumnWidth(testing::kName, 40);
  EXPECT_TRUE(view.ColumnSizedByUser(testing::kName));
  EXPECT_FALSE(view.ColumnSizedByUser(testing::kRate));
  source.DataChanged();
  view.setFont(QFont("DejaVu Sans", 12));
  EXPECT_EQ(view.columnWidth(testing::kName), 40);
  EXPECT_GE(view.columnWidth(testing::kRate),
            view.fontMetrics().horizontalAdvance(Shown(0, testing::kRate)));
}

// A figure that grows, by an edit or in a refresh that read a later row, widens its column and
// the total below it; a column the user sized keeps the width the user gave it.
TEST_F(GridView, AChangedFigureWidensItsColumnButNotOneTheUserSized) {
  const auto fits = [&](int row, int column) {
    return view.columnWidth(column) > view.fontMetrics().horizontalAdvance(Shown(row, column));
  };
  ASSERT_TRUE(source.setData(source.index(1, testing::kAmount), 59901234.0, Qt::EditRole));
  EXPECT_TRUE(fits(1, testing::kAmount));
  EXPECT_GT(
      view.columnWidth(testing::kAmount),
      view.fontMetrics().horizontalAdvance(view.findChild<TGridFooter*>()->Text(testing::kAmount)));
  // Smaller again, the column keeps its room.
  const int wide = view.columnWidth(testing::kAmount);
  ASSERT_TRUE(source.setData(source.index(1, testing::kAmount), 5.0, Qt::EditRole));
  EXPECT_EQ(view.columnWidth(testing::kAmount), wide);

  view.setColumnWidth(testing::kName, 40);
  ASSERT_TRUE(source.setData(source.index(0, testing::kName),
                             QString("A much longer name than any before it"), Qt::EditRole));
  EXPECT_EQ(view.columnWidth(testing::kName), 40);

  // Rows beyond those a refill measures: the one in sight that was valued fits once read again.
  for (int i = 0; i < 60; ++i) list.Add(new ToyItem);
  source.DataChanged();
  const int last = source.RecordCount() - 1;
  view.scrollToBottom();
  list.GetItem(last)->Rate = 1234567.125;
  source.DataChanged();
  EXPECT_TRUE(fits(last, testing::kRate)) << Shown(last, testing::kRate).toStdString();
  EXPECT_EQ(view.columnWidth(testing::kName), 40);
}

TEST_F(GridView, AHeadingClickSortsAscendingThenDescendingKeepingTheCurrentRecord) {
  view.SetQuickEdit(true, false, {});
  view.setCurrentIndex(source.index(0, testing::kAmount));  // Cherry Tree Court
  ClickHeading(testing::kName);
  EXPECT_EQ(Shown(0, testing::kName), "apple");
  EXPECT_EQ(Shown(1, testing::kName), "Banana Wharf");
  EXPECT_EQ(Shown(2, testing::kName), "Cherry Tree Court");
  EXPECT_EQ(view.FocusedRecord(), 0);
  EXPECT_EQ(view.currentIndex(), source.index(2, testing::kAmount));
  EXPECT_EQ(list.GetItem(0)->Name, "Cherry Tree Court");  // the list keeps its order

  ClickHeading(testing::kName);
  EXPECT_EQ(Shown(0, testing::kName), "Cherry Tree Court");
  EXPECT_EQ(Shown(2, testing::kName), "apple");
  EXPECT_EQ(view.FocusedRecord(), 0);

  // Numbers sort by value; an edit reaches the record shown in its row.
  ClickHeading(testing::kRate);
  ClickHeading(testing::kRate);
  EXPECT_EQ(Shown(0, testing::kName), "Banana Wharf");
  view.FocusRecord(1);
  EXPECT_EQ(view.currentIndex().row(), 1);
  EXPECT_TRUE(
      source.setData(source.index(0, testing::kName), QString("Banana Quay"), Qt::EditRole));
  EXPECT_EQ(list.GetItem(2)->Name, "Banana Quay");

  // New records come last whatever the order; a deleted one leaves its own row.
  source.Append();
  EXPECT_EQ(source.RecordAt(3), 3);
  source.Delete(2);
  EXPECT_EQ(Shown(0, testing::kName), "apple");
  EXPECT_EQ(source.RecordAt(0), 1);
  EXPECT_EQ(source.RowOf(0), 1);
}

// Names and references read as a valuer reads them: the numbers within them in number order,
// capitals or not; the current record stays current.
TEST_F(GridView, NamesSortWithTheirNumbersInNumberOrder) {
  const char* names[] = {"Property 49", "property 5", "Property 10"};
  for (int i = 0; i < 3; ++i) list.GetItem(i)->Name = names[i];
  source.DataChanged();
  view.setCurrentIndex(source.index(0, testing::kRate));  // Property 49
  ClickHeading(testing::kName);
  EXPECT_EQ(Shown(0, testing::kName), "property 5");
  EXPECT_EQ(Shown(1, testing::kName), "Property 10");
  EXPECT_EQ(Shown(2, testing::kName), "Property 49");
  EXPECT_EQ(view.FocusedRecord(), 0);
  EXPECT_EQ(view.currentIndex(), source.index(2, testing::kRate));
}

TEST_F(GridView, AGridWithoutSortingKeepsTheListOrder) {
  view.SetSortable(false);
  ClickHeading(testing::kName);
  EXPECT_EQ(Shown(0, testing::kName), "Cherry Tree Court");
  view.SetSortable(true);
  ClickHeading(testing::kName);
  EXPECT_EQ(Shown(0, testing::kName), "apple");
  source.sort(-1);
  EXPECT_EQ(Shown(0, testing::kName), "Cherry Tree Court");
}

// The footer under a money column shows the sum as the cells show their amounts.
TEST_F(GridView, AFooterTotalIsFormattedAsItsColumn) {
  class InPounds : public ReadOnlyRates {
   public:
    using ReadOnlyRates::ReadOnlyRates;
    QString DisplayText(int record, int column, const QVariant& value) const override {
      if (column != testing::kAmount) return ReadOnlyRates::DisplayText(record, column, value);
      return "\xC2\xA3" + ReadOnlyRates::DisplayText(record, column, value);
    }
  };
  InPounds pounds(defaultPartner);
  pounds.List = &list;
  TGridView grid;
  grid.SetSource(&pounds);
  list.GetItem(0)->Amount = Money::FromDouble(25000);
  list.GetItem(1)->Amount = Money::FromDouble(30000);
  list.GetItem(2)->Amount = Money::FromDouble(0);
  EXPECT_EQ(grid.findChild<TGridFooter*>()->Text(testing::kAmount),
            "\xC2\xA3"
            "55,000");
}

}  // namespace
}  // namespace brantor
