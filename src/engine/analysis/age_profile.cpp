/*
 * Groups the rent of a set of units by how many whole years remain until each lease ends.
 * Calculate clears the earlier results, collects the leases still running, sorts them by date and
 * then sums them into bands. The bands' percentages rest on the total gathered while collecting,
 * so that step must come first.
 */
#include "engine/analysis/age_profile.h"

#include <algorithm>
#include <cmath>

#include "core/model/units/unit.h"
#include "core/model/units/unit_iterator.h"
#include "core/runtime/number_format.h"
#include "core/runtime/time_factors.h"
#include "engine/analysis/held_rent.h"

namespace brantor {

namespace {

constexpr int kBandYears = 5;
constexpr int kClosedBands = 5;  // the band after them is open

// Years of 365.25 days, truncated: not the calendar years valuations discount by.
int WholeYearsAfter(TDateTime date, TDateTime expiry) {
  // Truncation keeps 4.9 years at 4, in the first band.
  return static_cast<int>(std::trunc(YearsBetweenApprox(date, expiry)));
}

// The lower bound belongs to the band and the upper does not: 5 years falls in band 1, not band 0.
bool InBand(int years, int index) {
  const int from = index * kBandYears;
  return index == kClosedBands ? years >= from : years >= from && years < from + kBandYears;
}

}  // namespace

void VAgeProfile::Calculate(bool ignoreBreaks) {
  TotalRent = 0;
  Bands.clear();
  Expiries.clear();
  CollectExpiries(ignoreBreaks);
  // Whole days, so that dates within a day of each other compare equal without breaking the
  // strict order sorting needs.
  std::stable_sort(Expiries.begin(), Expiries.end(),
                   [](const VLeaseExpiry& left, const VLeaseExpiry& right) {
                     // Leases ending on the same day keep the iterator's order, as the sort is
                     // stable.
                     return std::floor(left.Date) < std::floor(right.Date);
                   });
  BuildBands();
}

// index is a position in Bands; with empty bands left out it can differ from band.Index.
std::string VAgeProfile::GetBandCaption(int index) const {
  const VBand& band = Bands[index];
  if (band.Index == kClosedBands) return "Over " + FloatToStr(band.FromYears) + " years";
  return FloatToStr(band.FromYears) + " to " + FloatToStr(band.ToYears) + " years";
}

void VAgeProfile::CollectExpiries(bool ignoreBreaks) {
  for (Iterator.First(); !Iterator.IsDone(); Iterator.Next()) {
    const VUnit& unit = Iterator.GetUnit();
    const TDateTime breakDate = unit.GetBreakDate();
    const TDateTime expiry = ignoreBreaks || !(breakDate > 0) ? unit.Lease.ExpiryDate : breakDate;
    // Skipped before the rent is added, so TotalRent matches Expiries.
    if (!(expiry > Date)) continue;
    const double rent = HeldCurrentRent(unit, Currency);
    TotalRent += rent;
    Expiries.push_back({expiry, rent});
  }
}

void VAgeProfile::BuildBands() {
  const double total = TotalRent;
  for (int index = 0; index <= kClosedBands; ++index) {
    double sum = 0;
    for (const VLeaseExpiry& expiry : Expiries) {
      if (InBand(WholeYearsAfter(Date, expiry.Date), index)) sum += expiry.Rent;
    }
    if (sum == 0) continue;
    const double from = index * kBandYears;
    Bands.push_back({index, total != 0 ? sum / total * 100 : 0, 0, from, from + kBandYears});
  }
  // Bands of 40, 35 and 25 percent get 100, 60 and 25 remaining.
  double remaining = 100;
  for (VBand& band : Bands) {
    band.Remaining = remaining;
    remaining -= band.Percent;
  }
}

}  // namespace brantor
