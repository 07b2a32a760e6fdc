#pragma once

#include "engine/headrent/calc_head_rent.h"

namespace brantor {

// A head rent paid as and when rent comes in: the head lease's percentage of the unit's gross
// rent, or the unit's portion of that percentage of the tenure's total gross rent.
class VCalcLinkedHeadRent : public VCalcHeadRent {
 public:
  using VCalcHeadRent::VCalcHeadRent;

  double Calculate(VLineList* lines, TDateTime date, double grossRent, double portion) override;
};

}  // namespace brantor
