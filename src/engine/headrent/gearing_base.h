#pragma once

#include <string>

#include "core/enums/enum_names.h"

namespace brantor {

// What a geared head rent is a percentage of, with its caption.
struct VGearingBase {
  double Amount = 0;
  std::string Caption;
};

// The passing rent or the rental value, as the head lease is geared to; raises for a setting
// outside the list.
VGearingBase SelectGearingBase(THeadRentGearedTo gearedTo, double passingRent, double rentalValue);

}  // namespace brantor
