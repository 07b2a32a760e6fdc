#pragma once

#include "core/runtime/date_time.h"
#include "engine/dcf/row.h"

namespace brantor {

class VDCF;
class VProperty;
class VRateProfile;
class VUnit;
struct VModelOptions;

// What a unit's income is worth when the property is sold: its income at the exit, grown and
// capitalised under the unit's exit assumptions, received on the DCF's sale date.
class VUnitExitValueRow : public VRow {
 public:
  // None is owned. The row is in the property's currency.
  VUnitExitValueRow(VUnit& unit, const VModelOptions& options, const VDCF& dcf,
                    const VRateProfile& growthProfile, VProperty& property);

  // One payment of the exit value on the sale date, none when it is 0.
  void Calculate(TDateTime startDate, TDateTime exitDate);

  VProperty& Property;
  VUnit& Unit;
  const VRateProfile& GrowthProfile;
  const VDCF& DCF;
  const VModelOptions& Options;
};

}  // namespace brantor
