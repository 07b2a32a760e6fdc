#pragma once

#include <string>

#include "dialogs/costs/custom_cost_dialog.h"

namespace brantor {

class VPortfolioCost;

// "Portfolio Cost": the editor of one cost of a whole portfolio, applied only in the portfolio's
// DCF. OK writes into the cost itself; Cancel leaves it as it was.
class TPortfolioCostDlgForm : public TCustomCostDlgForm {
  Q_OBJECT

 public:
  // Amounts are shown in the currency of currencyCode.
  TPortfolioCostDlgForm(VPortfolioCost& cost, const std::string& currencyCode,
                        QWidget* parent = nullptr);

  // Shows the dialog on cost and writes it back on OK. True on OK.
  static bool Execute(VPortfolioCost& cost, const std::string& currencyCode,
                      QWidget* parent = nullptr);
};

}  // namespace brantor
