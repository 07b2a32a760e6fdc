/*
 * Divides ERV-weighted years by the let ERV, testing for zero first: 2500 over 400 gives 6.25.
 */
#include "core/model/investment/totals.h"

namespace brantor {

void VTotals::SetAverages() {
  const double letERV = LetERV.ToDouble();
  AverageUnexpiredLease = letERV != 0 ? WeightedUnexpiredLease / letERV : 0;
  AverageUnexpiredBreak = letERV != 0 ? WeightedUnexpiredBreak / letERV : 0;
}

}  // namespace brantor
