/*
 * Values a property today or at the exit of its cash flow by building its capital flows,
 * capitalising them into a gross value and handing that to the valuation to derive prices and,
 * when wanted, yields. Calculate runs Value inside WorkOutFiguresOf; Value fills the valuation's
 * incomes and costs first, because the prices are worked out from both. The running-yield flows
 * made beside the capital flows wait in yieldFlows_ until AddIncomeTotals takes them or Value
 * ends. The exit builder follows the same path, but projects from the start date of the cash flow
 * and takes its costs from the sale.
 */
#include "engine/valuation/property_valuation_builder.h"

#include <memory>

#include "core/currencies/currency_converter.h"
#include "core/model/investment/figures_in_range.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/income/capital_income.h"
#include "engine/income/property_income.h"
#include "engine/income/total_income_flow.h"
#include "engine/tenures/update_tenure_schedules.h"
#include "engine/valuation/property_valuation.h"
#include "engine/valuation/valuation.h"

namespace brantor {

namespace {

// EquityShare is a percentage, the result a fraction: a share of 60 gives 0.6.
double ShareOf(const VProperty& property) {
  return property.EquityShare / 100;
}

// The comparison is exact, so a share of exactly 100 skips every scaling step and its figures are
// left unmultiplied.
bool IsPartShare(const VProperty& property) {
  return property.EquityShare != 100;
}

// The income list owns the new entry; the reference returned is for filling it with flows straight
// away. The share goes in as a fraction when the entry is made, so callers here don't scale the
// capital flows themselves.
VPropertyIncome& AddPropertyIncome(VCapitalIncome& income, const VProperty& property,
                                   const VModelOptions& options) {
  return income.Add(
      std::make_unique<VPropertyIncome>(options, property.CurrencyCode, ShareOf(property)));
}

// Running yields are read on the value of the share held, so the incomes are scaled to it.
void AddShareOf(const VProperty& property, VIncomeFlowList& own, VTotalIncomeFlow& totals,
                const VCurrency& currency) {
  // Scaling changes own in place, so it must happen once per set of flows and before they are
  // added to the totals.
  if (IsPartShare(property)) own.ScaleAmounts(ShareOf(property));
  totals.Add(own, currency);
}

// Fixed amounts follow the share held; percentages already do.
void ScaleTransactionCosts(VValuation& valuation, const VProperty& property) {
  if (!IsPartShare(property)) return;
  valuation.PurchaseCosts.PurchasersCosts.ScaleAmounts(ShareOf(property));
  valuation.PurchaseCosts.SellersCost.ScaleAmount(ShareOf(property));
}

// Where the income valued at a single yield goes, for the yields; null when they are not asked for.
VPropertyIncome* SingleYieldIncome(bool withYields, VValuation& valuation,
                                   const VProperty& property, const VModelOptions& options) {
  // The null pointer tells BuildCapitalFlows that there is no second income to fill, and no empty
  // entry is left in EquivalentYieldIncome.
  if (!withYields) return nullptr;
  return &AddPropertyIncome(valuation.EquivalentYieldIncome, property, options);
}

VCurrency CurrencyOf(const VProperty& property) {
  return VCurrency(property.CurrencyCode, property.GetCurrencyConverter());
}

}  // namespace

// Appends to income without clearing it, so a caller can gather several properties in one list.
void VPropertyValuationBuilder::AddCapitalIncome(VCapitalIncome& income, bool singleYield,
                                                 const VModelOptions& options, TDateTime date) {
  WorkOutFiguresOf(Property, [&] {
    VPropertyValuation(options, Working)
        .BuildCapitalFlows(Property, AddPropertyIncome(income, Property, options), singleYield,
                           date);
  });
}

// Each list gets its own entry for the property, and a single pass over the units fills both.
void VPropertyValuationBuilder::AddCapitalIncomes(VCapitalIncome& income, bool singleYield,
                                                  VCapitalIncome& singleYieldIncome,
                                                  const VModelOptions& options, TDateTime date) {
  WorkOutFiguresOf(Property, [&] {
    VPropertyValuation(options, Working)
        .BuildCapitalFlows(Property, AddPropertyIncome(income, Property, options), singleYield,
                           date, &AddPropertyIncome(singleYieldIncome, Property, options));
  });
}

void VPropertyValuationBuilder::AddIncomeTotals(VTotalIncomeFlow& totals, const VCurrency& currency,
                                                const VModelOptions& options, TDateTime date) {
  WorkOutFiguresOf(Property, [&] {
    // Moving the flows out leaves yieldFlows_ null. They are about to be scaled to the share, so a
    // second call must build new ones: at a share of 50, reusing them would count a quarter of the
    // income.
    std::unique_ptr<VIncomeFlowList> own = std::move(yieldFlows_);
    if (own == nullptr) {
      own = std::make_unique<VIncomeFlowList>();
      VPropertyValuation(options).BuildYieldFlows(Property, *own, date);
    }
    AddShareOf(Property, *own, totals, currency);
  });
}

bool VPropertyValuationBuilder::Calculate(VValuation& valuation, const VModelOptions& options,
                                          TDateTime date) {
  // An unset date is turned away before Value clears anything, which is what keeps the valuation
  // as it was.
  if (!(date > 0)) return false;
  return WorkOutFiguresOf(Property, [&] { return Value(valuation, options, date); });
}

bool VPropertyValuationBuilder::Value(VValuation& valuation, const VModelOptions& options,
                                      TDateTime date) {
  VSilentProgress silent;
  const VCurrency currency = CurrencyOf(Property);
  // The totals come first: the capital flows built below rely on the unit profiles that this call
  // calculates for the same date.
  Property.CalcTotals(date, options);
  UpdateTenureSchedules(Property, options, date);

  valuation.Income.Clear();
  valuation.EquivalentYieldIncome.Clear();
  // Created only when yields are wanted; otherwise the null passed on below means no running-yield
  // flows are built.
  yieldFlows_ = WithYields ? std::make_unique<VIncomeFlowList>() : nullptr;
  VPropertyValuation units(options, Working);
  // Holds only while CalcTotals above runs with this same date and these options. Move or drop
  // that call and the flag must go too.
  units.ProfilesCalculated = true;  // by CalcTotals, at date
  units.BuildCapitalFlows(
      Property, AddPropertyIncome(valuation.Income, Property, options), Property.UseSingleYield,
      date, SingleYieldIncome(WithYields, valuation, Property, options), yieldFlows_.get());
  // The single yield has to replace the layers' rates after the flows are built and before they
  // are capitalised, or the value would still rest on the earlier rates.
  if (Property.UseSingleYield) valuation.Income.SetRates(Property.SingleYield.Value);
  const double value = valuation.Income.Capitalise(currency, date, 0, Working);

  // Costs are settled before SetPrices, since net values are derived from the gross with the
  // totals held in CapitalCosts and PurchaseCosts.
  valuation.CapitalCosts.Calculate(Property.Costs, *Property.CreateUnitIterator(), date);
  valuation.SetPurchaseCosts(Property.Purchase.Costs, Property.VATElected, Property.VATRate);
  // Capital costs are calculated for the whole property, then cut to the share: 200 of costs at a
  // share of 60 count as 120.
  if (IsPartShare(Property)) valuation.CapitalCosts.Scale(ShareOf(Property));
  ScaleTransactionCosts(valuation, Property);

  const VValuationSettings& settings = Property.GetValuationSettings();
  SetPrices(valuation, settings, value);
  // Yields come last because they are percentages of the prices just set, and they use the flows
  // still held in yieldFlows_.
  if (WithYields) SolveYields(valuation, settings, currency, options, date, value, silent);
  // Drops flows that were not taken, so that a later AddIncomeTotals, perhaps for another date,
  // can't pick them up.
  yieldFlows_.reset();
  return true;
}

// Here date is the exit; the flows are projected to it from the start date of the cash flow.
void VPropertyExitValuationBuilder::AddCapitalIncome(VCapitalIncome& income, bool singleYield,
                                                     const VModelOptions& options, TDateTime date) {
  WorkOutFiguresOf(Property, [&] {
    VPropertyExitValuation(options, Working)
        .BuildExitCapitalFlows(Property, AddPropertyIncome(income, Property, options), singleYield,
                               DCF.Settings.StartDate, date);
  });
}

void VPropertyExitValuationBuilder::AddCapitalIncomes(VCapitalIncome& income, bool singleYield,
                                                      VCapitalIncome& singleYieldIncome,
                                                      const VModelOptions& options,
                                                      TDateTime date) {
  WorkOutFiguresOf(Property, [&] {
    VPropertyExitValuation(options, Working)
        .BuildExitCapitalFlows(Property, AddPropertyIncome(income, Property, options), singleYield,
                               DCF.Settings.StartDate, date,
                               &AddPropertyIncome(singleYieldIncome, Property, options));
  });
}

// Takes the flows Value left or projects new ones to the exit, then scales them to the share just
// as the property builder does.
void VPropertyExitValuationBuilder::AddIncomeTotals(VTotalIncomeFlow& totals,
                                                    const VCurrency& currency,
                                                    const VModelOptions& options, TDateTime date) {
  WorkOutFiguresOf(Property, [&] {
    std::unique_ptr<VIncomeFlowList> own = std::move(yieldFlows_);
    if (own == nullptr) {
      own = std::make_unique<VIncomeFlowList>();
      VPropertyExitValuation(options).BuildExitYieldFlows(Property, *own, DCF.Settings.StartDate,
                                                          date);
    }
    AddShareOf(Property, *own, totals, currency);
  });
}

bool VPropertyExitValuationBuilder::Calculate(VValuation& valuation, const VModelOptions& options,
                                              TDateTime date) {
  return WorkOutFiguresOf(Property, [&] { return Value(valuation, options, date); });
}

// Runs no CalcTotals and sets no ProfilesCalculated, unlike the property builder's Value: the exit
// flows are built from the cash flow's start date instead.
bool VPropertyExitValuationBuilder::Value(VValuation& valuation, const VModelOptions& options,
                                          TDateTime date) {
  VSilentProgress silent;
  const VCurrency currency = CurrencyOf(Property);
  valuation.Income.Clear();
  valuation.EquivalentYieldIncome.Clear();
  yieldFlows_ = WithYields ? std::make_unique<VIncomeFlowList>() : nullptr;
  // Single yield is passed as false whatever the property's own setting, so the exit rates always
  // apply to Income. EquivalentYieldIncome is still filled when yields are wanted.
  VPropertyExitValuation(options, Working)
      .BuildExitCapitalFlows(Property, AddPropertyIncome(valuation.Income, Property, options),
                             false, DCF.Settings.StartDate, date,
                             SingleYieldIncome(WithYields, valuation, Property, options),
                             yieldFlows_.get());
  const double value = valuation.Income.Capitalise(currency, date, 0, Working);
  // Kept on the valuation, because the property's own totals belong to its own date and must not
  // be overwritten with those of the exit.
  valuation.ExitTotals = VPropertyExitValuation::ExitTotals(Property, DCF.Settings.StartDate, date);
  // A sale bears no VAT on its costs.
  valuation.SetPurchaseCosts(Property.Sale.Costs, false, 0);
  ScaleTransactionCosts(valuation, Property);
  const VValuationSettings& settings = Property.GetValuationSettings();
  SetPrices(valuation, settings, value);
  if (WithYields) SolveYields(valuation, settings, currency, options, date, value, silent);
  yieldFlows_.reset();
  return true;
}

}  // namespace brantor
