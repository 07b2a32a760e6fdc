#pragma once

#include "core/runtime/money.h"

namespace brantor {

// Figures over the included units of a property or a portfolio at a date, for views, reports and
// portfolio totals. Money is in the currency they were totalled in.
struct VTotals {
  Money RentSubjectToBreak;  // rent of units whose break rule picks a break
  Money Reversion;           // ERV above rent, over let units
  Money OverRent;            // rent above ERV, over let units
  Money LetRent;
  Money PassingRent;
  Money CurrentRent;
  Money AnticipatedRent;
  Money ERV;
  Money VacantERV;
  Money LetERV;
  double WeightedUnexpiredLease = 0;  // years x ERV over let units
  double WeightedUnexpiredBreak = 0;  // years to break, else to expiry, x ERV
  double AverageUnexpiredBreak = 0;   // years
  double AverageUnexpiredLease = 0;   // years
  double Area = 0;                    // the whole area of the units
  double HeldArea = 0;  // the area times the share held: the basis of rates over held amounts
  int UnitCount = 0;
  int VacantUnitCount = 0;

  // The weighted terms over the let ERV; 0 without let ERV.
  void SetAverages();
};

}  // namespace brantor
