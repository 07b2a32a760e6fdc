#pragma once

#include "core/enums/enum_names.h"
#include "core/model/settings/valuation_settings.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VIncomeFlow;

struct VRatePair {
  double Rate1 = 0;  // percent
  double Rate2 = 0;  // percent
};

// Prepares the income flow of a unit or head lease for capitalisation from the valuation
// settings in force and the assumptions the subclass reads.
class VRules {
 public:
  explicit VRules(const VValuationSettings& settings) : Settings(settings) {}
  virtual ~VRules() = default;
  VRules(const VRules&) = delete;
  VRules& operator=(const VRules&) = delete;

  virtual bool HasOverage() const = 0;
  virtual TCapMethod GetCapMethod() const = 0;
  virtual VRatePair GetRates() const = 0;
  virtual TDateTime GetOverageEndDate() const = 0;
  virtual double GetERV() const = 0;
  virtual double GetExcessRate() const = 0;  // percent
  // Limits a leasehold flow to its term; true when the flow is leasehold.
  virtual bool SetTermLimit(VIncomeFlow& flow) const = 0;

  // Stamps the flow with the settings, then sets its method and rates and splits off over-rent
  // or keeps only the initial layer, as the method asks.
  void Apply(VIncomeFlow& flow, bool singleYield, TDateTime date) const;
  void SetFlowRates(VIncomeFlow& flow, TCapMethod method, double rate1, double rate2) const;
  void SplitOverage(VIncomeFlow& flow) const;

  const VValuationSettings& Settings;
};

}  // namespace brantor
