/*
 * Copies the step settings out of a category and back, so they can be edited apart from it.
 */
#include "dialogs/sensitivity/sa_step_settings.h"

#include "engine/sensitivity/sa_category.h"

namespace brantor {

TSAStepSettings TSAStepSettings::Of(const TSACategory& category) {
  TSAStepSettings settings{category.Step, category.StepCount, category.Percentage, true};
  // A value of 1 fixes an amount and 2 a percentage, overriding the stored flag; with other values
  // that flag stands and remains choosable.
  if (category.AllowedVariance == 1 || category.AllowedVariance == 2) {
    settings.Percentage = category.AllowedVariance == 2;
    settings.VarianceChoosable = false;
  }
  return settings;
}

void TSAStepSettings::SaveTo(TSACategory& category) const {
  category.Step = Step;
  category.StepCount = StepCount;
  category.Percentage = Percentage;
}

std::string StepFormat(const TSACategory& category, bool percentage) {
  return percentage ? "0.000%" : category.DisplayFormat;
}

}  // namespace brantor
