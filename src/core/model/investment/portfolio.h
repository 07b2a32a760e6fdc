#pragma once

#include <string>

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

  // Frees the properties and the model-level profiles; the valuation settings stay.
  void Clear() override;
  VPropertyList& GetProperties() override { return Properties; }
  void Refresh() override {}
  bool CanAddProperties() const override { return true; }
  bool CanDeleteProperties() const override { return true; }
  std::string GetAddPropertyText() const override {
    return "Click this button to add a new property";
  }
  std::string GetTypeName() const override { return "Master Portfolio"; }

  // Moves property from source's properties to the end of this portfolio's, which owns it
  // from then on, whatever becomes of source. Nothing happens when source does not list it.
  void TakeProperty(VCustomPortfolio& source, VProperty& property);
  // Takes every property of source, keeping their order.
  void TakeAllProperties(VCustomPortfolio& source);

  VPropertyList Properties;
  VCapProfileList CapProfiles;
  VRateProfileList GrowthProfiles;
  VRateProfileList IndexationProfiles;
  VValuationSettings ValuationSettings;
};

}  // namespace brantor
