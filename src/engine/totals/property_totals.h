#pragma once

#include "engine/totals/share_totals.h"

namespace brantor {

class VProperty;

// The totals of a property's included units, as they stand when made.
class VPropertyTotals : public VShareTotals {
 public:
  explicit VPropertyTotals(VProperty& property);

  double GetTotalArea() const override { return TotalArea; }
  // In the property's currency, whatever code is asked for.
  double GetTotalERV(const std::string& /*currencyCode*/) const override { return TotalERV; }
  int GetUnitCount() const override { return UnitCount; }

  double TotalERV;
  double TotalArea;
  int UnitCount;
};

}  // namespace brantor
