#pragma once

#include <string>
#include <vector>

#include "core/runtime/money.h"

namespace brantor {

class VLineList;

// The margin, base rent and minimum of a head rent taken as a percentage of gross rent.
struct VMinimumRent {
  void Assign(const VMinimumRent& source) { *this = source; }

  // The head rent on grossRent for the portion (1 for the whole) of the head lease this
  // calculation covers: the percentage of the rent above the margin, plus the base rent, and
  // never below the minimum. lines and trace, when given, receive the working.
  double CalcPercentageHeadRent(VLineList* lines, std::vector<std::string>* trace, double grossRent,
                                double percentage, double portion) const;

  Money Margin;
  Money BaseRent;
  Money Minimum;
};

}  // namespace brantor
