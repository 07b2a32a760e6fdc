#pragma once

#include <string>

#include "dialogs/dcf/drilldown/table_dialog.h"

namespace brantor {

class VLoan;

// "Loan Account": a loan's account as the loan holds it, one line per period.
class TLoanAccountDlgForm : public TTableDlgForm {
  Q_OBJECT

 public:
  TLoanAccountDlgForm(const VLoan& loan, const std::string& currencyCode,
                      QWidget* parent = nullptr);

  static void Execute(const VLoan& loan, const std::string& currencyCode,
                      QWidget* parent = nullptr);
};

}  // namespace brantor
