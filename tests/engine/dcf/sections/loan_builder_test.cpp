/*
 * Works one amortised loan through the DCF's loan builder and checks the interest, capital and
 * repayment rows it makes. AddLoanRows calculates them from the net income row and the purchase
 * price, AddRepaymentTo passes the repayments to a cash flow row, and AddToDCF puts the rows into
 * the DCF and names those with entries for the spreadsheet. The fixture supplies the dates, loan
 * and currencies, and each test varies the loan before building.
 */
#include "engine/dcf/sections/loan_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/finance/loan.h"
#include "engine/dcf/dcf.h"

namespace brantor {
namespace {

using dcf_testing::D;
using dcf_testing::DateText;

// One date of the loan account, seen from the borrower: money drawn is positive, money paid
// negative, and Payment is Interest plus Capital.
struct ExpectedEntry {
  TDateTime Date;
  double Interest;
  double Capital;
  double Payment;
};

// 60 % of a purchase at 1,000,000 borrowed on 1/1/2008 at 6 % a year, repaid by three level
// annual payments R = 600,000 x (0.06 + 0.06 / (1.06^3 - 1)) = 224,465.89 up to the DCF's exit
// on 1/1/2011; each year's interest is 6 % of the balance, the last year charged by its 365 days
// (python3).
class LoanBuilderTest : public ::testing::Test {
 protected:
  LoanBuilderTest() {
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2011, 1, 1);
    loan_.Name = "Bank";
    loan_.LoanType = TLoanType::Amortised;
    loan_.Compounding = TCompounding::Annually;
    loan_.DebitRate = 6;
    loan_.Amount = 60;
    // Differs from the builder's GBP, so the test can tell which currency each row takes.
    netIncome_.CurrencyCode = "EUR";
  }

  VDCFSettings settings_;
  VDCF dcf_{settings_};
  VLoan loan_;
  VRow netIncome_;
};

TEST_F(LoanBuilderTest, InterestCapitalAndRepaymentFollowTheLoanAccount) {
  // The balance after the first payment is 600,000 - 188,465.89 = 411,534.11, and 6 % of it is the
  // 24,692.05 of 2010.
  const std::vector<ExpectedEntry> expected = {
      {D(2008, 1, 1), 0, 600000, 600000},
      {D(2009, 1, 1), -36000, -188465.88767433088, -224465.88767433088},
      {D(2010, 1, 1), -24692.046739540147, -199773.84093479073, -224465.88767433088},
      {D(2011, 1, 1), -12705.616283452704, -211760.27139087842, -224465.8876743311},
  };
  VDCFLoanBuilder builder("GBP", dcf_, loan_);
  builder.AddLoanRows(netIncome_, 1000000);
  VRow cashflow;
  builder.AddRepaymentTo(cashflow);
  builder.AddToDCF(dcf_);

  const char* captions[] = {"Interest", "Capital", "Repayment"};
  // Interest and capital follow the net income row, the repayment the builder's own currency.
  const char* currencies[] = {"EUR", "EUR", "GBP"};
  ASSERT_EQ(dcf_.GetRowCount(), 3);
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(captions[r]);
    const auto& row = dynamic_cast<const VLoanRow&>(dcf_.Rows.GetItem(r));
    EXPECT_EQ(row.GetCellText(0), captions[r]);
    EXPECT_EQ(row.CurrencyCode, currencies[r]);
    // Compares addresses: the row refers to the caller's loan, not to a copy.
    EXPECT_EQ(&row.Loan, &loan_);
    ASSERT_EQ(row.Payments.Count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const VPayment& payment = row.Payments.GetItem(static_cast<int>(i));
      // In the order of captions, so r picks the row's own column.
      const double amounts[] = {expected[i].Interest, expected[i].Capital, expected[i].Payment};
      EXPECT_EQ(DateText(payment.Date()), DateText(expected[i].Date));
      EXPECT_NEAR(payment.Amount(), amounts[r], 1e-6);
    }
    const VDCFExcelRow* named = dcf_.ExcelData.FindByName(captions[r]);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Row, &row);
  }
  // The cash flow takes the repayments: drawn at the start, then three level payments.
  ASSERT_EQ(cashflow.Payments.Count(), 4);
  EXPECT_EQ(cashflow.Payments.GetItem(0).Amount(), 600000);
  EXPECT_NEAR(cashflow.Payments.GetItem(3).Amount(), -224465.8876743311, 1e-6);
}

TEST_F(LoanBuilderTest, ALoanWithoutEntriesShowsItsRowsButNamesNone) {
  loan_.Amount = 0;
  VDCFLoanBuilder builder("GBP", dcf_, loan_);
  builder.AddLoanRows(netIncome_, 1000000);
  builder.AddToDCF(dcf_);
  ASSERT_EQ(dcf_.GetRowCount(), 3);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(dynamic_cast<const VRow&>(dcf_.Rows.GetItem(r)).Payments.Count(), 0);
  }
  EXPECT_EQ(dcf_.ExcelData.GetCount(), 0);
}

TEST_F(LoanBuilderTest, WithSeveralLoansTheSpreadsheetFindsTheFirstLoansRows) {
  VLoan second;
  second.Assign(loan_);
  second.Amount = 100000;
  VDCFLoanBuilder first("GBP", dcf_, loan_);
  first.AddLoanRows(netIncome_, 1000000);
  first.AddToDCF(dcf_);
  VDCFLoanBuilder other("GBP", dcf_, second);
  other.AddLoanRows(netIncome_, 1000000);
  other.AddToDCF(dcf_);
  ASSERT_EQ(dcf_.GetRowCount(), 6);
  // Rows 0 to 2 are the first loan's, so its repayment is row 2 and the second loan's is row 5.
  // The lower-case name also shows that case does not matter.
  EXPECT_EQ(dcf_.ExcelData.FindByName("repayment")->Row, &dcf_.Rows.GetItem(2));
}

}  // namespace
}  // namespace brantor
