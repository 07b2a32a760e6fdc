/*
 * Copies and resets valuation settings without disturbing the flag that says whether a set
 * overrides its parent.
 */
#include "core/model/settings/valuation_settings.h"

#include "core/options/options.h"

namespace brantor {

void VValuationSettings::Assign(const VValuationSettings& source) {
  // The whole-struct copy below overwrites the flag, so it is saved first and put back afterwards.
  const bool overrideParent = OverrideParent;
  *this = source;
  OverrideParent = overrideParent;
}

void VValuationSettings::SetDefaults() {
  const VDefaults& defaults = *VOptions::Instance().Defaults;
  YPMethod = defaults.YPMethod;
  UseNominalRate = defaults.UseNominalRate;
  SinkingFund = 0;
  TaxRate = 0;
  Correction = false;
  DualRateOnExcess = false;
  HardcoreMethod = THardcoreMethod::SingleRate;
  PurchCostsPosition = TPurchCostsPosition::Before;
  ReversionEvent = TReversionEvent::Next;
  RunningYieldsBasis = TRunningYieldsBasis::Gross;
}

}  // namespace brantor
