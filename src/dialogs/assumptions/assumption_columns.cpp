/*
 * Maps a column number of the bulk commands to the member of VGlobalAssumptions behind it, and
 * reads or writes through that. The lookups return a pointer, or null for a column that is not
 * theirs, and the public functions turn null into a 0 or into no action. A new column needs its
 * enumerator and count in the header and a case in one of the lookups.
 */
#include "dialogs/assumptions/assumption_columns.h"

#include "core/model/assumptions/global_assumptions.h"

namespace brantor {

namespace {

// The field behind a plain yield column, or null for the profile columns and unknown ones; const
// for const assumptions, as are the two below.
template <typename Assumptions>
auto YieldField(Assumptions& assumptions, int column) -> decltype(&assumptions.Rates.Rate1) {
  // The enum has int as its underlying type, so the cast is defined for any number, and an unknown
  // one ends in the default case.
  switch (static_cast<TYieldColumn>(column)) {
    case TYieldColumn::InitialYield:
      return &assumptions.Rates.Rate1;
    case TYieldColumn::RevYield:
      return &assumptions.Rates.Rate2;
    case TYieldColumn::ExcessYield:
      return &assumptions.Rates.ExcessRate;
    case TYieldColumn::ExitInitialYield:
      return &assumptions.ExitRates.ExitRate1;
    case TYieldColumn::ExitRevYield:
      return &assumptions.ExitRates.ExitRate2;
    default:
      return nullptr;
  }
}

// The return type follows the member's address, so one template gives GetYield a pointer to const
// and SetYield a writable one.
template <typename Assumptions>
auto YieldProfile(Assumptions& assumptions, int column)
    -> decltype(&assumptions.Growth.GrowthProfile) {
  switch (static_cast<TYieldColumn>(column)) {
    case TYieldColumn::GrowthRate:
      return &assumptions.Growth.GrowthProfile;
    case TYieldColumn::IndexationRate:
      return &assumptions.Indexation.IndexationProfile;
    default:
      return nullptr;
  }
}

template <typename Assumptions>
auto PeriodField(Assumptions& assumptions, int column)
    -> decltype(&assumptions.FinalVoid.FinalVoidPeriod) {
  switch (static_cast<TPeriodColumn>(column)) {
    case TPeriodColumn::RentFree:
      return &assumptions.ReletRentFree.ReletRentFreePeriod;
    case TPeriodColumn::FinalVoid:
      return &assumptions.FinalVoid.FinalVoidPeriod;
    default:
      return nullptr;
  }
}

}  // namespace

double GetYield(const VGlobalAssumptions& assumptions, int column) {
  // Column 3, GrowthRate, gets null here and is then answered by the first year of the growth
  // profile. No column is in both lookups, so their order does not affect the result.
  if (const double* field = YieldField(assumptions, column)) return *field;
  if (const VRateProfile* profile = YieldProfile(assumptions, column))
    return FirstYearRate(*profile);
  return 0;
}

void SetYield(VGlobalAssumptions& assumptions, int column, double value) {
  if (double* field = YieldField(assumptions, column))
    *field = value;
  else if (VRateProfile* profile = YieldProfile(assumptions, column))
    SetFirstYearRate(*profile, value);
}

// Period columns have their own numbering: 0 is RentFree here but InitialYield in GetYield.
int GetPeriod(const VGlobalAssumptions& assumptions, int column) {
  const int* field = PeriodField(assumptions, column);
  return field != nullptr ? *field : 0;
}

void SetPeriod(VGlobalAssumptions& assumptions, int column, int months) {
  if (int* field = PeriodField(assumptions, column)) *field = months;
}

double FirstYearRate(const VRateProfile& profile) {
  return profile.GetCount() > 0 ? profile.GetRate(0) : 0;
}

void SetFirstYearRate(VRateProfile& profile, double rate) {
  // The first year must exist before its rate can be set; a profile that already has years is not
  // resized.
  if (profile.GetCount() == 0) profile.SetCount(1);
  profile.SetRate(0, rate);
}

}  // namespace brantor
