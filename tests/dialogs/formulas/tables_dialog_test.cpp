// The formula tables dialog driven as a user would: its defaults, the formula choice, the scroll
// bars and typing.
#include "dialogs/formulas/tables_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <string>
#include <vector>

#include "dialogs/modal_script.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/editors/number_edit.h"

namespace brantor {
namespace {

class TablesDialogTest : public ::testing::Test {
 protected:
  QString Cell(int row, int column) {
    return dialog.findChild<QTableWidget*>("Grid")->item(row, column)->text();
  }
  TNumberEdit& Edit(const char* name) { return *dialog.findChild<TNumberEdit*>(name); }
  void Type(const char* name, const QString& text) {
    Edit(name).setText(text);
    emit Edit(name).editingFinished();
  }
  QScrollBar& Bar(const char* name) { return *dialog.findChild<QScrollBar*>(name); }

  TTablesDlgForm dialog;
};

TEST(TablesDialog, ShowsItsTableWholeAtALargerFont) {
  const testing::ScopedApplicationFont larger(12);
  TTablesDlgForm dialog;
  dialog.show();
  ASSERT_TRUE(testing::SaveWindowPicture(dialog, "tables_dialog_font12.png"));
  const auto& grid = *dialog.findChild<QTableWidget*>("Grid");
  EXPECT_GE(grid.rowHeight(1), grid.fontMetrics().height());
  EXPECT_LE(grid.rowViewportPosition(19) + grid.rowHeight(19), grid.viewport()->height());
  QFont bold = grid.font();
  bold.setBold(true);
  EXPECT_GT(grid.columnWidth(0), QFontMetrics(bold).horizontalAdvance("Perpetuity"));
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
  Edit("Rate").SetMessageBoxes(boxes);
  Type("Rate", "7.6");
  EXPECT_EQ(Bar("sbRate").value(), 7);
  EXPECT_EQ(Cell(0, 1), "7.600%");
  Type("Rate", "abc");
  QApplication::processEvents();
  EXPECT_EQ(Edit("Rate").text(), "7.600%");
  EXPECT_EQ(Cell(0, 1), "7.600%");
  EXPECT_EQ(boxes.warnings,
            std::vector<std::string>{"'abc' is not a number. Type a percentage such as 7.5."});
  Type("Rate", "-4");
  EXPECT_EQ(Edit("Rate").text(), "0.000%");
  EXPECT_TRUE(script.captions.empty());
}

}  // namespace
}  // namespace brantor
