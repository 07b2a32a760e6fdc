/*
 * Takes the head lease's percentage of a rent, either the unit's own gross rent or the tenure's
 * total at the date, through the minimum rent's calculation.
 */
#include "engine/headrent/calc_linked_head_rent.h"

#include "core/model/tenures/tenure.h"

namespace brantor {

double VCalcLinkedHeadRent::Calculate(VLineList* lines, TDateTime date, double grossRent,
                                      double portion) {
  const VMinimumRent& minimumRent = HeadLease.MinimumRent;
  const double percentage = HeadLease.HeadRentPercentage;
  switch (HeadLease.HeadRentDeduction) {
    case THeadRentDeduction::EachUnit:
      return minimumRent.CalcPercentageHeadRent(lines, nullptr, grossRent, percentage, portion);
    case THeadRentDeduction::TotalGrossRent: {
      const double total = HeadLease.Tenure.RentSchedule.GetRentAt(date);
      AddLine(lines, "Total Gross Rent", total);
      // A portion of 1 gives the head rent of the whole tenure, and the unit's share is taken
      // afterwards: 10,000 at a portion of 0.25 is 2,500.
      const double whole = minimumRent.CalcPercentageHeadRent(lines, nullptr, total, percentage, 1);
      AddPortionLine(lines, portion, whole);
      return portion * whole;
    }
  }
  RaiseUnknownDeduction();
}

}  // namespace brantor
