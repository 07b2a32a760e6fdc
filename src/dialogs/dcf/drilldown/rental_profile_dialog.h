#pragma once

#include <string>

#include "dialogs/dcf/drilldown/table_dialog.h"

namespace brantor {

class VRentalProfile;

// "Rental Profile": the rows of a profile a DCF worked from, amounts in the given currency.
class TDCFRentalProfileDlgForm : public TTableDlgForm {
  Q_OBJECT

 public:
  TDCFRentalProfileDlgForm(const VRentalProfile& profile, const std::string& currencyCode,
                           QWidget* parent = nullptr);

  static void Execute(const VRentalProfile& profile, const std::string& currencyCode,
                      QWidget* parent = nullptr);
};

}  // namespace brantor
