/*
 * Values a portfolio now or at the exit of its cash flow by having a property builder add each
 * included property's flows to one capital income in the portfolio's currency. Calculate wraps
 * Value, which fills a local result and hands it to the caller's valuation only at the end. The
 * steps run in a fixed order, income, value, costs, prices and then yields, because each later one
 * is given what the earlier ones left in the result. The present valuation capitalises property by
 * property, while the exit valuation gathers all flows first and capitalises them in one call.
 */
#include "engine/valuation/portfolio_valuation_builder.h"

#include <string>

#include "core/currencies/currency_converter.h"
#include "core/model/container/data.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/figures_in_range.h"
#include "core/model/investment/totals_combining.h"
#include "core/options/options.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/income/capital_income.h"
#include "engine/valuation/property_valuation.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {

namespace {

// Unit flows name their property while a portfolio gathers them, and only then.
class PortfolioCalculationScope {
 public:
  // Takes the global setting by reference and remembers its value before switching it on.
  PortfolioCalculationScope()
      : flag_(VOptions::Instance().RuntimeSettings.PortfolioCalculation), saved_(flag_) {
    flag_ = true;
  }
  // Puts back the remembered value rather than false, so a scope opened inside another leaves the
  // outer one's setting on.
  ~PortfolioCalculationScope() { flag_ = saved_; }
  // A copy would restore the setting a second time, when the copy died.
  PortfolioCalculationScope(const PortfolioCalculationScope&) = delete;
  PortfolioCalculationScope& operator=(const PortfolioCalculationScope&) = delete;

 private:
  // Must stay declared before saved_: members are initialised in declaration order, and saved_ is
  // read from this one.
  bool& flag_;
  bool saved_;
};

// Starts a progress run that is finished however the calculation ends.
class ProgressRun {
 public:
  ProgressRun(VProgress& progress, int max, const std::string& caption) : progress_(progress) {
    progress_.SetMax(max);
    progress_.Start();
    progress_.SetCaption(caption);
  }
  ~ProgressRun() { progress_.Finish(); }
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

 private:
  VProgress& progress_;
};

// Whatever portfolio is valued, the model's own settings apply.
const VValuationSettings& ModelSettings() {
  return VData::Instance().Model.Portfolio.ValuationSettings;
}

int PropertyCount(VCustomPortfolio& portfolio) {
  return portfolio.GetProperties().GetCount();
}

// A run fills a fresh valuation, kept only when it completes; a say value the user fixed stays.
void StartResult(VValuation& result, const VValuation& valuation) {
  // Both Value methods call this before SetPrices, so the prices are worked out with the user's
  // lock and say value already in place.
  result.Locked = valuation.Locked;
  result.NetSay = valuation.NetSay;
}

// Runs action on each included property in turn under a portfolio calculation, a step for each
// property, included or not, until a cancel is asked for.
template <typename Action>
void ForEachIncludedProperty(VCustomPortfolio& portfolio, VProgress& progress, Action action) {
  const PortfolioCalculationScope scope;
  for (VProperty* property : portfolio.GetProperties().Items()) {
    if (property->Include) {
      progress.SetMessage("Calculating " + property->Name + "...");
      action(*property);
    }
    // Outside the Include test because the exit run's maximum counts every property: with five
    // properties, two of them excluded, the loop still takes five steps.
    progress.Step();
    // The loop ends early without telling its caller, which has to test Cancelled itself before it
    // relies on the flows gathered so far.
    if (progress.Cancelled()) break;
  }
}

// The one place where the caller's valuation is written to. The test comes first so that a cancel
// during the yields, the last step, still discards the result.
bool Complete(VValuation& valuation, VValuation& result, VProgress& progress) {
  if (progress.Cancelled()) return false;
  valuation.TakeResults(result);
  return true;
}

}  // namespace

void VPortfolioValuationBuilder::AddCapitalIncome(VCapitalIncome& income, bool singleYield,
                                                  const VModelOptions& options, TDateTime date) {
  // Held for the whole loop, because the flows take their names while the property builders run.
  const PortfolioCalculationScope scope;
  for (VProperty* property : Portfolio.IncludedProperties()) {
    VPropertyValuationBuilder(*property, Working)
        .AddCapitalIncome(income, singleYield, options, date);
  }
}

double VPortfolioValuationBuilder::AddCapitalisedIncomes(VValuation& result,
                                                         const VCurrency& currency,
                                                         const VModelOptions& options,
                                                         TDateTime date) {
  const PortfolioCalculationScope scope;
  VCapitalIncome& income = result.Income;
  // Each property is valued as soon as its flows are built, while they are at hand: a large
  // portfolio's flows are not all walked again.
  for (VProperty* property : Portfolio.IncludedProperties()) {
    VPropertyValuationBuilder(*property, Working)
        .AddCapitalIncomes(income, Portfolio.UseSingleYield, result.EquivalentYieldIncome, options,
                           date);
    // The property just added is the last item of the income. Its rates have to be replaced before
    // CapitaliseLast values it.
    if (Portfolio.UseSingleYield)
      income.GetItem(income.GetCount() - 1).Flows.SetRates(Portfolio.SingleYield.Value);
    // The income's Value is a running sum, so the difference across CapitaliseLast is this
    // property's part: 5,000,000 before and 7,000,000 after make it 2,000,000.
    const double before = income.Value;
    income.CapitaliseLast(currency, date, 0, Working);
    // A property worth more than money holds is told by its name, the sum by the portfolio's.
    WorkOutFiguresOf(*property, [&] { RequireMoney({income.Value - before}); });
  }
  return income.Value;
}

void VPortfolioValuationBuilder::AddIncomeTotals(VTotalIncomeFlow& totals,
                                                 const VCurrency& currency,
                                                 const VModelOptions& options, TDateTime date) {
  for (VProperty* property : Portfolio.IncludedProperties()) {
    VPropertyValuationBuilder(*property, Working).AddIncomeTotals(totals, currency, options, date);
  }
}

bool VPortfolioValuationBuilder::Calculate(VValuation& valuation, const VModelOptions& options,
                                           TDateTime date) {
  return WorkOutFiguresOf(Portfolio, [&] { return Value(valuation, options, date); });
}

// False means that no valuation was made, either because the date was not positive or because the
// run was cancelled.
bool VPortfolioValuationBuilder::Value(VValuation& valuation, const VModelOptions& options,
                                       TDateTime date) {
  // Tested ahead of everything else, so a date of zero starts no progress run and calculates no
  // totals.
  if (!(date > 0)) return false;
  const VValuationSettings& settings = ModelSettings();
  const VCurrencyConverter& scenario = Portfolio.RequireCurrencyConverter();
  const VCurrency currency(Portfolio.CurrencyCode, &scenario);
  // Needs its name: an unnamed object would be destroyed at the end of this statement and finish
  // the progress at once.
  const ProgressRun run(Progress, 3 * PropertyCount(Portfolio) + 2,
                        "Calculating Portfolio Valuation");
  Portfolio.CalcTotals(currency, date, options);

  VValuation result;
  StartResult(result, valuation);
  const double value = AddCapitalisedIncomes(result, currency, options, date);
  if (Progress.Cancelled()) return false;

  // Costs take a second pass over the properties. Each set is worked out in the property's own
  // currency, then cut to the share held, named and converted, and only then merged.
  for (VProperty* property : Portfolio.IncludedProperties()) {
    VCapitalCosts costs;
    costs.Calculate(property->Costs, *property->CreateUnitIterator(), date);
    // The share is a percentage and Scale takes a factor, so a share of 25 scales the costs by
    // 0.25.
    if (property->EquityShare != 100) costs.Scale(property->EquityShare / 100);
    // Named before the merge, since afterwards costs of several properties stand in one set. A
    // property without a name goes by its Ref.
    costs.NameProperty(property->Name.empty() ? property->Ref : property->Name);
    // Converted before the merge, so that what the result gathers is in the portfolio's currency.
    costs.ConvertCurrency(property->CurrencyCode, Portfolio.CurrencyCode, scenario);
    result.CapitalCosts.TakeCosts(costs);
    Progress.Step();
    if (Progress.Cancelled()) return false;
  }
  // Set ahead of SetPrices, which then works on a result that already holds both the capital and
  // the purchase costs.
  result.SetPurchaseCosts(Portfolio.Purchase.Costs, Portfolio.VATElected, Portfolio.VATRate);
  Progress.Step();
  SetPrices(result, settings, value);
  Progress.Step();
  // The yields come last because they are solved from the value and the finished result. Progress
  // is passed in, and Complete picks up a cancel made meanwhile.
  if (WithYields) SolveYields(result, settings, currency, options, date, value, Progress);
  return Complete(valuation, result, Progress);
}

// After a cancel the income holds only the properties reached before it.
void VPortfolioExitValuationBuilder::AddCapitalIncome(VCapitalIncome& income, bool singleYield,
                                                      const VModelOptions& options,
                                                      TDateTime date) {
  ForEachIncludedProperty(Portfolio, Progress, [&](VProperty& property) {
    VPropertyExitValuationBuilder(DCF, property, Working)
        .AddCapitalIncome(income, singleYield, options, date);
  });
}

void VPortfolioExitValuationBuilder::AddCapitalIncomes(VCapitalIncome& income,
                                                       VCapitalIncome& singleYieldIncome,
                                                       const VModelOptions& options,
                                                       TDateTime date) {
  ForEachIncludedProperty(Portfolio, Progress, [&](VProperty& property) {
    // The false keeps income at the properties' own rates; the single-yield flows go to the second
    // income from the same build.
    VPropertyExitValuationBuilder(DCF, property, Working)
        .AddCapitalIncomes(income, false, singleYieldIncome, options, date);
  });
}

void VPortfolioExitValuationBuilder::AddIncomeTotals(VTotalIncomeFlow& totals,
                                                     const VCurrency& currency,
                                                     const VModelOptions& options, TDateTime date) {
  for (VProperty* property : Portfolio.IncludedProperties()) {
    VPropertyExitValuationBuilder(DCF, *property, Working)
        .AddIncomeTotals(totals, currency, options, date);
  }
}

bool VPortfolioExitValuationBuilder::Calculate(VValuation& valuation, const VModelOptions& options,
                                               TDateTime date) {
  return WorkOutFiguresOf(Portfolio, [&] { return Value(valuation, options, date); });
}

bool VPortfolioExitValuationBuilder::Value(VValuation& valuation, const VModelOptions& options,
                                           TDateTime date) {
  const VValuationSettings& settings = ModelSettings();
  const VCurrency currency(Portfolio.CurrencyCode, &Portfolio.RequireCurrencyConverter());
  const ProgressRun run(Progress, PropertyCount(Portfolio) + 2,
                        "Calculating Portfolio Exit Valuation");

  VValuation result;
  StartResult(result, valuation);
  AddCapitalIncomes(result.Income, result.EquivalentYieldIncome, options, date);
  const double value = result.Income.Capitalise(currency, date, 0, Working);
  // After a cancel the value covers only some of the properties, so it must not reach the prices.
  if (Progress.Cancelled()) return false;
  for (const VProperty* property : Portfolio.IncludedProperties()) {
    WorkOutFiguresOf(*property, [&] {
      // ExitTotals has already cut the figures to the share held, so no share is applied here. The
      // rental values are grown from the cash flow's start date to the exit date.
      AddPropertyTotals(result.ExitTotals, *property,
                        VPropertyExitValuation::ExitTotals(*property, DCF.Settings.StartDate, date),
                        currency, Portfolio.Dimensions);
    });
  }
  // The sale's costs go in through the same setter as purchase costs, with VAT switched off.
  result.SetPurchaseCosts(Portfolio.Sale.Costs, false, 0);
  SetPrices(result, settings, value);
  if (WithYields) SolveYields(result, settings, currency, options, date, value, Progress);
  return Complete(valuation, result, Progress);
}

}  // namespace brantor
