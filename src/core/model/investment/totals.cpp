#include "core/model/investment/totals.h"

#include <initializer_list>

namespace brantor {

void VTotals::SetAverages() {
  const double letERV = LetERV.ToDouble();
  AverageUnexpiredLease = letERV != 0 ? WeightedUnexpiredLease / letERV : 0;
  AverageUnexpiredBreak = letERV != 0 ? WeightedUnexpiredBreak / letERV : 0;
}

void VTotals::ScaleToShare(double share) {
  HeldArea = Area * share;
  // Every amount is the share held, so that the ratios read from them compare like with like.
  if (share == 1) return;
  for (Money* total : {&ERV, &PassingRent, &CurrentRent, &AnticipatedRent, &VacantERV, &LetERV,
                       &LetRent, &Reversion, &OverRent, &RentSubjectToBreak}) {
    *total = Money::FromDouble(total->ToDouble() * share);
  }
  // Scaled with the let ERV they are weighted by, so that a portfolio's averages over several
  // properties stay averages of terms.
  WeightedUnexpiredLease *= share;
  WeightedUnexpiredBreak *= share;
}

}  // namespace brantor
