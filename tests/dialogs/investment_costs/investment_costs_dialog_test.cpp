/*
 * Drives the dialog that edits the costs of buying or selling a property and checks what reaches
 * the property afterwards. The fixture prepares a property with two purchaser's costs, VAT
 * settings and seller's costs for both the purchase and the sale. Some tests build the dialog
 * directly and read its grid model; others run it modally through ExecutePurchase or ExecuteSale.
 * Those calls return only when the dialog closes, so a ModalScript holding the user's steps is set
 * up first. Edits go through the grid's model and the named fields, and the property is read once
 * the dialog has closed.
 */
#include "dialogs/investment_costs/investment_costs_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include "core/model/container/model.h"
#include "dialogs/investment_costs/value_cost_source.h"
#include "dialogs/modal_script.h"
#include "support/let_unit_model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::ModalScript;

class InvestmentCostsDialogTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  // The system keeps a pointer to the message boxes, so boxes_ is declared before system_ and
  // destroyed after it. The figures set here are the ones the tests compare against: 4% and 25,000
  // for the purchase, 1.5 and 2 for the sellers.
  InvestmentCostsDialogTest()
      : system_(std::make_unique<testing::RecordingController>(model_),
                TSystemServices{.MessageBoxes = &boxes_}) {
    testing::KnowPounds();
    Property.CurrencyCode = "GBP";
    Property.VATElected = false;
    Property.VATRate = 17.5;
    VValueCosts& costs = Property.Purchase.Costs.PurchasersCosts;
    costs.Add({"Stamp Duty", TAmountType::Percentage, 4, 0});
    costs.Add({"Legal", TAmountType::Amount, 25000, 0});
    Property.Purchase.Costs.SellersCost.Amount = 1.5;
    Property.Sale.Costs.SellersCost.Amount = 2;
  }

  // Cells are read and edited through the view's model, with no editor opened. The view is found
  // by its object name, which has to match the dialog's.
  static QAbstractItemModel& Grid(QDialog& dialog) {
    return *dialog.findChild<TGridView*>("tvCosts")->model();
  }

  VModel model_;
  testing::ScriptedMessageBoxes boxes_;
  TBrantorSystem system_;
};

QString Cell(const QAbstractItemModel& grid, int row, int column) {
  return grid.index(row, column).data().toString();
}

TEST_F(InvestmentCostsDialogTest, ShowsEachAmountAsItsTypeSays) {
  TInvestmentCostsDlgForm dialog(Property, Property.Purchase.Costs, true);
  dialog.setWindowTitle("Property Investment Costs - Purchase");
  QAbstractItemModel& grid = Grid(dialog);
  EXPECT_EQ(Cell(grid, 0, TdsValueCost::kType), "Percentage");
  EXPECT_EQ(Cell(grid, 0, TdsValueCost::kAmount), "4.000%");
  // The two bytes are the pound sign in UTF-8. The literal is split after them because a hex
  // escape takes in every hex digit that follows, so "\xA325,000" would be read as one character
  // too large for a byte.
  EXPECT_EQ(Cell(grid, 1, TdsValueCost::kAmount),
            "\xC2\xA3"
            "25,000");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("VATRate")->text(), "17.500%");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("SellersCosts")->text(), "1.500%");
  // Switching the type changes how the amount shows, not the number.
  grid.setData(grid.index(1, TdsValueCost::kType), 1, Qt::EditRole);
  EXPECT_EQ(Cell(grid, 1, TdsValueCost::kAmount), "25000.000%");
  dialog.resize(dialog.sizeHint().expandedTo(dialog.size()));
  EXPECT_TRUE(testing::SaveWindowPicture(dialog, "investment_costs_dialog.png"));
}

// Below the costs, the row a new cost is typed into.
TEST_F(InvestmentCostsDialogTest, ANewCostIsTypedIntoTheRowBelowTheOthers) {
  TInvestmentCostsDlgForm dialog(Property, Property.Purchase.Costs, true);
  QAbstractItemModel& grid = Grid(dialog);
  // The two costs of the fixture and the row for a new one.
  ASSERT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(grid.index(2, TdsValueCost::kDescription).data(Qt::ToolTipRole).toString(),
            "Click here to add a new cost");
  // Typing a description alone is enough to turn that row into a cost; it becomes the third, index
  // 2, when OK is clicked.
  grid.setData(grid.index(2, TdsValueCost::kDescription), "Survey", Qt::EditRole);
  testing::Click(dialog, "OK");
  const VValueCosts& costs = Property.Purchase.Costs.PurchasersCosts;
  ASSERT_EQ(costs.GetCount(), 3);
  EXPECT_EQ(costs.GetCost(2).Description, "Survey");
}

// With no costs yet, the row's first cell is selected as the dialog opens: the highlight runs
// under the whole of the prompt, which stands whole in the row.
TEST_F(InvestmentCostsDialogTest, TheNewCostRowsPromptStandsInsideItsHighlight) {
  VTransactionCost none;
  TInvestmentCostsDlgForm dialog(Property, none, false);
  dialog.setWindowTitle("Property Investment Costs - Purchase");
  dialog.show();
  QApplication::processEvents();
  auto& grid = *dialog.findChild<TGridView*>("tvCosts");
  // The first cell is selected by hand, which makes the highlight certain before the picture is
  // taken.
  grid.selectionModel()->select(grid.model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
  const QRect prompt = grid.NewItemPromptRect();
  ASSERT_FALSE(prompt.isEmpty());
  // The text begins 4 pixels inside the prompt's rectangle, and the next check wants the same
  // margin left free after its end.
  const int textEnd =
      prompt.left() + 4 + grid.fontMetrics().horizontalAdvance("Click here to add a new cost");
  EXPECT_LE(textEnd, prompt.right() - 4);
  const QImage picture = grid.viewport()->grab().toImage();
  // A palette can give an inactive window another highlight colour, and a test window may not
  // become the active one, so the group is chosen by the window's state.
  const QPalette::ColorGroup group = grid.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  // Above the letters, at the end of the text.
  EXPECT_EQ(picture.pixelColor(textEnd - 1, prompt.top() + 1),
            grid.palette().color(group, QPalette::Highlight));
  EXPECT_TRUE(testing::SaveWindowPicture(dialog, "investment_costs_new_cost_row.png"));
}

TEST_F(InvestmentCostsDialogTest, OkDropsEmptyRowsAndWritesTheVAT) {
  ModalScript script({[](QDialog& dialog) {
    // The script receives a plain QDialog, while InsertRow belongs to the costs dialog.
    auto& costs = static_cast<TInvestmentCostsDlgForm&>(dialog);
    costs.InsertRow();
    costs.InsertRow();
    Grid(dialog).setData(Grid(dialog).index(0, TdsValueCost::kAmount), 900, Qt::EditRole);
    dialog.findChild<QCheckBox*>("chkVATElected")->setChecked(true);
    testing::Type(dialog, "VATRate", "20");
    testing::Type(dialog, "SellersCosts", "1.75");
    testing::Click(dialog, "OK");
  }});
  EXPECT_TRUE(TInvestmentCostsDlgForm::ExecutePurchase(Property, "Purchase"));
  const VValueCosts& costs = Property.Purchase.Costs.PurchasersCosts;
  // The row typed into is kept, the one left empty dropped.
  ASSERT_EQ(costs.GetCount(), 3);
  EXPECT_EQ(costs.GetCost(0).Amount, 900);
  EXPECT_EQ(costs.GetCost(1).Description, "Stamp Duty");
  EXPECT_TRUE(Property.VATElected);
  EXPECT_EQ(Property.VATRate, 20);
  EXPECT_EQ(Property.Purchase.Costs.SellersCost.Amount, 1.75);
}

TEST_F(InvestmentCostsDialogTest, CancelChangesNothing) {
  ModalScript script({[](QDialog& dialog) {
    // One edit is made in the grid and one in a field, since the two could reach the property by
    // different ways; neither may do so before OK.
    Grid(dialog).setData(Grid(dialog).index(0, TdsValueCost::kDescription), "", Qt::EditRole);
    testing::Type(dialog, "SellersCosts", "9");
    dialog.reject();
  }});
  EXPECT_FALSE(TInvestmentCostsDlgForm::ExecutePurchase(Property, "Purchase"));
  EXPECT_EQ(Property.Purchase.Costs.PurchasersCosts.GetCost(0).Description, "Stamp Duty");
  EXPECT_EQ(Property.Purchase.Costs.SellersCost.Amount, 1.5);
}

TEST_F(InvestmentCostsDialogTest, TheSaleHidesAndNeverChangesTheVAT) {
  ModalScript script({[](QDialog& dialog) {
    // isHidden asks whether the widget itself was hidden, whereas isVisible would also be false if
    // only its window were not showing.
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("chkVATElected")->isHidden());
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("VATRate")->isHidden());
    // The hidden box is ticked from code on purpose: even with a changed value in it, OK on the
    // sale must leave the property's VAT alone.
    dialog.findChild<QCheckBox*>("chkVATElected")->setChecked(true);
    testing::Type(dialog, "SellersCosts", "3");
    testing::Click(dialog, "OK");
  }});
  EXPECT_TRUE(TInvestmentCostsDlgForm::ExecuteSale(Property, "Sale"));
  EXPECT_FALSE(Property.VATElected);
  EXPECT_EQ(Property.VATRate, 17.5);
  EXPECT_EQ(Property.Sale.Costs.SellersCost.Amount, 3);
  // The sale writes to its own costs, so the seller's cost of the purchase keeps the 1.5 set by
  // the fixture.
  EXPECT_EQ(Property.Purchase.Costs.SellersCost.Amount, 1.5);
}

TEST_F(InvestmentCostsDialogTest, DeleteRowAsksAndOnAnEmptyGridDeletesNothing) {
  VTransactionCost none;
  TInvestmentCostsDlgForm dialog(Property, none, false);
  const int rows = Grid(dialog).rowCount();
  // The answer is yes, so the unchanged row count cannot be put down to a refusal. The question is
  // still asked, though there is no cost to delete.
  boxes_.confirmAnswers = {true};
  dialog.DeleteRow();
  EXPECT_EQ(boxes_.questions, std::vector<std::string>{"Delete row?"});
  EXPECT_EQ(Grid(dialog).rowCount(), rows);
}

}  // namespace
}  // namespace brantor
