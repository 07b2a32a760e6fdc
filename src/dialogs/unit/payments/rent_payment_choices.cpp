/*
 * Spreads rent terms over separate values for each panel and gathers them back. The terms hold one
 * frequency and one day of the month, so Of copies each into two choices and Store lets the
 * recurrence pick which of the two returns.
 */
#include "dialogs/unit/payments/rent_payment_choices.h"

#include "core/profiles/rent_received.h"

namespace brantor {

TRentPaymentChoices TRentPaymentChoices::Of(const VRentReceived& terms) {
  TRentPaymentChoices choices;
  choices.Recurrence = terms.Recurrence;
  if (!terms.QuarterDaysProfileName.empty()) choices.QuarterDays = terms.QuarterDaysProfileName;
  choices.WeeklyFrequency = terms.Frequency;
  choices.MonthlyFrequency = terms.Frequency;
  choices.WeekDay = terms.WeekDay;
  choices.MonthlyDay = terms.DayOfMonth;
  choices.DateDay = terms.DayOfMonth;
  choices.DateMonth = terms.MonthOfYear;
  choices.Advance = terms.Advance;
  return choices;
}

void TRentPaymentChoices::Store(VRentReceived& terms) const {
  if (Recurrence == TRentRecurrence::QuarterDays) {
    // Quarter days leave Frequency as it was, as do the date-based recurrences.
    if (QuarterDays) terms.QuarterDaysProfileName = *QuarterDays;
  } else if (Recurrence == TRentRecurrence::Weekly) {
    terms.Frequency = WeeklyFrequency;
  } else if (Recurrence == TRentRecurrence::Monthly) {
    terms.Frequency = MonthlyFrequency;
  }
  // With MonthlyDay 15 and DateDay 1, Monthly stores 15 and Weekly stores 1.
  terms.DayOfMonth = Recurrence == TRentRecurrence::Monthly ? MonthlyDay : DateDay;
  terms.MonthOfYear = DateMonth;
  terms.Advance = Advance;
  if (WeekDay) terms.WeekDay = *WeekDay;
  if (Recurrence) terms.Recurrence = *Recurrence;
}

}  // namespace brantor
