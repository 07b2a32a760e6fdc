#pragma once

#include "core/model/settings/model_options.h"
#include "engine/sensitivity/sa_category.h"
#include "engine/valuation/property_valuation_builder.h"

namespace brantor {

class VProperty;

// Values the whole property at one yield stepped around its equivalent yield.
class VSAPropertyEqYieldCategory : public TSACategory {
 public:
  VSAPropertyEqYieldCategory(VProperty& property, const VModelOptions& options)
      : TSACategory("Eq Yield"), Property(property), Builder(property), Options(options) {}

  void ApplyToItem(int itemIndex, int stepIndex, int stepCount, TSACalc& calc) override;
  void ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) override;
  // Keeps the property's single-yield choice, then puts it on single yield at its equivalent
  // yield, the base of the steps.
  void Save() override;
  // The single-yield choice and yield as Save found them.
  void Restore() noexcept override;
  int GetItemCount() const override { return 0; }
  std::string GetItemName(int index) const override { return {}; }
  std::string GetItemValueText(int index) const override { return {}; }

  // The equivalent yield of a valuation of the property at its present inputs.
  double CalcEquivalentYield();

  VProperty& Property;
  VPropertyValuationBuilder Builder;
  const VModelOptions& Options;
  bool SavedUseSingleYield = false;
  double SavedSingleYield = 0;
};

}  // namespace brantor
