#pragma once

#include "core/enums/enum_names.h"

namespace brantor {

class VUnitIterator;
class VCurrency;

// The totals of a tenant schedule's rows: the rents and rental values of the units as let, the
// whole of each whatever share of its property is held, converted into a currency, over their
// area in the rows' own unit of area. Rows in several units of area are totalled in a fallback.
struct TScheduleTotals {
  double Rent = 0;
  double ERV = 0;
  double Area = 0;
  TAreaUnit AreaUnit = TAreaUnit::Feet;
};

// Walks units from the first; each unit is read at its property's date.
TScheduleTotals TotalScheduleRows(VUnitIterator& units, const VCurrency& currency,
                                  TAreaUnit fallbackAreaUnit);

}  // namespace brantor
