#include "engine/totals/share_totals.h"

#include "core/model/units/unit.h"

namespace brantor {

namespace {

double PartOf(double part, double total) {
  return total != 0 ? part / total : 1;
}

}  // namespace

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
