#include "engine/income/capital_income.h"

#include <utility>

#include "core/currencies/currency_converter.h"
#include "core/runtime/bisect.h"
#include "core/runtime/list_index.h"
#include "core/runtime/progress.h"
#include "engine/income/flat_income.h"

namespace brantor {

namespace {

// The search brackets every rate a valuation may sensibly give, in percent, and finds the rate
// to 1e-8 percent whatever the size of the income.
constexpr int kSolveIterations = 50;
constexpr double kLowestRate = 0;
constexpr double kHighestRate = 1000;
constexpr double kRatePrecision = 1e-8;

}  // namespace

VPropertyIncome& VCapitalIncome::Add(std::unique_ptr<VPropertyIncome> income) {
  items_.push_back(std::move(income));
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

void VCapitalIncome::Assign(const VCapitalIncome& source) {
  if (&source == this) return;
  items_.clear();
  items_.reserve(source.items_.size());
  for (const auto& item : source.items_) {
    auto copy = std::make_unique<VPropertyIncome>(item->Options, item->CurrencyCode, item->Share);
    copy->Flows.CopyFrom(item->Flows);
    items_.push_back(std::move(copy));
  }
  Value = source.Value;
  CurrencyCode = source.CurrencyCode;
}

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

void VCapitalIncome::CapitaliseLast(const VCurrency& currency, TDateTime date, double ratePercent) {
  VPropertyIncome& last = *items_.back();
  Value += currency.Convert(last.CurrencyCode, last.Capitalise(date, ratePercent));
  CurrencyCode = currency.Code;
}

void VCapitalIncome::SetRates(double ratePercent) {
  for (const auto& item : items_) item->Flows.SetRates(ratePercent);
}

void VCapitalIncome::SetTiming(TYPMethod method) {
  for (const auto& item : items_) item->Flows.SetTiming(method);
}

double VCapitalIncome::SolveRate(const VCurrency& currency, VProgress& progress, TDateTime date,
                                 double value) {
  VBisect bisect;
  bisect.SetTolerance(0);
  bisect.SetPrecision(kRatePrecision);
  bisect.Start(kSolveIterations, value, kLowestRate, kHighestRate);
  // The trials value the flat layout rather than the incomes; the bracket never lets a trial
  // rate reach 0, which would mean each layer's own rates.
  VFlatIncome flat;
  double trialValue = 0;
  double trialRate = 0;
  for (int trial = 0; bisect.State() == VBisect::TState::Running; ++trial) {
    trialRate = bisect.GetMid();
    // Layers that differed only in their rates repeat each other once the first trial has given
    // them all one rate, and are merged from the second trial on, as a capitalisation merges
    // them.
    if (trial == 0) flat.Build(*this, currency, date, trialRate);
    if (trial == 1) flat.Remerge();
    trialValue = flat.Capitalise(trialRate);
    bisect.Step(trialValue);
    progress.Refresh();
  }
  // The working of the last trial alone is written out: the layers now hold its rate, which is
  // the answer when there is one.
  if (trialRate != 0) Capitalise(currency, date, trialRate);
  // An income worth nothing matches a value of nothing at every rate: that is no yield.
  const bool solved = bisect.State() == VBisect::TState::Converged && trialValue > 0;
  return solved ? bisect.GetMid() : 0;
}

}  // namespace brantor
