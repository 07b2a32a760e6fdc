#pragma once

#include <string>
#include <utility>

#include "core/runtime/date_time.h"
#include "engine/income/income_flow_list.h"

namespace brantor {

struct VModelOptions;

// The income flows of one property in its currency, valued for the share of it held.
class VPropertyIncome {
 public:
  VPropertyIncome(const VModelOptions& options, std::string currencyCode, double share)
      : Share(share), Options(options), CurrencyCode(std::move(currencyCode)) {}
  VPropertyIncome(const VPropertyIncome&) = delete;
  VPropertyIncome& operator=(const VPropertyIncome&) = delete;

  // The flows' capital value times the share; the flows keep their whole values.
  double Capitalise(TDateTime date, double ratePercent, TWorking working = TWorking::Written) {
    return Flows.Capitalise(Options, date, ratePercent, working) * Share;
  }

  VIncomeFlowList Flows;
  double Share;  // the fraction of the property held
  const VModelOptions& Options;
  std::string CurrencyCode;
};

}  // namespace brantor
