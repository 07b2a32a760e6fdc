#pragma once

#include <string>

#include "ui/forms/brantor_dialog.h"

namespace brantor {

class TdsLoan;
class TGridView;
class VFinance;
class VLoan;

// The loans of one investment, listed, added, edited in the loan dialog and deleted on a working
// copy of its finance, which OK gives back.
class TFinanceDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // finance: the working copy edited in place; amounts in currencyCode.
  TFinanceDlgForm(VFinance& finance, const std::string& currencyCode, QWidget* parent = nullptr);

  // Edits a copy of finance, given back only on OK. True on OK.
  static bool Execute(VFinance& finance, const std::string& currencyCode,
                      QWidget* parent = nullptr);

  void AddLoan();
  // The focused loan; without one, offers to add a loan.
  void EditLoan();
  void DeleteLoan();

 private:
  VFinance& finance_;
  std::string currencyCode_;
  TdsLoan* loans_;
  TGridView* grid_;
};

}  // namespace brantor
