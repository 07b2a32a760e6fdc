#pragma once

#include "engine/dcf/sections/gross_rent_sub_builder.h"

namespace brantor {

class VProperty;
class VShareTotals;
struct VModelOptions;

// The property's costs included in its DCF: under each unit its share of each cost that applies
// to it, and one item row per cost.
class VDCFCostBuilder : public VDCFGrossRentSubBuilder {
 public:
  // None is owned; totals measure the units' shares of a property-wide cost.
  VDCFCostBuilder(VProperty& property, const VShareTotals& totals, const VModelOptions& options,
                  VDCF& dcf);

  // A cost that gives the unit no payments adds no row.
  void AddRows(VGrossRentRow& grossRentRow, TDateTime startDate, TDateTime endDate) override;

  VProperty& Property;
  const VShareTotals& Totals;
  const VModelOptions& Options;
};

}  // namespace brantor
