#pragma once

#include "core/model/investment/investment_results.h"
#include "core/model/investment/totals.h"
#include "core/model/transactions/capital_costs.h"
#include "core/model/transactions/transaction_cost.h"
#include "core/runtime/date_time.h"
#include "engine/income/capital_income.h"
#include "engine/valuation/running_yields.h"

namespace brantor {

class VCurrency;
class VIncomeFlowList;
class VInvestment;
class VProgress;
class VTotalIncomeFlow;
struct VValuationSettings;

// What valuing an investment at a date found: the gross capital value and what remains of it
// after the purchaser's costs, the capital costs and the seller's cost, the say value, the
// yields, and the capital incomes they were worked out from.
class VValuation : public VCustomValuation {
 public:
  VValuation() = default;
  VValuation(const VValuation&) = delete;
  VValuation& operator=(const VValuation&) = delete;

  // Empties the running yields, the costs and the capital incomes; values and yields stay.
  void Clear() override;
  // Everything the valuation dialog edits: the running yields, the costs, the values, the
  // yields, the VAT and Locked. The capital incomes stay as they are.
  void Assign(const VValuation& source);
  // Everything of source, its capital incomes too, which source is left with this one's.
  void TakeResults(VValuation& source);

  // A copy of costs, with the VAT rate given in percent.
  void SetPurchaseCosts(const VTransactionCost& costs, bool vatElected, double vatRatePercent);
  // The VAT charged on the purchaser's costs, a fraction: none when the VAT is elected.
  double GetVATRate() const;

  // The purchaser's costs taken before the capital costs are deducted.
  double GrossToNet(double gross);
  double NetToGross(double net);
  // The purchaser's costs taken on the value after the capital costs.
  double GrossToNetAfter(double gross);
  double NetToGrossAfter(double net);

  // Each sets one value and derives the others from it; NetSay follows unless Locked.
  void SetGross(const VValuationSettings& settings, double value);
  void SetNet(const VValuationSettings& settings, double value);
  void SetNetNet(const VValuationSettings& settings, double value);

  // NetNet rounded by the installation's rounding rules.
  double GetSayValue() const;
  // The value the running yields are a percentage of.
  double GetBasisValue(const VValuationSettings& settings) const;

  // Running yields from the flows on the basis value, repeats removed, with the initial and
  // reversionary yield.
  void CalcRunningYields(const VIncomeFlowList& flows, const VValuationSettings& settings,
                         const VCurrency& currency, VProgress& progress);
  // As above, from the flows' closed totals.
  void CalcRunningYields(const VTotalIncomeFlow& totals, const VValuationSettings& settings);
  // The single rates at which EquivalentYieldIncome is worth value, received annually in
  // arrears and, in TrueEquivalentYieldIncome, which becomes its copy, quarterly in advance.
  // Each income is left capitalised at its yield, with the lines of that capitalisation unless
  // working skips them.
  void CalcEquivalentYields(const VCurrency& currency, TDateTime date, double value,
                            VProgress& progress, TWorking working = TWorking::Written);
  // Values EquivalentYieldIncome, as CalcEquivalentYields left it, at rate (percent) and sets
  // the gross value to it: the equivalent yield of that value is rate. The income at the
  // valuation's own rates is not the one: an initial yield keeps its current rent in perpetuity
  // there, while the equivalent yield may see it reviewed.
  void CalculateAtRate(const VCurrency& currency, const VValuationSettings& settings,
                       TDateTime date, double rate);
  // As CalculateAtRate, with TrueEquivalentYieldIncome, received quarterly in advance.
  void CalculateAtTrueRate(const VCurrency& currency, const VValuationSettings& settings,
                           TDateTime date, double rate);
  // The user typed item's yield: the value on the basis is set so that item's income gives it.
  // A yield of 0 is filled in from the basis value instead, and stays 0 without one. An item
  // without income gives no value at any yield: false, its yield filled in as for 0 and the
  // values left as they were.
  bool SetFromYield(VRunningYield& item, const VValuationSettings& settings);

  VRunningYields RunningYields;
  VCapitalCosts CapitalCosts;  // the total is negative for costs
  VTransactionCost PurchaseCosts;
  VCapitalIncome Income;  // at the valuation's own rates
  VCapitalIncome EquivalentYieldIncome;
  VCapitalIncome TrueEquivalentYieldIncome;
  double VATRate = 0;  // a fraction
  bool VATElected = false;
  double Gross = 0;
  double Net = 0;
  double NetNet = 0;
  double NetSay = 0;
  double InitialYield = 0;  // percent, as are the other yields
  double ReversionaryYield = 0;
  double EquivalentYield = 0;
  double TrueEquivalentYield = 0;
  bool Locked = false;  // NetSay was typed by the user and is kept
  // Of a sale at an exit, as the exit builders work them out: the investment keeps only the
  // totals at its own date.
  VTotals ExitTotals;

 private:
  // Net from gross, and gross from net, where the settings take the purchaser's costs.
  double NetOf(const VValuationSettings& settings, double gross);
  double GrossOf(const VValuationSettings& settings, double net);
  // NetNet and the say value once Net is known.
  void DeductSellersCost();
  void SetSayValue();
  // The gross value income is worth at rate.
  void SetGrossAt(VCapitalIncome& income, const VCurrency& currency,
                  const VValuationSettings& settings, TDateTime date, double rate);
};

// The investment's valuation, made empty on first use.
VValuation& GetValuation(VInvestment& investment);

}  // namespace brantor
