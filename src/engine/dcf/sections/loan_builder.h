#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/dcf/rows/loan_row.h"

namespace brantor {

class VDCF;
class VLoan;

// The finance section of one loan: the loan's account over the DCF's term, as its interest,
// capital and repayment rows. The builder holds the rows until it hands them to the sheet.
class VDCFLoanBuilder {
 public:
  // The repayment row is in currencyCode; the loan and the DCF are not owned.
  VDCFLoanBuilder(std::string currencyCode, VDCF& dcf, VLoan& loan);

  // Builds the loan's account from the DCF's start to its exit, a percentage amount being of
  // baseValue, and fills "Interest" and "Capital" (in netIncome's currency) and "Repayment"
  // from its entries.
  void AddLoanRows(const VRow& netIncome, double baseValue);
  // row takes the repayments, as the cash flow does.
  void AddRepaymentTo(VRow& row) const;
  // Hands the rows to dcf in order. When the account had entries they are also named for
  // spreadsheet output then, so the sheet never names a row it does not hold.
  void AddToDCF(VDCF& dcf);

  VLoan& Loan;
  VDCF& DCF;
  const VLoanRow& RepaymentRow() const { return *repayment_; }

 private:
  std::unique_ptr<VLoanRow> ownedRepayment_;
  VLoanRow* repayment_;  // stays valid once handed to the sheet
  std::vector<std::unique_ptr<VLoanRow>> rows_;
  bool hasEntries_ = false;
};

}  // namespace brantor
