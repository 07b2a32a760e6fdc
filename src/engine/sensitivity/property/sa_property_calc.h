#pragma once

#include "core/model/settings/model_options.h"
#include "engine/sensitivity/property/sa_derived_state.h"
#include "engine/sensitivity/sa_calc.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {

class VProperty;

// Values the property at its date in each cell, into a valuation of its own: the property's
// stored valuation is never written.
class VSAPropertyCalc : public TSACalc {
 public:
  VSAPropertyCalc(VProperty& property, const VModelOptions& options)
      : Property(property), Builder(property), Options(options) {}

  // Applies the steps of "ERV", "Profile Cap Rates", "All Cap Rates" and "Eq Yield", in that
  // order, so where two move the same rates the later decides; then values. Raises when the
  // property has no valuation date. A step that takes a rate the valuation uses below 0 leaves
  // the cell without figures.
  void Calculate(const TSAAxis& colAxis, const TSAAxis& rowAxis) override;
  void Save() override { derived_.Keep(Property); }
  void Restore() noexcept override { derived_.PutBack(); }

  VProperty& Property;
  VValuation Valuation;  // the last cell's
  bool Valued = false;   // the last cell has figures
  VPropertyValuationBuilder Builder;
  const VModelOptions& Options;

 private:
  VSADerivedState derived_;
};

}  // namespace brantor
