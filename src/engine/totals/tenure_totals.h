#pragma once

#include "engine/totals/share_totals.h"

namespace brantor {

class VTenure;

// The totals of the included units let under a tenure, as they stand when made.
class VTenureTotals : public VShareTotals {
 public:
  // The tenure must belong to a property.
  explicit VTenureTotals(VTenure& tenure);

  double GetTotalArea() const override { return TotalArea; }
  // In the property's currency, whatever code is asked for.
  double GetTotalERV(const std::string& /*currencyCode*/) const override { return TotalERV; }
  int GetUnitCount() const override { return UnitCount; }

  double TotalERV = 0;
  double TotalArea = 0;
  int UnitCount = 0;
};

}  // namespace brantor
