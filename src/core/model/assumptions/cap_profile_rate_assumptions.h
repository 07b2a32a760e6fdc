#pragma once

#include "core/model/assumptions/assumptions.h"

namespace brantor {

class VCapProfile;

// Rates read from whichever capitalisation profile the holder uses at the time of asking.
class VCapProfileRateAssumptions : public VRateAssumptions {
 public:
  double GetRate1() const override;
  double GetRate2() const override;
  double GetExcessRate() const override;
  TCapMethod GetMethod() const override;

 protected:
  virtual const VCapProfile& GetCapProfile() const = 0;
};

// Exit rates read the same way; a profile without exit rates exits at its ordinary rates.
class VCapProfileExitRateAssumptions : public VExitRateAssumptions {
 public:
  double GetExitRate1() const override;
  double GetExitRate2() const override;
  TCapMethod GetExitMethod() const override;

 protected:
  virtual const VCapProfile& GetCapProfile() const = 0;
};

}  // namespace brantor
