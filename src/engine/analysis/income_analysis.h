#pragma once

#include <memory>

#include "core/currencies/currency_converter.h"
#include "engine/analysis/age_profile.h"
#include "engine/analysis/analysis_data.h"
#include "engine/analysis/summary_data.h"

namespace brantor {

class VProperty;
class VPropertyUnitIterator;
struct VModelOptions;

// The security and shape of a property's income: its indicators, the age profiles of its lease
// expiries ignoring breaks and at breaks, and its summary by capitalisation profile.
class VIncomeAnalysis {
 public:
  VIncomeAnalysis(VProperty& property, const VModelOptions& options);
  ~VIncomeAnalysis();
  VIncomeAnalysis(const VIncomeAnalysis&) = delete;
  VIncomeAnalysis& operator=(const VIncomeAnalysis&) = delete;

  // Reads the property's totals and valuation as its last valuation left them: value it first.
  void Calculate();

  const VModelOptions& Options;
  VProperty& Property;
  // The property's included units, for the age profiles to walk.
  const std::unique_ptr<VPropertyUnitIterator> Iterator;
  const VCurrency Currency;  // the property's own
  VAnalysisData Indicators;
  VAgeProfile ExpiryProfile;  // ignoring breaks
  VAgeProfile BreakProfile;   // at breaks
  VSummaryData Summary;
};

}  // namespace brantor
