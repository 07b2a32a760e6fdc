#pragma once

#include <string>

#include "ui/forms/brantor_dialog.h"

class QTableWidget;

namespace brantor {

class VRentSchedule;

// "Rent": the gross rent received under a tenure, one dated row per change, read only.
class TRentDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  TRentDlgForm(const VRentSchedule& schedule, const std::string& currencyCode,
               QWidget* parent = nullptr);

  // Shows schedule with its amounts in the currency of currencyCode.
  static void Execute(const VRentSchedule& schedule, const std::string& currencyCode,
                      QWidget* parent = nullptr);

 private:
  QTableWidget* grid_;
};

}  // namespace brantor
