#pragma once

#include "core/enums/enum_names.h"

namespace brantor {

// How a capitalisation valuation is done. The master portfolio holds one set; a property's own
// set is in force only while it overrides its portfolio's.
struct VValuationSettings {
  // Copies every field but OverrideParent.
  void Assign(const VValuationSettings& source);
  // Timing and nominal rates from the user's defaults, everything else cleared; OverrideParent
  // is left as it is.
  void SetDefaults();

  TYPMethod YPMethod = TYPMethod::AnnuallyInArrears;
  bool UseNominalRate = false;
  double SinkingFund = 0;  // percent
  double TaxRate = 0;      // percent
  bool Correction = false;
  bool DualRateOnExcess = false;
  TPurchCostsPosition PurchCostsPosition = TPurchCostsPosition::Before;
  THardcoreMethod HardcoreMethod = THardcoreMethod::SingleRate;
  TReversionEvent ReversionEvent = TReversionEvent::Next;
  TRunningYieldsBasis RunningYieldsBasis = TRunningYieldsBasis::Gross;
  bool OverrideParent = false;
};

}  // namespace brantor
