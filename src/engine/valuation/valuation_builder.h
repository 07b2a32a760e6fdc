#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VCapitalIncome;
class VIncomeFlowList;
class VValuation;
struct VModelOptions;

// Values one kind of investment into a VValuation. The valuation dialog also asks a builder for
// its incomes alone when it works the yields out afresh for a gross value the user typed.
class VValuationBuilder {
 public:
  VValuationBuilder() = default;
  virtual ~VValuationBuilder() = default;
  VValuationBuilder(const VValuationBuilder&) = delete;
  VValuationBuilder& operator=(const VValuationBuilder&) = delete;

  // Adds the investment's income at date to income, set up by its capitalisation rules, all at
  // one rate when singleYield is set.
  virtual void AddCapitalIncome(VCapitalIncome& income, bool singleYield,
                                const VModelOptions& options, TDateTime date) = 0;
  // Adds the investment's income flows at date, as running yields are made from them.
  virtual void AddIncomeFlows(VIncomeFlowList& flows, const VModelOptions& options,
                              TDateTime date) = 0;
  // Fills valuation completely; false when the date is not valid or the run was cancelled.
  virtual bool Calculate(VValuation& valuation, const VModelOptions& options, TDateTime date) = 0;
};

}  // namespace brantor
