#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

class VRateProfile;
class VRentalProfile;

// One rent figure for a period, which a geared head rent takes its percentage of.
class VCalcBase {
 public:
  VCalcBase() = default;
  virtual ~VCalcBase() = default;
  VCalcBase(const VCalcBase&) = delete;
  VCalcBase& operator=(const VCalcBase&) = delete;

  // The figure at toDate; log, when given, receives the working.
  virtual double GetAmount(std::vector<std::string>* log, TDateTime fromDate,
                           TDateTime toDate) const = 0;

  // The rental value grown from fromDate to toDate by growthProfile, when given.
  static std::unique_ptr<VCalcBase> CreateRentalValue(double rentalValue,
                                                      const VRateProfile* growthProfile);
  // The rent the profile passes at toDate.
  static std::unique_ptr<VCalcBase> CreatePassingRent(const VRentalProfile& rentalProfile);
};

}  // namespace brantor
