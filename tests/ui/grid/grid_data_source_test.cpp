/*
 * Tests the grid's data source together with the view, delegate and footer that use it, over a
 * small list of toy items. Values go from the list through the source to the cells as formatted
 * text, and typed text comes back through the delegate's editor and the source into the item.
 * Since the source is also the Qt model, the tests watch its signals to tell a changed cell or row
 * from a full reset. Tests that open editors first bind the source, show the view and switch quick
 * edit on; a grid with the new-item row has one row more than the list has records.
 */
#include "ui/grid/grid_data_source.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/text_conversions.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/rebuildable_model.h"
#include "ui/grid/toy_list.h"
#include "ui/system/temp_file.h"

namespace brantor {
namespace {

using testing::ToyItem;
using testing::ToySource;

// Three items named A, B and C, with the other fields left at their defaults, and counters for the
// model's signals. The source has two partners to offer: the default one and other.
class ToyGrid : public ::testing::Test {
 protected:
  ToyGrid() {
    source.Other = &other;
    source.List = &list;
    for (const char* name : {"A", "B", "C"}) {
      auto* item = new ToyItem;
      item->Name = name;
      list.Add(item);
    }
    // The list was filled behind the source's back, so the source is told here. The counters are
    // connected afterwards and start each test at zero.
    source.DataChanged();
    QObject::connect(&source, &QAbstractItemModel::modelReset, [this] { ++resets; });
    QObject::connect(&source, &QAbstractItemModel::rowsInserted, [this] { ++inserted; });
    QObject::connect(&source, &QAbstractItemModel::rowsRemoved, [this] { ++removed; });
    QObject::connect(&source, &QAbstractItemModel::dataChanged, [this] { ++cellChanges; });
  }

  VObjectListOf<ToyItem> list{nullptr, true};
  VObject defaultPartner;
  VObject other;
  ToySource source{defaultPartner};
  int resets = 0;
  int inserted = 0;
  int removed = 0;
  int cellChanges = 0;
};

TEST(GridDataSource, AnUnboundSourceHasNoRecords) {
  VObject partner;
  // List is never set, so the source must answer without one.
  ToySource source(partner);
  EXPECT_EQ(source.RecordCount(), 0);
  EXPECT_EQ(source.rowCount(), 0);
  EXPECT_FALSE(source.data(source.index(0, testing::kName), Qt::DisplayRole).isValid());
}

TEST_F(ToyGrid, DataBeyondTheRecordsIsEmpty) {
  EXPECT_EQ(source.rowCount(), 3);
  EXPECT_FALSE(source.GetValue(3, testing::kName).isValid());
  // kToyColumns is the number of columns, so as a column number it is one past the last.
  EXPECT_FALSE(source.GetValue(0, testing::kToyColumns).isValid());
  EXPECT_EQ(source.data(source.index(1, testing::kName), Qt::DisplayRole).toString(), "B");
}

// A null value, as an emptied cell gives, clears the field to its kind's empty value.
TEST_F(ToyGrid, ClearingACellStoresTheEmptyValueOfItsKind) {
  // Set to something first, as the partner is null by default and clearing it would otherwise show
  // nothing.
  list.GetItem(0)->Partner = &other;
  for (int column = 0; column < testing::kToyColumns; ++column)
    source.SetValue(0, column, QVariant());
  const ToyItem& item = *list.GetItem(0);
  EXPECT_EQ(item.Name, "");
  EXPECT_FALSE(item.Flag);
  EXPECT_EQ(item.Amount.Raw(), 0);
  EXPECT_EQ(item.Rate, 0.0);
  EXPECT_TRUE(IsEmptyDate(item.Start));
  EXPECT_EQ(item.Partner, nullptr);  // the default reference
  EXPECT_EQ(source.DisplayText(0, testing::kPartner, source.GetValue(0, testing::kPartner)),
            "Default");
}

// The grid is told which rows came and went, never reset, so it keeps its place and editor.
TEST_F(ToyGrid, SetValueChangesOneRecordAndAppendInsertAndDeleteTellTheirRows) {
  source.SetValue(1, testing::kName, QString("Bee"));
  EXPECT_EQ(list.GetItem(1)->Name, "Bee");
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(cellChanges, 1);
  EXPECT_TRUE(source.Modified);

  int changes = 0;
  // Hooked up after the SetValue above, so it counts just the append, the insert and the delete:
  // 3.
  source.OnChange = [&](TGridDataSource&) { ++changes; };
  EXPECT_EQ(source.Append(), 3);
  EXPECT_EQ(source.Insert(1), 1);
  EXPECT_EQ(list.GetItem(1)->Name, "");
  EXPECT_EQ(list.GetItem(2)->Name, "Bee");
  source.Delete(0);
  // Three items, plus one appended, plus one inserted, less one deleted.
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(inserted, 2);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(changes, 3);
}

TEST_F(ToyGrid, CellsShowTheirValuesFormattedByKind) {
  ToyItem& item = *list.GetItem(0);
  item.Amount = Money::FromRaw(12345678000);  // 1,234,567.8
  // The 0.75 adds a time of day, which the cell must leave out.
  item.Start = XMLTextToDate("2010-03-05") + 0.75;
  auto shown = [&](int column) {
    return source.data(source.index(0, column), Qt::DisplayRole).toString();
  };
  EXPECT_EQ(shown(testing::kAmount), "1,234,568");
  EXPECT_EQ(shown(testing::kRate), "6.500%");
  EXPECT_EQ(shown(testing::kStart), "05/03/2010");
  EXPECT_EQ(source.data(source.index(0, testing::kFlag), Qt::CheckStateRole).toInt(), Qt::Checked);
  // Zero is the empty date, shown as nothing rather than as a day.
  item.Start = 0;
  EXPECT_EQ(shown(testing::kStart), "");
}

// The footer adds the column up: 3 items of 5 each. Money is summed as money: three amounts of
// 0.0001 make exactly 3 ten-thousandths, which doubles only come near.
TEST_F(ToyGrid, TheFooterShowsTheSumOfASummedColumn) {
  TGridView view;
  view.SetSource(&source);
  const auto* footer = view.findChild<TGridFooter*>();
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->Text(testing::kAmount), "15");
  EXPECT_EQ(footer->Text(testing::kName), "");
  for (int i = 0; i < 3; ++i) list.GetItem(i)->Amount = Money::FromRaw(1);
  const QVariant sum = source.ColumnSum(testing::kAmount);
  // The type is checked first because value<Money>() on a variant of another type could convert it
  // or give a default, hiding a sum made in doubles.
  ASSERT_EQ(sum.typeId(), qMetaTypeId<Money>());
  EXPECT_EQ(sum.value<Money>().Raw(), 3);
}

// Long work frees and refills the list under a shown grid: meanwhile the grid has no rows and
// no totals, so a paint reads nothing of the list; then it shows the new list in its order.
TEST_F(ToyGrid, WhileItsListIsRebuiltTheGridShowsNothingThenTheNewListInItsOrder) {
  TGridView view;
  view.SetSource(&source);
  view.show();
  source.sort(testing::kName, Qt::DescendingOrder);
  // Binding and sorting come before this, so the difference below counts the rebuild alone.
  const int resetsBefore = resets;
  {
    // The scope resets the model once when it opens and once when it closes, hence the 2 below. It
    // must close before the new rows are checked.
    const TRebuildScope rebuilding{&source};
    EXPECT_EQ(source.rowCount(), 0);
    EXPECT_EQ(view.model()->rowCount(), 0);
    list.Clear();
    // Neither ascending nor descending, so G first and D last can only come from the sort chosen
    // before the rebuild.
    for (const char* name : {"D", "F", "E", "G"}) {
      auto* item = new ToyItem;
      item->Name = name;
      list.Add(item);
      // repaint() paints at once where update() would wait for the event loop, so the grid is
      // really drawn while the list is half filled.
      view.repaint();
    }
    EXPECT_EQ(source.ShownCount(), 0);
    EXPECT_EQ(source.ColumnSum(testing::kAmount).value<Money>().Raw(), 0);
    EXPECT_FALSE(source.data(source.index(0, testing::kName), Qt::DisplayRole).isValid());
  }
  EXPECT_EQ(resets, resetsBefore + 2);
  ASSERT_EQ(view.model()->rowCount(), 4);
  EXPECT_EQ(source.data(source.index(0, testing::kName), Qt::DisplayRole).toString(), "G");
  EXPECT_EQ(source.data(source.index(3, testing::kName), Qt::DisplayRole).toString(), "D");
}

// Declared here because the next test needs it before its definition further down.
QLineEdit* StartEditing(TGridView& view, int row, int column);

// Typing into the new-item row and pressing Tab leaves the new record current, on its next cell
// with no editor open, and Qt with nothing to complain about.
TEST_F(ToyGrid, TabFromTheNewItemRowKeepsTheNewRecordCurrent) {
  // Static because a Qt message handler is a plain function pointer: the lambda cannot capture, so
  // it can reach only static storage. It is emptied in case the test is run more than once in a
  // process.
  static std::vector<QString> messages;
  messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { messages.push_back(text); });
  TGridView view;
  view.SetSource(&source);
  view.show();
  view.SetQuickEdit(true, true, "Click here to add a new item");
  // The records are rows 0 to 2, so row 3 is the new-item row.
  QLineEdit* editor = StartEditing(view, 3, testing::kRate);
  ASSERT_NE(editor, nullptr);
  editor->setText("7");
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(editor, &tab);
  qInstallMessageHandler(previous);
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetItem(3)->Rate, 7.0);
  // Four records and a fresh new-item row below them.
  EXPECT_EQ(source.rowCount(), 5);
  // Tab went on from kRate to kStart in the same row, which now belongs to the new record.
  EXPECT_EQ(view.currentIndex(), source.index(3, testing::kStart));
  EXPECT_EQ(view.Delegate().OpenEditor(), nullptr);
  EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
}

TEST_F(ToyGrid, RowsGrowWithTheFont) {
  TGridView view;
  view.SetSource(&source);
  // The font is set after the source is bound, so the rows must follow a later change of font as
  // well.
  view.setFont(QFont("DejaVu Sans", 22));
  EXPECT_GE(view.verticalHeader()->defaultSectionSize(), view.fontMetrics().height() + 6);
  EXPECT_GE(view.rowHeight(0), view.fontMetrics().height());
}

TEST_F(ToyGrid, TheNewItemRowAppendsOnItsFirstEdit) {
  TGridView view;
  view.SetSource(&source);
  view.SetQuickEdit(true, true, "Click here to add a new item");
  EXPECT_EQ(source.rowCount(), 4);
  EXPECT_EQ(source.NewItemPrompt(), "Click here to add a new item");
  // Writing to row 3, which has no record yet, first appends one and then stores the name in it.
  EXPECT_TRUE(source.setData(source.index(3, testing::kName), QString("D"), Qt::EditRole));
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetItem(3)->Name, "D");
  view.SetQuickEdit(false, true, "Click here to add a new item");
  // Still 4, but made up differently: before the edit it was 3 records and the new-item row, now
  // it is 4 records and no such row.
  EXPECT_EQ(source.rowCount(), 4);
}

// The prompt is drawn across the row's shown columns, so a narrow first column does not cut
// it, and it goes while the row is typed into.
TEST_F(ToyGrid, TheNewItemPromptSpansTheWholeRow) {
  TGridView view;
  view.SetSource(&source);
  view.resize(600, 200);
  view.show();
  view.SetQuickEdit(true, true, "Click here to add a new item");
  // Far too narrow for the prompt, so a prompt clipped to the first cell would fail the checks
  // below. The hidden column must not count towards the width.
  view.setColumnWidth(0, 12);
  view.setColumnHidden(testing::kRate, true);
  int shownWidth = 0;
  for (int column = 0; column < source.ColumnCount(); ++column)
    if (!view.isColumnHidden(column)) shownWidth += view.columnWidth(column);
  const QRect prompt = view.NewItemPromptRect();
  EXPECT_EQ(prompt.left(), 0);
  EXPECT_EQ(prompt.width(), shownWidth);
  EXPECT_EQ(prompt.top(), view.rowViewportPosition(3));
  // The cell itself holds no text; the view draws the prompt over the row.
  EXPECT_TRUE(source.data(source.index(3, 0), Qt::DisplayRole).toString().isEmpty());
  // Text is painted beyond the first column: the row differs there from the row without it.
  const QRect beyondFirst(view.columnWidth(0) + 4, prompt.top(), 100, prompt.height());
  const QImage withPrompt = view.viewport()->grab(beyondFirst).toImage();
  // The row stays and only its prompt goes, so the prompt is what can make the two pictures of the
  // same area differ.
  source.SetNewItemRow(true, {});
  const QImage without = view.viewport()->grab(beyondFirst).toImage();
  EXPECT_NE(withPrompt, without);
  source.SetNewItemRow(true, "Click here to add a new item");
  view.setCurrentIndex(source.index(3, testing::kName));
  view.edit(view.currentIndex());
  EXPECT_TRUE(view.NewItemPromptRect().isEmpty());
  view.SetQuickEdit(false, true, "Click here to add a new item");
  EXPECT_TRUE(view.NewItemPromptRect().isEmpty());
}

// Makes the cell current, opens its editor and returns it. The result is null when no editor
// opened or when it is not a line edit, such as the combo box of a reference cell, so callers
// check it before use.
QLineEdit* StartEditing(TGridView& view, int row, int column) {
  view.setCurrentIndex(view.model()->index(row, column));
  view.edit(view.currentIndex());
  return qobject_cast<QLineEdit*>(view.Delegate().OpenEditor());
}

TEST_F(ToyGrid, SwitchingQuickEditOffKeepsTheTypedValue) {
  TGridView view;
  view.SetSource(&source);
  view.show();
  view.SetQuickEdit(true, false, {});
  QLineEdit* editor = StartEditing(view, 2, testing::kName);
  ASSERT_NE(editor, nullptr);
  editor->setText("Typed");
  // Nothing has committed the text yet: switching the mode has to do so before the editor goes.
  view.SetQuickEdit(false, false, {});
  EXPECT_EQ(list.GetItem(2)->Name, "Typed");

  view.SetQuickEdit(true, true, "Click here to add a new item");
  editor = StartEditing(view, 3, testing::kName);
  ASSERT_NE(editor, nullptr);
  editor->setText("New");
  // Harder than the case above: the typed text belongs to a row without a record, so the record
  // must be appended before the new-item row is taken away.
  view.SetQuickEdit(false, true, {});
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetItem(3)->Name, "New");
  EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
}

// Typed money is read as exact decimals, not through a double: 1234.56785 is 12345678 ten-
// thousandths (ties to even), where a double times 10000 would round up to ...79.
TEST_F(ToyGrid, TypedEntriesAreReadOrRefused) {
  TGridView view;
  view.SetSource(&source);
  view.show();
  view.SetQuickEdit(true, false, {});
  std::vector<QString> warnings;
  // Collects the warnings in place of showing them, so the test can tell both their text and when
  // they came.
  view.Delegate().Warn = [&](const QString& text) { warnings.push_back(text); };
  // Types into a cell of record 0 and commits with PostEdit. A failed ASSERT leaves only this
  // lambda, not the test.
  auto type = [&](int column, const char* text) {
    QLineEdit* editor = StartEditing(view, 0, column);
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    view.PostEdit();
  };
  type(testing::kAmount, "1234.56785");
  EXPECT_EQ(list.GetItem(0)->Amount.Raw(), 12345678);
  // Kept to show that a refused entry leaves the stored value as it was.
  const double rate = list.GetItem(0)->Rate;
  const TDateTime start = list.GetItem(0)->Start;
  type(testing::kRate, "abc");
  EXPECT_EQ(list.GetItem(0)->Rate, rate);
  // Well formed, but February has no 31st, so the day must be checked against its month.
  type(testing::kStart, "31/02/2010");
  EXPECT_EQ(list.GetItem(0)->Start, start);
  // Said once the edit is over, not from inside the commit.
  EXPECT_TRUE(warnings.empty());
  // The warnings are held back until the event loop runs; without this call the list would still
  // be empty.
  QCoreApplication::processEvents();
  EXPECT_EQ(warnings,
            (std::vector<QString>{"'abc' is not a number. Type a percentage such as 7.5.",
                                  "'31/02/2010' is not a date. Type a date such as 31/12/2026."}));
  // Read day first: 5 March, not 3 May.
  type(testing::kStart, "05/03/2010");
  EXPECT_EQ(list.GetItem(0)->Start, XMLTextToDate("2010-03-05"));
}

TEST_F(ToyGrid, ReferencesAreChosenByObject) {
  TGridView view;
  view.SetSource(&source);
  view.show();
  view.SetQuickEdit(true, false, {});
  view.setCurrentIndex(source.index(1, testing::kPartner));
  view.edit(view.currentIndex());
  auto* combo = qobject_cast<QComboBox*>(view.Delegate().OpenEditor());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentText(), "Default");
  // Entry 0 is the default, kept in the item as null; entry 1 is the object other. The item must
  // end up pointing at that very object, not holding its text.
  combo->setCurrentIndex(1);
  view.PostEdit();
  EXPECT_EQ(list.GetItem(1)->Partner, &other);
}

TEST_F(ToyGrid, CheckBoxesToggleOnlyInQuickEdit) {
  TGridView view;
  view.SetSource(&source);
  view.show();
  const QModelIndex flag = source.index(0, testing::kFlag);
  // Hands a press of Space straight to the delegate. The option has to say enabled, since Qt's own
  // delegate ignores a check box that is not; the toggle in quick edit would then fail.
  auto toggle = [&] {
    QStyleOptionViewItem option;
    option.rect = view.visualRect(flag);
    option.state |= QStyle::State_Enabled;
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    view.Delegate().editorEvent(&space, &source, option, flag);
  };
  // Not in quick edit yet, so the flag, true by default, must stay as it is.
  toggle();
  EXPECT_TRUE(list.GetItem(0)->Flag);
  view.SetQuickEdit(true, false, {});
  toggle();
  EXPECT_FALSE(list.GetItem(0)->Flag);
}

TEST_F(ToyGrid, TheColumnsKeepTheirNumbersWhenMoved) {
  TGridView view;
  view.SetSource(&source);
  // moveSection takes visual places. Nothing has been moved yet, so these still equal the column
  // numbers and the constants can serve as both.
  view.horizontalHeader()->moveSection(testing::kName, testing::kStart);
  EXPECT_EQ(view.horizontalHeader()->logicalIndex(testing::kStart), testing::kName);
  // The model is asked by column number, which the move in the header must not change.
  EXPECT_EQ(source.headerData(testing::kName, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
}

TEST(IsMouseOverRecordCell, IsTrueOnlyOverACellOfARecord) {
  VObjectListOf<ToyItem> list(nullptr, true);
  VObject partner;
  ToySource source(partner);
  TGridView view;
  view.SetSource(&source);
  view.show();
  // The list is not bound yet, and the pointer is over the header, not over a cell.
  QCursor::setPos(view.horizontalHeader()->mapToGlobal(QPoint(5, 5)));
  EXPECT_FALSE(IsMouseOverRecordCell(view));
  list.Add(new ToyItem);
  source.List = &list;
  // Needed after binding the list so that the grid has a row 0, whose rectangle is taken next.
  source.DataChanged();
  const QRect cell = view.visualRect(source.index(0, testing::kName));
  QCursor::setPos(view.viewport()->mapToGlobal(cell.center()));
  EXPECT_TRUE(IsMouseOverRecordCell(view));
  view.SetQuickEdit(true, true, "new");
  // With a single record, row 1 is the new-item row: a cell, but not one of a record.
  QCursor::setPos(view.viewport()->mapToGlobal(view.visualRect(source.index(1, 0)).center()));
  EXPECT_FALSE(IsMouseOverRecordCell(view));  // the new-item row
}

TEST(IsTempFile, NeedsTheWholeTemporaryFolderWithItsSeparator) {
  const std::string temp = std::filesystem::temp_directory_path().string();
  struct Case {
    std::string FileName;
    bool Temp;
  };
  std::string upper = temp;
  // toupper is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The third name begins with the folder's name but lies in a sibling whose name is one letter
  // longer, so a bare prefix test would take it wrongly. The fourth shows that case counts.
  const std::vector<Case> cases = {{temp + "/m.brm", true},
                                   {temp + "/sub/m.brm", true},
                                   {temp + "x/m.brm", false},
                                   {upper + "/m.brm", false},
                                   {"/home/m.brm", false}};
  for (const Case& c : cases) EXPECT_EQ(IsTempFile(c.FileName), c.Temp) << c.FileName;
}

}  // namespace
}  // namespace brantor
