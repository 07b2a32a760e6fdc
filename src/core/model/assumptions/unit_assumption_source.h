#pragma once

namespace brantor {

class VCapProfile;
class VProperty;
class VRateProfile;

// What a unit offers the assumptions it owns: its own value of each kind, and its property,
// whose assumptions replace the own values where they are applied.
class VUnitAssumptionSource {
 public:
  virtual ~VUnitAssumptionSource() = default;

  // The property whose unit list holds the unit; nullptr outside one.
  virtual VProperty* GetProperty() const = 0;
  // Months void after the current lease.
  virtual int GetFinalVoidPeriod() const = 0;
  // Months rent-free on the next letting.
  virtual int GetReletRentFreePeriod() const = 0;
  // The profiles in use, shared or the unit's own; never none.
  virtual const VCapProfile& GetCapProfile() = 0;
  virtual const VRateProfile& GetGrowthProfile() = 0;
  virtual const VRateProfile& GetIndexationProfile() = 0;
};

}  // namespace brantor
