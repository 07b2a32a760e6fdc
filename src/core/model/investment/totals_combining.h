#pragma once

#include "core/enums/enum_names.h"

namespace brantor {

class VCurrency;
class VProperty;
struct VTotals;

// The amounts and the held area of totals of units counted whole, as of the part held, a
// fraction.
void ScaleToShare(VTotals& totals, double share);

// Adds own, totals of property, to totals: money converted into currency, areas into dimensions.
void AddPropertyTotals(VTotals& totals, const VProperty& property, const VTotals& own,
                       const VCurrency& currency, TAreaUnit dimensions);

}  // namespace brantor
