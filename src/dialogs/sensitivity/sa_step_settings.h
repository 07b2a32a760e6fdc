#pragma once

#include <string>

namespace brantor {

class TSACategory;

// The step of a category as the adjustment panel edits it: its size, the number of steps, and
// whether it is a percentage of each value, which the category may fix either way.
struct TSAStepSettings {
  double Step = 0;
  int StepCount = 1;
  bool Percentage = false;
  bool VarianceChoosable = true;

  static TSAStepSettings Of(const TSACategory& category);
  void SaveTo(TSACategory& category) const;
};

// "0.000%" for a percentage step, else the category's own format.
std::string StepFormat(const TSACategory& category, bool percentage);

}  // namespace brantor
