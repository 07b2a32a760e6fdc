#pragma once

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property_list.h"
#include "core/model/settings/valuation_settings.h"
#include "core/profiles/cap_profile.h"
#include "core/profiles/rate_profile.h"

namespace brantor {

// The master portfolio: owns every property of a model and the model-level profiles that units
// and costs refer to.
class VPortfolio : public VCustomPortfolio {
 public:
  VPortfolio();

  VPropertyList& GetProperties() override { return Properties; }

  VPropertyList Properties;
  VCapProfileList CapProfiles;
  VRateProfileList GrowthProfiles;
  VRateProfileList IndexationProfiles;
  VValuationSettings ValuationSettings;
};

}  // namespace brantor
