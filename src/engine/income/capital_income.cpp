/*
 * Owns the property incomes of a valuation and sums their capitalised values in one currency.
 * Value is either set outright by Capitalise or built up item by item by CapitaliseItem. SolveRate
 * looks for the rate that gives a wanted value and then capitalises once more at the last rate
 * tried.
 */
#include "engine/income/capital_income.h"

#include <utility>

#include "core/currencies/currency_converter.h"
#include "core/runtime/list_index.h"
#include "core/runtime/progress.h"
#include "engine/income/rate_solve.h"

namespace brantor {

VPropertyIncome& VCapitalIncome::Add(std::unique_ptr<VPropertyIncome> income) {
  items_.push_back(std::move(income));
  // Each income has its own allocation, so this reference holds while others are added; Clear ends
  // it.
  return *items_.back();
}

VPropertyIncome& VCapitalIncome::GetItem(int index) {
  CheckListIndex(index, GetCount());
  return *items_[static_cast<std::size_t>(index)];
}

const VPropertyIncome& VCapitalIncome::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return *items_[static_cast<std::size_t>(index)];
}

void VCapitalIncome::Clear() {
  items_.clear();
  Value = 0;
  CurrencyCode.clear();
}

void VCapitalIncome::Swap(VCapitalIncome& other) noexcept {
  items_.swap(other.items_);
  std::swap(Value, other.Value);
  CurrencyCode.swap(other.CurrencyCode);
}

VPropertyIncome& VCapitalIncome::AddCopy(const VPropertyIncome& source) {
  auto copy = std::make_unique<VPropertyIncome>(source.Options, source.CurrencyCode, source.Share);
  copy->Flows.CopyFrom(source.Flows);
  return Add(std::move(copy));
}

// Each income is converted before it is added, so different currencies can stand side by side. An
// empty list gives 0 and still takes the currency's code.
double VCapitalIncome::Capitalise(const VCurrency& currency, TDateTime date, double ratePercent,
                                  TWorking working) {
  double sum = 0;
  for (const auto& item : items_) {
    sum += currency.Convert(item->CurrencyCode, item->Capitalise(date, ratePercent, working));
  }
  Value = sum;
  CurrencyCode = currency.Code;
  return sum;
}

void VCapitalIncome::CapitaliseItem(int index, const VCurrency& currency, TDateTime date,
                                    double ratePercent, TWorking working) {
  VPropertyIncome& item = GetItem(index);
  // Adds to what Value already holds: incomes worth 100 and 50 take it from 0 to 100 and then 150,
  // and a second pass without a reset would count them twice. Earlier amounts are not converted
  // again, so the calls of one sum must share a currency.
  Value += currency.Convert(item.CurrencyCode, item.Capitalise(date, ratePercent, working));
  CurrencyCode = currency.Code;
}

void VCapitalIncome::CapitaliseLast(const VCurrency& currency, TDateTime date, double ratePercent,
                                    TWorking working) {
  // An empty list gives the index -1, which goes to the index check in GetItem.
  CapitaliseItem(GetCount() - 1, currency, date, ratePercent, working);
}

void VCapitalIncome::SetRates(double ratePercent) {
  for (const auto& item : items_) item->Flows.SetRates(ratePercent);
}

void VCapitalIncome::SetTiming(TYPMethod method) {
  for (const auto& item : items_) item->Flows.SetTiming(method);
}

// Solving also changes the stored result: unless the last rate tried is 0, Value and CurrencyCode
// end as that rate gives them, and Value need not equal the target exactly.
double VCapitalIncome::SolveRate(const VCurrency& currency, VProgress& progress, TDateTime date,
                                 double value) {
  VRateSolve solve(value);
  // Run is handed only the progress, so the incomes have to be laid out beforehand, here at the
  // solver's first rate.
  solve.Layout().Build(*this, currency, date, solve.FirstRate());
  const double rate = solve.Run(progress);
  // The working of the last trial alone is written out: the layers now hold its rate, which is
  // the answer when there is one.
  if (solve.LastRate() != 0) Capitalise(currency, date, solve.LastRate());
  return rate;
}

}  // namespace brantor
