#include "engine/totals/share_totals.h"

#include "core/model/units/unit.h"

namespace brantor {

// With nothing to measure by, the counted units share evenly, so that their shares still sum
// to 1 and a cost is charged once over them.
double VShareTotals::PartOf(double part, double total) const {
  if (total != 0) return part / total;
  const int count = GetUnitCount();
  return count > 0 ? 1.0 / count : 1;
}

double VShareTotals::GetShare(const VUnit& unit, const std::string& currencyCode,
                              TApportionMethod basis) const {
  switch (basis) {
    case TApportionMethod::Area:
      return PartOf(UnitArea(unit), GetTotalArea());
    case TApportionMethod::Number:
      return PartOf(1, GetUnitCount());
    case TApportionMethod::Default:
    case TApportionMethod::ERV:
      break;
  }
  return PartOf(UnitERV(unit, currencyCode), GetTotalERV(currencyCode));
}

double VShareTotals::UnitERV(const VUnit& unit, const std::string& /*currencyCode*/) const {
  return unit.ERV.Value;
}

double VShareTotals::UnitArea(const VUnit& unit) const {
  return unit.Areas.GetTotalArea();
}

}  // namespace brantor
