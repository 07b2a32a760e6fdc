#pragma once

#include <memory>

#include "core/runtime/date_time.h"
#include "engine/income/income_flow_list.h"
#include "engine/valuation/valuation_builder.h"

namespace brantor {

class VDCF;
class VProperty;

// Values a property at a date: its units' and capital head rents' incomes at their own rates
// (or its single yield), less its capital and purchaser's costs, for the share of it held, with
// the yields that value implies.
class VPropertyValuationBuilder : public VValuationBuilder {
 public:
  // A property is valued in one short step, with no progress to show.
  explicit VPropertyValuationBuilder(VProperty& property, TWorking working = TWorking::Written)
      : VValuationBuilder(working), Property(property) {}

  void AddCapitalIncome(VCapitalIncome& income, bool singleYield, const VModelOptions& options,
                        TDateTime date) override;
  // AddCapitalIncome into income and, as with singleYield set, into singleYieldIncome, the
  // flows built once for both.
  void AddCapitalIncomes(VCapitalIncome& income, bool singleYield,
                         VCapitalIncome& singleYieldIncome, const VModelOptions& options,
                         TDateTime date);
  // Running-yield incomes scaled to the share held: those Calculate built with the capital
  // flows, else built afresh.
  void AddIncomeTotals(VTotalIncomeFlow& totals, const VCurrency& currency,
                       const VModelOptions& options, TDateTime date) override;
  // False, leaving valuation as it was, for a date that is not set.
  bool Calculate(VValuation& valuation, const VModelOptions& options, TDateTime date) override;

  VProperty& Property;

 private:
  // Calculate, with figures beyond what money holds raising EVMoneyRangeError.
  bool Value(VValuation& valuation, const VModelOptions& options, TDateTime date);

  // The running-yield flows Calculate builds beside the capital flows, each unit's profile
  // calculated once for both, for the yields it solves next; null outside Calculate.
  std::unique_ptr<VIncomeFlowList> yieldFlows_;
};

// Values a property at the exit of its cash flow, for its sale: incomes grown from the start of
// the cash flow to the exit date and capitalised at the exit rates, less the sale's costs. No
// single yield, no capital costs.
class VPropertyExitValuationBuilder : public VValuationBuilder {
 public:
  VPropertyExitValuationBuilder(const VDCF& dcf, VProperty& property,
                                TWorking working = TWorking::Written)
      : VValuationBuilder(working), DCF(dcf), Property(property) {}

  void AddCapitalIncome(VCapitalIncome& income, bool singleYield, const VModelOptions& options,
                        TDateTime date) override;
  // As the property valuation's.
  void AddCapitalIncomes(VCapitalIncome& income, bool singleYield,
                         VCapitalIncome& singleYieldIncome, const VModelOptions& options,
                         TDateTime date);
  // As the property valuation's.
  void AddIncomeTotals(VTotalIncomeFlow& totals, const VCurrency& currency,
                       const VModelOptions& options, TDateTime date) override;
  // date is the exit date.
  bool Calculate(VValuation& valuation, const VModelOptions& options, TDateTime date) override;

  const VDCF& DCF;
  VProperty& Property;

 private:
  // As the property valuation's.
  bool Value(VValuation& valuation, const VModelOptions& options, TDateTime date);

  // As the property valuation's, each unit projected to the exit once for both.
  std::unique_ptr<VIncomeFlowList> yieldFlows_;
};

}  // namespace brantor
