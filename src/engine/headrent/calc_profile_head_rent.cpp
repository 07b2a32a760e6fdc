/*
 * Looks up the row of the head lease's profile for the date and charges the unit its part. A fixed
 * row is shared out by the portion, while a geared row holds a percentage of the passing rent or
 * the rental value: the unit's own in PerUnit, the tenure's total in OnTotalGrossRent.
 */
#include "engine/headrent/calc_profile_head_rent.h"

#include "core/model/tenures/tenure.h"
#include "core/profiles/rental_profile.h"
#include "engine/headrent/gearing_base.h"

namespace brantor {

double VCalcProfileHeadRent::Calculate(VLineList* lines, TDateTime date, double /*grossRent*/,
                                       double portion) {
  switch (HeadLease.HeadRentDeduction) {
    case THeadRentDeduction::EachUnit:
      return PerUnit(lines, date, portion);
    case THeadRentDeduction::TotalGrossRent:
      return OnTotalGrossRent(lines, date, portion);
  }
  // Reached by a setting that neither case covers; the call does not return, so no value is needed
  // here.
  RaiseUnknownDeduction();
}

double VCalcProfileHeadRent::PerUnit(VLineList* lines, TDateTime date, double portion) const {
  // Chosen before the row is looked up, so an unknown gearing setting raises even where the rent
  // is fixed or the date has no row.
  const VGearingBase base =
      SelectGearingBase(HeadLease.HeadRentGearedTo, RentalProfile.GetAmountAtDate(date), ERV);
  const VRentalRow* row = HeadLease.RentalProfile.RowAtDate(date);
  // Without a row for the date there is no head rent, and no working line is written.
  if (row == nullptr) return 0;
  if (row->Basis == TRentBasis::Geared) {
    AddLine(lines, "Head Rent on " + base.Caption, base.Amount);
    // The row holds the gearing percentage; the portion scales only margin, base and minimum.
    return HeadLease.MinimumRent.CalcPercentageHeadRent(lines, nullptr, base.Amount, row->Amount,
                                                        portion);
  }
  AddPortionLine(lines, portion, row->Amount);
  return row->Amount * portion;
}

double VCalcProfileHeadRent::OnTotalGrossRent(VLineList* lines, TDateTime date,
                                              double portion) const {
  const VTenure& tenure = HeadLease.Tenure;
  const VGearingBase base = SelectGearingBase(HeadLease.HeadRentGearedTo,
                                              tenure.RentSchedule.GetRentAt(date), tenure.TotalERV);
  const VRentalRow* row = HeadLease.RentalProfile.RowAtDate(date);
  if (row == nullptr) return 0;
  // Already the rent when the row is fixed; for a geared row this is a percentage, replaced below
  // by the rent it gives.
  double whole = row->Amount;
  if (row->Basis == TRentBasis::Geared) {
    AddLine(lines, "Head Rent on Total " + base.Caption, base.Amount);
    whole =
        HeadLease.MinimumRent.CalcPercentageHeadRent(lines, nullptr, base.Amount, row->Amount, 1);
  }
  AddPortionLine(lines, portion, whole);
  return portion * whole;
}

}  // namespace brantor
