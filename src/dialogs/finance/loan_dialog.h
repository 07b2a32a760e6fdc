#pragma once

#include <string>

#include "ui/forms/brantor_dialog.h"

class QLineEdit;

namespace brantor {

class TDateEdit;
class TEnumCombo;
class TNumberEdit;
class TPercentEdit;
class VLoan;

// One loan: its name, amount, dates, rate, type and the amount an amortised loan leaves, and how
// often interest compounds. An amount up to 100 reads as a percentage of the purchase price.
class TLoanDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // loan: the working copy edited in place; amounts in currencyCode.
  TLoanDlgForm(VLoan& loan, const std::string& currencyCode, QWidget* parent = nullptr);

  // Edits a copy of loan, given back only on OK. True on OK.
  static bool Execute(VLoan& loan, const std::string& currencyCode, QWidget* parent = nullptr);

 private:
  // Each amount as a percentage or as money by its value; the final amount only for an
  // amortised loan.
  void UpdateEditors();

  std::string amountFormat_;
  QLineEdit* name_;
  TNumberEdit* amount_;
  TDateEdit* startDate_;
  TDateEdit* endDate_;
  TPercentEdit* rate_;
  TEnumCombo* loanType_;
  TNumberEdit* futureAmount_;
  TEnumCombo* compound_;
};

}  // namespace brantor
