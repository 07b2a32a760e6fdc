/*
 * Checks the finance dialog, which lists loans in a grid, and the loan dialog, which edits one of
 * them. Each test opens them on a finance object with three loans, or on a loan or finance of its
 * own, and then reads the grid, the fields or the objects behind them. Some tests build a form
 * directly, so that its changes reach the object given; others go through Execute with a modal
 * script, where only OK gives changes back.
 */
#include "dialogs/finance/finance_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "core/model/container/model.h"
#include "core/model/finance/finance.h"
#include "core/model/finance/loan.h"
#include "dialogs/finance/loan_dialog.h"
#include "dialogs/finance/loan_source.h"
#include "dialogs/modal_script.h"
#include "support/hover_tip.h"
#include "support/let_unit_model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Day;
using testing::ModalScript;

class FinanceDialogTest : public ::testing::Test {
 protected:
  FinanceDialogTest()
      : system_(std::make_unique<testing::RecordingController>(model_),
                TSystemServices{.MessageBoxes = &boxes_}) {
    testing::KnowPounds();
    // One amount for each way of reading it: within a hundred, above it and below nought.
    for (const auto& [name, amount] :
         {std::pair{"Senior", 60.0}, std::pair{"Mezzanine", 150.0}, std::pair{"Odd", -5.0}}) {
      auto* loan = new VLoan(&finance_.Loans);
      loan->Name = name;
      loan->Amount = amount;
      loan->DebitRate = 5.5;
      finance_.Loans.Add(loan);
    }
  }

  VModel model_;
  testing::ScriptedMessageBoxes boxes_;
  TBrantorSystem system_;
  VFinance finance_;
};

QString Cell(const QAbstractItemModel& model, int row, int column) {
  return model.index(row, column).data().toString();
}

TEST_F(FinanceDialogTest, ListsLoanAmountsUpToAHundredAsPercentagesOfThePrice) {
  TFinanceDlgForm dialog(finance_, "GBP");
  const QAbstractItemModel& grid = *dialog.findChild<TGridView*>("tvLoans")->model();
  ASSERT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(Cell(grid, 0, TdsLoan::kName), "Senior");
  EXPECT_EQ(Cell(grid, 0, TdsLoan::kAmount), "60.000%");
  // The pound sign is written as its two UTF-8 bytes, in a literal of its own: a hex escape takes
  // in all hex digits after it, so "\xA3150" would be read as one number.
  EXPECT_EQ(Cell(grid, 1, TdsLoan::kAmount),
            "\xC2\xA3"
            "150");
  // Below nought is money to the list, however the loan dialog reads it.
  EXPECT_EQ(Cell(grid, 2, TdsLoan::kAmount),
            "-\xC2\xA3"
            "5");
  EXPECT_EQ(Cell(grid, 0, TdsLoan::kRate), "5.500%");
  EXPECT_FALSE(grid.flags(grid.index(0, TdsLoan::kName)) & Qt::ItemIsEditable);
  EXPECT_TRUE(testing::SaveWindowPicture(dialog, "finance_dialog.png"));
}

// A loan's name too long for its column is read whole on hover, as in every grid.
TEST_F(FinanceDialogTest, AHoverShowsACutLoanNameWhole) {
  // The piece is 31 characters long, so the name has 496, more than the column can show; the check
  // below makes sure of that before the tip is tried.
  const QString name = QString("Kestrel Parade Senior Facility ").repeated(16);
  finance_.Loans.GetItem(0)->Name = name.toStdString();
  TFinanceDlgForm dialog(finance_, "GBP");
  dialog.show();
  auto& grid = *dialog.findChild<TGridView*>("tvLoans");
  const QModelIndex cut = grid.model()->index(0, TdsLoan::kName);
  ASSERT_LT(grid.columnWidth(TdsLoan::kName), grid.fontMetrics().horizontalAdvance(name));
  EXPECT_EQ(testing::TipOver(grid, cut), name);
  // "Mezzanine" fits its column, so it gets no tip.
  EXPECT_EQ(testing::TipOver(grid, grid.model()->index(1, TdsLoan::kName)), "");
}

// The two views part below nought: -5 reads "-5.000%" here but as five pounds negative in the
// list. Nought itself is money, and so is 150.
TEST_F(FinanceDialogTest, TheLoanDialogReadsEveryAmountButNoughtUpToAHundredAsAPercentage) {
  const struct {
    double amount;
    const char* shown;
  } cases[] = {{60, "60.000%"},
               {150,
                "\xC2\xA3"
                "150"},
               {-5, "-5.000%"},
               {0,
                "\xC2\xA3"
                "0"}};
  for (const auto& c : cases) {
    VLoan loan;
    loan.Amount = c.amount;
    TLoanDlgForm dialog(loan, "GBP");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Amount")->text(), c.shown) << c.amount;
  }
}

TEST_F(FinanceDialogTest, InterestOnlyDisablesTheFinalAmountButKeepsIt) {
  VLoan loan;
  loan.LoanType = TLoanType::Amortised;
  loan.FutureAmount = 250000;
  loan.StartDate = Day(1, 1, 2008);
  TLoanDlgForm dialog(loan, "GBP");
  auto* future = dialog.findChild<QLineEdit*>("FutureAmount");
  EXPECT_TRUE(future->isEnabled());
  // The first entry is the interest-only type, as the check on LoanType after OK shows.
  dialog.findChild<QComboBox*>("LoanType")->setCurrentIndex(0);
  EXPECT_FALSE(future->isEnabled());
  testing::Type(dialog, "Amount", "40");
  // An emptied date field is stored as kEmptyDate, not as the date it held before.
  testing::Type(dialog, "EndDate", "");
  dialog.accept();
  EXPECT_EQ(loan.LoanType, TLoanType::Interest);
  // The field is disabled, but its amount is still written back unchanged.
  EXPECT_EQ(loan.FutureAmount, 250000);
  EXPECT_EQ(loan.Amount, 40);
  EXPECT_EQ(loan.StartDate, Day(1, 1, 2008));
  EXPECT_EQ(loan.EndDate, kEmptyDate);
}

TEST_F(FinanceDialogTest, CancelledLoanLeavesTheLoanAsItWas) {
  VLoan& loan = *finance_.Loans.GetItem(0);
  ModalScript script({[](QDialog& dialog) {
    testing::Type(dialog, "Name", "Changed");
    dialog.reject();
  }});
  EXPECT_FALSE(TLoanDlgForm::Execute(loan, "GBP"));
  EXPECT_EQ(loan.Name, "Senior");
}

TEST_F(FinanceDialogTest, AddsEditsAndDeletesOnACopyThatOnlyOkGivesBack) {
  // The first step runs in the finance dialog. AddLoan opens the loan dialog inside it, which the
  // second step names "Bridge" and confirms, before the first step goes on to delete.
  ModalScript script({[](QDialog& finance) {
                        auto& dialog = static_cast<TFinanceDlgForm&>(finance);
                        dialog.AddLoan();
                        dialog.findChild<TGridView*>("tvLoans")->FocusRecord(0);
                        dialog.DeleteLoan();
                        dialog.reject();
                      },
                      testing::Answer("Name", "Bridge", "OK")});
  boxes_.confirmAnswers = {true};
  EXPECT_FALSE(TFinanceDlgForm::Execute(finance_, "GBP"));
  EXPECT_EQ(finance_.Loans.GetCount(), 3);
  // The count alone proves little, since one loan added and one deleted also make three. The first
  // loan still being "Senior" shows that the deletion did not reach the original.
  EXPECT_EQ(finance_.Loans.GetItem(0)->Name, "Senior");
  EXPECT_EQ(script.unscripted, 0);
}

TEST_F(FinanceDialogTest, DeletingEveryLoanLeavesNone) {
  // Built directly and not through Execute, so the deletions act on finance_ itself.
  TFinanceDlgForm dialog(finance_, "GBP");
  auto* grid = dialog.findChild<TGridView*>("tvLoans");
  boxes_.confirmAnswers = {true, true, true, false};
  // Four rounds for three loans: the last finds nothing to delete and asks no question, so the
  // fourth answer is left unused.
  for (int loan = 0; loan < 4; ++loan) {
    grid->FocusRecord(0);
    dialog.DeleteLoan();
  }
  EXPECT_EQ(boxes_.questions.size(), 3u);
  EXPECT_EQ(boxes_.questions.front(), "Delete loan?");
  EXPECT_EQ(finance_.Loans.GetCount(), 0);
}

TEST_F(FinanceDialogTest, EditingWithNoLoanFocusedOffersToAddOne) {
  VFinance empty;
  TFinanceDlgForm dialog(empty, "GBP");
  // Answering no ends it there: no loan dialog is scripted, and the list stays empty.
  boxes_.confirmAnswers = {false};
  dialog.EditLoan();
  EXPECT_EQ(boxes_.questions, std::vector<std::string>{"Add new loan?"});
  EXPECT_EQ(empty.Loans.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
