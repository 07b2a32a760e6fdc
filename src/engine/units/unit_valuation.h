#pragma once

#include "core/runtime/date_time.h"
#include "engine/income/income_flow.h"
#include "engine/units/event_profile.h"
#include "engine/units/unit_income.h"

namespace brantor {

class VRateProfile;
class VRentalProfile;
class VUnit;
struct VModelOptions;

// Builds a unit's income flow, one layer per change of income after the date with its rent, head
// rent and costs: for capitalisation or for running yields, at the valuation date or at the exit
// of a cash flow. Each build works on the unit's rental profile or a prepared copy of it. The units
// one valuation builds share the property's totals that costs are apportioned by, summed once.
class VUnitValuation {
 public:
  // working says whether the capital flows' layers keep the lines of their head rents and costs.
  explicit VUnitValuation(const VModelOptions& options, TWorking working = TWorking::Written)
      : Options(options), Working(working) {}

  // The flow to capitalise at date: with implied growth under the shortcut DCF and indexation
  // where the unit applies it to valuations; the head rent is deducted unless the tenure values
  // it as a capital deduction of its own. With yieldFlow, the flow BuildYieldIncome would make,
  // without working, is built there too from the same calculation of the unit's profile.
  void BuildCapitalIncome(VUnit& unit, VIncomeFlow& flow, TDateTime date,
                          VIncomeFlow* yieldFlow = nullptr) const;
  // The flow of running yields at date: no implied growth; the head rent always deducted. The
  // yields read only totals, so a valuation skips the lines of head rents and costs.
  void BuildYieldIncome(VUnit& unit, VIncomeFlow& flow, TDateTime date,
                        TWorking working = TWorking::Written) const;
  // The flow to capitalise at exitDate: the profile at startDate projected past the lease to
  // exitDate and grown by growth, at the ERV grown likewise. profile is the caller's, overwritten;
  // the growth working goes to its rows' logs unless growthWorking skips it, as a scratch
  // profile nobody shows needs none. With yieldFlow, the flow BuildExitYieldIncome would make,
  // without working, is built there too from the same projection.
  void BuildExitCapitalIncome(VUnit& unit, VRentalProfile& profile, TDateTime startDate,
                              TDateTime exitDate, VIncomeFlow& flow, const VRateProfile& growth,
                              TWorking growthWorking = TWorking::Written,
                              VIncomeFlow* yieldFlow = nullptr) const;
  // The same for the running yields at exit: the head rent always deducted. Skipping the working
  // skips the profile's growth working too.
  void BuildExitYieldIncome(VUnit& unit, VRentalProfile& profile, TDateTime startDate,
                            TDateTime exitDate, VIncomeFlow& flow, const VRateProfile& growth,
                            TWorking working = TWorking::Written) const;

  // Under the shortcut DCF with a review still to come: the rental growth implied by the unit's
  // initial and equated yields, in percent, written into its cap profile as the third rate; 0
  // otherwise.
  static double ImplyGrowth(VUnit& unit, TDateTime date);
  // The unit's rental value grown by growth from startDate to exitDate: the rental value a sale
  // at exitDate is valued on.
  static double ExitERV(const VUnit& unit, const VRateProfile& growth, TDateTime startDate,
                        TDateTime exitDate);

  const VModelOptions& Options;
  const TWorking Working;
  // The unit's profile is calculated at the date BuildCapitalIncome values already. An automatic
  // profile is made from the unit alone and comes out the same each time, so it is not built
  // again; a profile of the user's is merged again, as before.
  bool ProfileCalculated = false;

 private:
  mutable VPropertyTotalsCache propertyTotals_;
  // The room of the last unit's events, handed on to the next unit's.
  mutable VEventProfile events_;

  // The exit profile at startDate projected to exitDate and grown; the ERV grown to exitDate.
  double PrepareExitProfile(VUnit& unit, VRentalProfile& profile, TDateTime startDate,
                            TDateTime exitDate, const VRateProfile& growth,
                            TWorking growthWorking) const;
  // The unit's profile as last calculated, to be valued at date: itself where it is valued as it
  // stands, which spares most units a copy of every row; else copy, its ERV rows grown by
  // impliedGrowth up to the next review and indexed where the unit indexes valuations.
  static const VRentalProfile& ValuedProfile(const VUnit& unit, TDateTime date,
                                             double impliedGrowth, VRentalProfile& copy);
  // The running-yield flow at date from the unit's profile as last calculated.
  void FillYieldFlow(VUnit& unit, VIncomeFlow& flow, TDateTime date, TWorking working) const;
  // Layers from date on with their rents, head rents when asked and costs, and net incomes.
  void FillFlow(VUnit& unit, const VRentalProfile& profile, VIncomeFlow& flow, TDateTime date,
                double erv, bool deductHeadRents, TWorking working) const;
};

}  // namespace brantor
