#pragma once

#include <utility>
#include <vector>

#include "engine/dcf/sections/gross_rent_sub_builder.h"
#include "engine/totals/tenure_totals.h"

namespace brantor {

class VProperty;
struct VModelOptions;

// The head rents of a property's leasehold tenures: under each unit its share of its tenure's
// head rent, and one item row per tenure held under a head lease.
class VDCFHeadRentBuilder : public VDCFGrossRentSubBuilder {
 public:
  // None is owned.
  VDCFHeadRentBuilder(VProperty& property, const VModelOptions& options, VDCF& dcf);

  // Nothing for a unit let under no tenure or one without a head lease.
  void AddRows(VGrossRentRow& grossRentRow, TDateTime startDate, TDateTime endDate) override;

  VProperty& Property;
  const VModelOptions& Options;

 private:
  // The shares of each tenure's head rent are measured once per build.
  using TenureTotals = std::pair<const VTenure*, VTenureTotals>;
  std::vector<TenureTotals> tenureTotals_;
};

}  // namespace brantor
