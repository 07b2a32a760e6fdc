// The formula tables dialog driven as a user would: its defaults, the formula choice, the scroll
// bars, typing and the keys that move over the table.
#include "dialogs/formulas/tables_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/modal_script.h"
#include "support/scripted_message_boxes.h"
#include "support/sheet_keys.h"
#include "support/window_picture.h"
#include "ui/editors/number_edit.h"

namespace brantor {
namespace {

// A factor by the term heading its row and the rate heading its column.
using Place = std::pair<QString, QString>;

class TablesDialogTest : public ::testing::Test {
 protected:
  // The child is looked up by object name, and findChild gives null when no child of that type
  // bears it, so renaming a widget in the dialog breaks these helpers.
  QTableView& Grid() { return *dialog.findChild<QTableView*>("Grid"); }
  // As printed: row 0 the rates, column 0 the terms.
  QString Cell(int row, int column) {
    const QAbstractItemModel& cells = *Grid().model();
    if (row == 0) return cells.headerData(column - 1, Qt::Horizontal).toString();
    if (column == 0) return cells.headerData(row - 1, Qt::Vertical).toString();
    return cells.index(row - 1, column - 1).data().toString();
  }
  // Naming a cell by its headings ties a check to the term and rate a user would read, not to bare
  // indexes.
  Place PlaceOf(const QModelIndex& cell) {
    const QAbstractItemModel& cells = *Grid().model();
    return {cells.headerData(cell.row(), Qt::Vertical).toString(),
            cells.headerData(cell.column(), Qt::Horizontal).toString()};
  }
  TNumberEdit& Edit(const char* name) { return *dialog.findChild<TNumberEdit*>(name); }
  // Setting the text from code does not send editingFinished, so the signal is emitted by hand, as
  // leaving the field or pressing Enter would send it.
  void Type(const char* name, const QString& text) {
    Edit(name).setText(text);
    emit Edit(name).editingFinished();
  }
  QScrollBar& Bar(const char* name) { return *dialog.findChild<QScrollBar*>(name); }

  TTablesDlgForm dialog;
};

// The fixture would build its dialog before the test body runs, too early for the larger font.
// This test therefore stands outside it and sets the font first, then builds a dialog of its own.
// It has its own suite name because googletest does not let TEST and TEST_F share one.
TEST(TablesDialog, ShowsItsTableWholeAtALargerFont) {
  const testing::ScopedApplicationFont larger(12);
  TTablesDlgForm dialog;
  dialog.show();
  ASSERT_TRUE(testing::SaveWindowPicture(dialog, "tables_dialog_font12.png"));
  const auto& grid = *dialog.findChild<QTableView*>("Grid");
  EXPECT_GE(grid.rowHeight(1), grid.fontMetrics().height());
  // Model row 18 is the last of the 19 terms; its lower edge has to lie inside the viewport, or
  // the table would need scrolling.
  EXPECT_LE(grid.rowViewportPosition(18) + grid.rowHeight(18), grid.viewport()->height());
  QFont bold = grid.font();
  bold.setBold(true);
  // Measured in bold, the wider face, so that the longest heading still fits if it is drawn that
  // way.
  EXPECT_GT(grid.verticalHeader()->width(), QFontMetrics(bold).horizontalAdvance("Perpetuity"));
}

TEST_F(TablesDialogTest, OpensOnYearsPurchaseAtTenPerCentFromTermNought) {
  dialog.show();
  ASSERT_TRUE(testing::SaveWindowPicture(dialog, "tables_dialog.png"));
  EXPECT_EQ(dialog.windowTitle(), "Formula Tables");
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Formula0")->isChecked());
  EXPECT_EQ(Edit("Rate").text(), "10.000%");
  EXPECT_EQ(Edit("RateInterval").text(), "0.250%");
  EXPECT_EQ(Edit("YearsInterval").text(), "1.0000");
  const QString header[] = {"10.000%", "10.250%", "10.500%", "10.750%",
                            "11.000%", "11.250%", "11.500%"};
  // Each perpetuity is 1 divided by the rate above it: 1 / 0.1025 = 9.7561.
  const QString perpetuities[] = {"10.0000", "9.7561", "9.5238", "9.3023",
                                  "9.0909",  "8.8889", "8.6957"};
  for (int column = 1; column <= 7; ++column) {
    EXPECT_EQ(Cell(0, column), header[column - 1]);
    EXPECT_EQ(Cell(1, column), perpetuities[column - 1]);
  }
  EXPECT_EQ(Cell(1, 0), "Perpetuity");
  EXPECT_EQ(Cell(6, 1), "3.7908");
  EXPECT_EQ(Cell(19, 0), "18");
  EXPECT_EQ(Cell(19, 1), "8.2014");
}

TEST_F(TablesDialogTest, OtherFormulasDisableTheSinkingFundButKeepIt) {
  Type("SinkingFund", "3");
  Type("Rate", "8");
  Type("Years", "10");
  EXPECT_EQ(Cell(1, 1), "5.9798");
  dialog.findChild<QRadioButton*>("Formula1")->click();
  EXPECT_EQ(Cell(1, 1), "6.1783");
  dialog.findChild<QRadioButton*>("Formula2")->click();
  EXPECT_FALSE(Edit("SinkingFund").isEnabled());
  EXPECT_FALSE(Edit("Tax").isEnabled());
  EXPECT_EQ(Edit("SinkingFund").text(), "3.000%");
  Type("Rate", "10");
  Type("Years", "5");
  EXPECT_EQ(Cell(1, 1), "0.6209");
  dialog.findChild<QRadioButton*>("Formula3")->click();
  EXPECT_EQ(Cell(1, 1), "1.6105");
  dialog.findChild<QRadioButton*>("Formula0")->click();
  EXPECT_TRUE(Edit("SinkingFund").isEnabled());
}

// A page on the rate bar is 8 steps of 0.25, from 10 to 12, and the seventh column then heads 12 +
// 6 * 0.25 = 13.5. A page on the years bar is 20 steps of 1. The bars hold whole numbers, so at
// 11.75 the bar stands at 11 while the field keeps the fraction.
TEST_F(TablesDialogTest, ScrollBarsMoveTheFirstRateAndTerm) {
  Bar("sbRate").triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Edit("Rate").text(), "12.000%");
  EXPECT_EQ(Cell(0, 1), "12.000%");
  EXPECT_EQ(Cell(0, 7), "13.500%");
  EXPECT_EQ(Bar("sbRate").value(), 12);
  Bar("sbRate").triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Edit("Rate").text(), "11.750%");
  EXPECT_EQ(Bar("sbRate").value(), 11);
  Bar("sbYears").triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Cell(1, 0), "20");
  EXPECT_EQ(Bar("sbYears").value(), 20);
  Bar("sbYears").triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(Edit("Years").text(), "300.0000");
  Bar("sbRate").triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Cell(0, 1), "0.000%");
}

TEST_F(TablesDialogTest, TypedValuesMoveTheBarsAndLettersAreRefusedWithAWarning) {
  testing::ModalScript script;
  testing::ScriptedMessageBoxes boxes;
  // The warning is recorded in the scripted boxes, where its exact words can be compared and
  // nothing waits for an answer.
  Edit("Rate").SetMessageBoxes(boxes);
  Type("Rate", "7.6");
  // The bar takes the whole part, not the nearest number: 7.6 puts it at 7.
  EXPECT_EQ(Bar("sbRate").value(), 7);
  EXPECT_EQ(Cell(0, 1), "7.600%");
  Type("Rate", "abc");
  // Pending events are run first, so a warning put off until the event loop turns is also in the
  // list by the time it is read.
  QApplication::processEvents();
  // Refused, the text stays as typed, and the table at the rate it had.
  EXPECT_EQ(Edit("Rate").text(), "abc");
  EXPECT_EQ(Cell(0, 1), "7.600%");
  EXPECT_EQ(boxes.warnings,
            std::vector<std::string>{"'abc' is not a number. Type a percentage such as 7.5."});
  // A negative number is a number, so it is not refused like the letters but raised to 0.
  Type("Rate", "-4");
  EXPECT_EQ(Edit("Rate").text(), "0.000%");
  EXPECT_TRUE(script.captions.empty());
}

// The keys move over the factors as in the other grids, the rates and terms heading them: the
// factor reached is the one highlighted, and typing a figure moves nowhere.
TEST_F(TablesDialogTest, KeysMoveOverTheFactorsOnly) {
  // The steps run in order and each starts from the cell the one before it reached. The typed
  // figures are tried at opposite corners because a Qt item view by default searches for typed
  // text: a 1 typed at the last cell could jump to a factor such as 1.7012, for 2 years at 11.5%.
  const struct {
    const char* keys;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    Place reached;
  } steps[] = {
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, {}, {"18", "11.500%"}},
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, {}, {"Perpetuity", "10.000%"}},
      {"End", Qt::Key_End, Qt::NoModifier, {}, {"Perpetuity", "11.500%"}},
      {"Home", Qt::Key_Home, Qt::NoModifier, {}, {"Perpetuity", "10.000%"}},
      {"Up on the first term", Qt::Key_Up, Qt::NoModifier, {}, {"Perpetuity", "10.000%"}},
      {"Left on the first rate", Qt::Key_Left, Qt::NoModifier, {}, {"Perpetuity", "10.000%"}},
      {"Ctrl+End again", Qt::Key_End, Qt::ControlModifier, {}, {"18", "11.500%"}},
      {"1 typed", Qt::Key_1, Qt::NoModifier, "1", {"18", "11.500%"}},
      {"Ctrl+Home again", Qt::Key_Home, Qt::ControlModifier, {}, {"Perpetuity", "10.000%"}},
      {"9 typed", Qt::Key_9, Qt::NoModifier, "9", {"Perpetuity", "10.000%"}},
  };
  dialog.show();
  QApplication::processEvents();
  // The grid is given the focus as by the Tab key, so that the keys are meant for the table and
  // not for one of the fields.
  Grid().setFocus(Qt::TabFocusReason);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    testing::PressIn(dialog, step.key, step.modifiers, step.text);
    EXPECT_EQ(PlaceOf(Grid().currentIndex()), step.reached);
    // Qt keeps the current cell and the selection apart, and a key can move one without the other.
    // Comparing the whole list also catches a second cell left highlighted.
    std::vector<Place> highlighted;
    for (const QModelIndex& cell : Grid().selectionModel()->selectedIndexes())
      highlighted.push_back(PlaceOf(cell));
    EXPECT_EQ(highlighted, std::vector<Place>{step.reached});
  }
}

}  // namespace
}  // namespace brantor
