/*
 * Turns a loan's account into interest, capital and repayment rows. AddLoanRows must run first to
 * fill them; AddRepaymentTo can then pass the repayments on, and AddToDCF moves the rows into the
 * sheet.
 */
#include "engine/dcf/sections/loan_builder.h"

#include "core/model/finance/loan.h"
#include "engine/dcf/dcf.h"

namespace brantor {

// repayment_ is set from ownedRepayment_, so the two members must stay declared in that order.
VDCFLoanBuilder::VDCFLoanBuilder(std::string currencyCode, VDCF& dcf, VLoan& loan)
    : Loan(loan),
      DCF(dcf),
      ownedRepayment_(std::make_unique<VLoanRow>(loan, std::move(currencyCode), "Repayment")),
      repayment_(ownedRepayment_.get()) {}

void VDCFLoanBuilder::AddLoanRows(const VRow& netIncome, double baseValue) {
  auto interest = std::make_unique<VLoanRow>(Loan, netIncome.CurrencyCode, "Interest");
  auto capital = std::make_unique<VLoanRow>(Loan, netIncome.CurrencyCode, "Capital");
  Loan.BuildAccount(DCF.Settings.StartDate, DCF.Settings.ExitDate, baseValue);
  for (const VLoanEntry& entry : Loan.Account.Entries()) {
    interest->Payments.AddPayment(entry.Date, entry.Interest);
    capital->Payments.AddPayment(entry.Date, entry.Capital);
    repayment_->Payments.AddPayment(entry.Date, entry.Payment);
  }
  hasEntries_ = Loan.Account.GetCount() > 0;
  rows_.push_back(std::move(interest));
  rows_.push_back(std::move(capital));
  // Only ownership moves; repayment_ still points at the row, so AddRepaymentTo and RepaymentRow
  // keep working.
  if (ownedRepayment_ != nullptr) rows_.push_back(std::move(ownedRepayment_));
}

void VDCFLoanBuilder::AddRepaymentTo(VRow& row) const {
  row.AddPayments(*repayment_);
}

void VDCFLoanBuilder::AddToDCF(VDCF& dcf) {
  for (std::unique_ptr<VLoanRow>& row : rows_) {
    // Read before the move, which leaves row null.
    const std::string caption = row->GetCellText(0);
    VLoanRow& added = dcf.AddRow(std::move(row));
    if (hasEntries_) dcf.ExcelData.Add(caption, added);
  }
  rows_.clear();
}

}  // namespace brantor
