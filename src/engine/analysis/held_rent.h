#pragma once

namespace brantor {

class VCurrency;
class VUnit;

// What the unit's current rent brings the investment reporting in currency: the share of it its
// property holds, converted from the property's currency. The unit must belong to a property.
double HeldCurrentRent(const VUnit& unit, const VCurrency& currency);

}  // namespace brantor
