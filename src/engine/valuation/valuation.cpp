/*
 * Holds the outcome of a valuation and keeps its prices consistent: setting the gross, net or
 * net-net value derives the others through the purchaser's costs, the capital costs and the
 * seller's cost, and then the say value. Yields are worked out from those prices, so prices and
 * costs must be in place first. The equivalent yields are solved on separate copies of the income,
 * one per payment timing, and these stay behind so that a typed yield can later be turned back
 * into a price.
 */
#include "engine/valuation/valuation.h"

#include "engine/income/rate_solve.h"

#include <cmath>
#include <memory>

#include "core/model/investment/investment.h"
#include "core/model/settings/valuation_settings.h"
#include "core/options/options.h"
#include "engine/income/rate_solve.h"
#include "engine/income/total_income_flow.h"

namespace brantor {

void VValuation::Clear() {
  RunningYields.Clear();
  CapitalCosts.Clear();
  PurchaseCosts.Clear();
  Income.Clear();
  EquivalentYieldIncome.Clear();
  TrueEquivalentYieldIncome.Clear();
}

// Neither the capital incomes nor ExitTotals are copied; TakeResults adds those.
void VValuation::Assign(const VValuation& source) {
  RunningYields.Assign(source.RunningYields);
  CapitalCosts.Assign(source.CapitalCosts);
  PurchaseCosts.Assign(source.PurchaseCosts);
  VATRate = source.VATRate;
  VATElected = source.VATElected;
  Gross = source.Gross;
  Net = source.Net;
  NetNet = source.NetNet;
  NetSay = source.NetSay;
  InitialYield = source.InitialYield;
  ReversionaryYield = source.ReversionaryYield;
  EquivalentYield = source.EquivalentYield;
  TrueEquivalentYield = source.TrueEquivalentYield;
  Locked = source.Locked;
}

// Swapping avoids copying the flows, but leaves source holding this valuation's former incomes, so
// source is no longer a matching set of results.
void VValuation::TakeResults(VValuation& source) {
  Assign(source);
  ExitTotals = source.ExitTotals;
  Income.Swap(source.Income);
  EquivalentYieldIncome.Swap(source.EquivalentYieldIncome);
  TrueEquivalentYieldIncome.Swap(source.TrueEquivalentYieldIncome);
}

void VValuation::SetPurchaseCosts(const VTransactionCost& costs, bool vatElected,
                                  double vatRatePercent) {
  PurchaseCosts.Assign(costs);
  // Percent becomes a fraction here: 20 is stored as 0.2, the form the cost calculations are
  // given.
  VATRate = vatRatePercent / 100;
  VATElected = vatElected;
}

double VValuation::GetVATRate() const {
  // A buyer who elected for VAT recovers it: the costs are counted without it.
  return VATElected ? 0 : VATRate;
}

// Capital costs have a negative total, so adding them deducts them. With a gross of 1000,
// purchaser's costs of 50 and capital costs of -100, the net is 850. The call also leaves the
// calculated costs in PurchaseCosts, which is why it isn't const.
double VValuation::GrossToNet(double gross) {
  VValueCosts& costs = PurchaseCosts.PurchasersCosts;
  costs.CalculateInclusive(gross, GetVATRate());
  return gross - costs.Total + CapitalCosts.Total;
}

double VValuation::GrossToNetAfter(double gross) {
  VValueCosts& costs = PurchaseCosts.PurchasersCosts;
  // The purchaser's costs are taken on what remains after the capital costs: for a gross of 1000
  // and capital costs of -100 they are worked out on 900.
  costs.CalculateInclusive(gross + CapitalCosts.Total, GetVATRate());
  return gross - costs.Total + CapitalCosts.Total;
}

double VValuation::NetToGross(double net) {
  VValueCosts& costs = PurchaseCosts.PurchasersCosts;
  // Subtracting the negative total adds the capital costs back, giving the price before them. A
  // net of 850 with capital costs of -100 puts the purchaser's costs on 950; if they are 50, the
  // gross is 1000 again.
  costs.Calculate(net - CapitalCosts.Total, GetVATRate());
  return net + costs.Total - CapitalCosts.Total;
}

double VValuation::NetToGrossAfter(double net) {
  VValueCosts& costs = PurchaseCosts.PurchasersCosts;
  // Here the net already is the value the costs are charged on, so the capital costs enter only
  // the final sum.
  costs.Calculate(net, GetVATRate());
  return net + costs.Total - CapitalCosts.Total;
}

double VValuation::NetOf(const VValuationSettings& settings, double gross) {
  return settings.PurchCostsPosition == TPurchCostsPosition::Before ? GrossToNet(gross)
                                                                    : GrossToNetAfter(gross);
}

double VValuation::GrossOf(const VValuationSettings& settings, double net) {
  return settings.PurchCostsPosition == TPurchCostsPosition::Before ? NetToGross(net)
                                                                    : NetToGrossAfter(net);
}

// Needs Net to be up to date, so SetGross and SetNet call it last.
void VValuation::DeductSellersCost() {
  // The seller's cost is a plain charge on the price: no VAT.
  PurchaseCosts.SellersCost.Calculate(Net, 0);
  NetNet = Net - PurchaseCosts.SellersCost.Calculated;
  SetSayValue();
}

void VValuation::SetSayValue() {
  if (!Locked) NetSay = GetSayValue();
}

void VValuation::SetGross(const VValuationSettings& settings, double value) {
  Gross = value;
  Net = NetOf(settings, value);
  DeductSellersCost();
}

void VValuation::SetNet(const VValuationSettings& settings, double value) {
  Net = value;
  Gross = GrossOf(settings, value);
  DeductSellersCost();
}

void VValuation::SetNetNet(const VValuationSettings& settings, double value) {
  NetNet = value;
  // The seller's cost is found from the net-net value, working upwards. DeductSellersCost is not
  // used here, as it would recalculate NetNet and could shift the value just set.
  Net = value + PurchaseCosts.SellersCost.CalculateFromNet(value);
  Gross = GrossOf(settings, Net);
  SetSayValue();
}

double VValuation::GetSayValue() const {
  return VOptions::Instance().RoundingRules->Round(NetNet);
}

// Any basis other than net or net say falls back to the gross value.
double VValuation::GetBasisValue(const VValuationSettings& settings) const {
  switch (settings.RunningYieldsBasis) {
    case TRunningYieldsBasis::Net:
      return Net;
    case TRunningYieldsBasis::NetSay:
      return NetSay;
    default:
      return Gross;
  }
}

void VValuation::CalcRunningYields(const VIncomeFlowList& flows, const VValuationSettings& settings,
                                   const VCurrency& currency, VProgress& progress) {
  VTotalIncomeFlow totals(progress);
  totals.Build(flows, currency);
  CalcRunningYields(totals, settings);
}

// Prices must be set before this, as the basis value is read from them. Repeats can go before the
// first and last yields are read, because each run keeps an entry with its yield.
void VValuation::CalcRunningYields(const VTotalIncomeFlow& totals,
                                   const VValuationSettings& settings) {
  RunningYields.Build(totals);
  RunningYields.CalcYields(GetBasisValue(settings));
  RunningYields.RemoveRepeats();
  InitialYield = RunningYields.GetInitialYield();
  ReversionaryYield = RunningYields.GetReversionaryYield();
}

void VValuation::CalcEquivalentYields(const VCurrency& currency, TDateTime date, double value,
                                      VProgress& progress, TWorking working) {
  VCapitalIncome& single = EquivalentYieldIncome;
  VCapitalIncome& quarterly = TrueEquivalentYieldIncome;
  VRateSolve singleSolve(value);
  VRateSolve quarterlySolve(value);
  // Both solves start from the single-yield income, built once. Each property is copied and
  // laid out for both while its flows are at hand, the copy taken before the layout readies
  // the original for the first trial.
  quarterly.Clear();
  for (int index = 0; index < single.GetCount(); ++index) {
    VPropertyIncome& property = single.GetItem(index);
    VPropertyIncome& copy = quarterly.AddCopy(property);
    // Only the copy changes timing, and it does so before being laid out, so that its solve sees
    // the quarterly payments while the original keeps its own timing.
    copy.Flows.SetTiming(TYPMethod::QuarterlyInAdvance);
    singleSolve.Layout().AddProperty(property, currency, date, singleSolve.FirstRate());
    quarterlySolve.Layout().AddProperty(copy, currency, date, quarterlySolve.FirstRate());
  }
  // Each solve runs only once every property is laid out, since one rate has to give the value of
  // the whole income.
  EquivalentYield = singleSolve.Run(progress);
  TrueEquivalentYield = quarterlySolve.Run(progress);
  // The working of each solve's last trial alone is written out, again property by property;
  // then the layers show the yield found rather than the last trial.
  single.Value = 0;
  // Both values start again from nothing, because the incomes are capitalised afresh one property
  // at a time.
  quarterly.Value = 0;
  for (int index = 0; index < single.GetCount(); ++index) {
    single.CapitaliseItem(index, currency, date, singleSolve.LastRate(), working);
    // Rates change only after the item is capitalised, so the written working belongs to the last
    // trial while the layers carry the solved yield.
    single.GetItem(index).Flows.SetRates(EquivalentYield);
    quarterly.CapitaliseItem(index, currency, date, quarterlySolve.LastRate(), working);
    quarterly.GetItem(index).Flows.SetRates(TrueEquivalentYield);
  }
}

// The rate, in percent, overwrites that of every layer in income before it is capitalised; the
// result becomes the gross value and the other prices follow from it.
void VValuation::SetGrossAt(VCapitalIncome& income, const VCurrency& currency,
                            const VValuationSettings& settings, TDateTime date, double rate) {
  income.SetRates(rate);
  SetGross(settings, income.Capitalise(currency, date, 0));
}

void VValuation::CalculateAtRate(const VCurrency& currency, const VValuationSettings& settings,
                                 TDateTime date, double rate) {
  SetGrossAt(EquivalentYieldIncome, currency, settings, date, rate);
}

void VValuation::CalculateAtTrueRate(const VCurrency& currency, const VValuationSettings& settings,
                                     TDateTime date, double rate) {
  SetGrossAt(TrueEquivalentYieldIncome, currency, settings, date, rate);
}

// Works from yield to price: a net income of 50 at a typed yield of 5 gives 50 / 0.05, a value of
// 1000. The basis in the settings decides which price that sets.
bool VValuation::SetFromYield(VRunningYield& item, const VValuationSettings& settings) {
  const bool hasIncome = item.NetIncome != 0;
  // With no income the quotient would be 0 at any yield and would wipe out the prices, so the
  // yield is calculated instead and the prices are left alone.
  if (item.Yield == 0 || !hasIncome) {
    // Without a basis value it stays 0.
    item.CalcYield(GetBasisValue(settings));
    return hasIncome;
  }
  const double value = item.NetIncome / (item.Yield / 100);
  // A yield too small to divide by leaves the valuation as it was.
  if (!std::isfinite(value)) return true;
  switch (settings.RunningYieldsBasis) {
    case TRunningYieldsBasis::Net:
      SetNet(settings, value);
      break;
    case TRunningYieldsBasis::NetSay:
      // The yield fixes the say value; the net-net value it is said for follows.
      SetNetNet(settings, value);
      // SetNetNet has just rounded the say value; the exact one replaces it so that the income
      // over NetSay gives the typed yield. A locked say value is kept.
      if (!Locked) NetSay = value;
      break;
    default:
      SetGross(settings, value);
      break;
  }
  return true;
}

// The investment owns the valuation, so the reference lasts only as long as it does. A stored
// valuation of another type makes the cast throw std::bad_cast.
VValuation& GetValuation(VInvestment& investment) {
  if (investment.Valuation == nullptr) investment.Valuation = std::make_unique<VValuation>();
  return dynamic_cast<VValuation&>(*investment.Valuation);
}

}  // namespace brantor
