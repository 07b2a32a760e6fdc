#pragma once

#include "core/runtime/date_time.h"
#include "core/runtime/working.h"

namespace brantor {

class VIncomeFlowList;
class VProperty;
class VPropertyIncome;
struct VModelOptions;
struct VTotals;

// Builds the income flows of one property: one per included unit and, ahead of them, one per
// leasehold tenure whose head rent is valued as a capital deduction.
class VPropertyValuation {
 public:
  // working says whether the flows are named and the units' capital flows keep the lines of their
  // head rents and costs.
  explicit VPropertyValuation(const VModelOptions& options, TWorking working = TWorking::Written)
      : Options(options), Working(working) {}

  // The flows to capitalise at date, each set up by its capitalisation rules. With
  // singleYieldIncome, each flow is also copied there before its rules and set up for a single
  // yield, as a second build with singleYield would make it. With yieldFlows, the flows
  // BuildYieldFlows would make are built there too, each unit's profile calculated once for both.
  void BuildCapitalFlows(VProperty& property, VPropertyIncome& income, bool singleYield,
                         TDateTime date, VPropertyIncome* singleYieldIncome = nullptr,
                         VIncomeFlowList* yieldFlows = nullptr) const;
  // The units' flows at date as running yields read them: no rules, no lines of head rents
  // or costs.
  void BuildYieldFlows(VProperty& property, VIncomeFlowList& flows, TDateTime date) const;

  const VModelOptions& Options;
  const TWorking Working;
  // Every included unit's profile is calculated at the date valued, as VProperty::CalcTotals
  // leaves them: BuildCapitalFlows does not build an automatic one again.
  bool ProfilesCalculated = false;
};

// The same at the exit of a cash flow that starts on startDate, for its sale value at exitDate:
// the units' rents grown by their growth assumptions and capitalised at their exit rates.
class VPropertyExitValuation {
 public:
  // As the property valuation's.
  explicit VPropertyExitValuation(const VModelOptions& options,
                                  TWorking working = TWorking::Written)
      : Options(options), Working(working) {}

  // With singleYieldIncome as in BuildCapitalFlows; with yieldFlows, the flows
  // BuildExitYieldFlows would make, each unit projected once for both.
  void BuildExitCapitalFlows(VProperty& property, VPropertyIncome& income, bool singleYield,
                             TDateTime startDate, TDateTime exitDate,
                             VPropertyIncome* singleYieldIncome = nullptr,
                             VIncomeFlowList* yieldFlows = nullptr) const;
  void BuildExitYieldFlows(VProperty& property, VIncomeFlowList& flows, TDateTime startDate,
                           TDateTime exitDate) const;
  // The figures a report of the sale shows beside its value, of the share held: the included
  // units, those vacant at exitDate, their area, and their rental values grown to exitDate as
  // the sale is valued on them. The rents and terms are left at 0.
  static VTotals ExitTotals(const VProperty& property, TDateTime startDate, TDateTime exitDate);

  const VModelOptions& Options;
  const TWorking Working;
};

}  // namespace brantor
