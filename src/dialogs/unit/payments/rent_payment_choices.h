#pragma once

#include <optional>
#include <string>

#include "core/enums/enum_names.h"

namespace brantor {

class VRentReceived;

// What the rent payments dialog's controls hold, apart from the widgets: the recurrence chosen,
// the quarter-day set picked, the weekly, monthly and date panels' values and Advance. Only the
// panel of the chosen recurrence decides the frequency; the date panel's day and month are
// stored for every recurrence but Monthly.
struct TRentPaymentChoices {
  // The terms as the dialog opens on them.
  static TRentPaymentChoices Of(const VRentReceived& terms);
  // Writes the choices into terms; what nothing is chosen for stays as it was.
  void Store(VRentReceived& terms) const;

  std::optional<TRentRecurrence> Recurrence;
  std::optional<std::string> QuarterDays;
  int WeeklyFrequency = 1;
  std::optional<TWeekDay> WeekDay;
  int MonthlyDay = 1;
  int MonthlyFrequency = 1;
  int DateMonth = 1;  // 1 to 12
  int DateDay = 1;
  bool Advance = false;
};

}  // namespace brantor
