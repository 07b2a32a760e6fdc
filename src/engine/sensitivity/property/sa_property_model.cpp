/*
 * Sets up a sensitivity run over one property: which inputs can be stepped, how far, and which
 * valuation figures are shown. The constructor binds the property and options by reference, then
 * registers four categories, one calculation and three results that read that calculation.
 * Selection order matters, since TSAModel::SelectAxes takes the first selected category for the
 * rows and the second for the columns; until it is called both axes are null.
 */
#include "engine/sensitivity/property/sa_property_model.h"

#include <memory>

#include "core/model/investment/property.h"
#include "core/runtime/date_format.h"
#include "engine/sensitivity/property/sa_all_cap_rates_category.h"
#include "engine/sensitivity/property/sa_cap_profile_rates_category.h"
#include "engine/sensitivity/property/sa_eq_yield_category.h"
#include "engine/sensitivity/property/sa_property_calc.h"
#include "engine/sensitivity/property/sa_property_results.h"
#include "engine/sensitivity/property/sa_unit_erv_category.h"

namespace brantor {

namespace {

// Steps of one percentage point for rates and yields.
void SetRateSteps(TSACategory& category) {
  category.DisplayFormat = "0.000";
  category.Step = 1;
}

}  // namespace

VSAPropertyModel::VSAPropertyModel(VProperty& property, const VModelOptions& options)
    : Property(property), Options(options) {
  AddCategories();
}

std::string VSAPropertyModel::GetHeader() const {
  return "Valuation Date: " + FormatDateTime("dd/mm/yyyy", Property.Date);
}

std::string VSAPropertyModel::GetTitle() const {
  return Property.Name;
}

void VSAPropertyModel::AddCategories() {
  ShowAdjustAll = true;

  // With the default five steps and a Step of 10 the captions run from -20.000% to +20.000%.
  // Percentage captions have a fixed format, so DisplayFormat plays no part in them.
  TSACategory& erv =
      AddCategory(std::make_unique<VSAPropertyUnitERVCategory>(Property), /*selected=*/true);
  erv.DisplayFormat = "0";
  erv.Step = 10;
  erv.Percentage = true;

  TSACategory& profileRates = AddCategory(
      std::make_unique<VSAPropertyCapProfileRatesCategory>(Property), /*selected=*/false);
  SetRateSteps(profileRates);
  profileRates.AllowedVariance = 1;

  TSACategory& allRates =
      AddCategory(std::make_unique<VSAPropertyAllCapRatesCategory>(Property), /*selected=*/true);
  SetRateSteps(allRates);
  // Makes TSAAxis::Apply go through ApplyToAll, whatever the item flags say.
  allRates.WholeOnly = true;

  TSACategory& eqYield = AddCategory(
      std::make_unique<VSAPropertyEqYieldCategory>(Property, Options), /*selected=*/false);
  SetRateSteps(eqYield);
  eqYield.WholeOnly = true;

  auto owned = std::make_unique<VSAPropertyCalc>(Property, Options);
  // Taken before the move because AddCalc returns the base type, while the results need a
  // VSAPropertyCalc. Moving the pointer leaves the object in place, so the reference stays valid.
  VSAPropertyCalc& calc = *owned;
  AddCalc(std::move(owned));
  AddResult(std::make_unique<VSAResultPropertyGross>(Property, calc), /*selected=*/true);
  AddResult(std::make_unique<VSAResultPropertyNet>(Property, calc), /*selected=*/false);
  AddResult(std::make_unique<VSAResultPropertyEqYield>(Property, calc), /*selected=*/false);
}

}  // namespace brantor
