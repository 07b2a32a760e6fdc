/*
 * Holds a working copy of an investment's valuation and solves it again from whichever figure
 * changes: a yield, the date or the lock. Open comes first, as it fills the copy and the date the
 * other methods work on. A typed yield sets a new gross value, from which the remaining yields are
 * then solved. Changes stay in the copy until Store, except that ResetSingleYield alters the
 * investment at once.
 */
#include "dialogs/valuation/valuation_work.h"

#include "core/currencies/currency_converter.h"
#include "core/model/investment/investment.h"
#include "core/runtime/progress.h"
#include "engine/income/capital_income.h"
#include "engine/valuation/valuation_builder.h"

namespace brantor {

namespace {

VCurrency CurrencyOf(const VInvestment& investment) {
  return VCurrency(investment.CurrencyCode, investment.GetCurrencyConverter());
}

}  // namespace

TValuationWork::TValuationWork(VInvestment& investment, const VValuationSettings& settings,
                               VValuationBuilder& builder, const VModelOptions& options)
    : investment_(investment), settings_(settings), builder_(builder), options_(options) {}

// The calculation runs in the investment's stored valuation, so that one is renewed even if Store
// is never called. Date and the copy are set only on success.
bool TValuationWork::Open() {
  VValuation& stored = GetValuation(investment_);
  if (!builder_.Calculate(stored, options_, investment_.Date)) return false;
  Date = investment_.Date;
  Valuation.Assign(stored);
  return true;
}

void TValuationWork::Store(bool useSingleYield) {
  investment_.Date = Date;
  investment_.UseSingleYield = useSingleYield;
  investment_.SingleYield.Value = Valuation.EquivalentYield;
  GetValuation(investment_).Assign(Valuation);
}

void TValuationWork::Revalue() {
  builder_.Calculate(Valuation, options_, Date);
}

// Solves for the gross value already in the copy, so callers must settle that value first.
void TValuationWork::RefreshIncome() {
  VSilentProgress silent;
  builder_.CalcYields(Valuation, settings_, CurrencyOf(investment_), options_, Date,
                      Valuation.Gross, silent);
}

void TValuationWork::AtEquivalentYield(double yield) {
  Revalue();
  Valuation.CalculateAtRate(CurrencyOf(investment_), settings_, Date, yield);
  RefreshIncome();
  // The yields are solved again from the value, to the solve's tolerance: the one typed stays
  // the figure typed, which Store makes the single yield.
  Valuation.EquivalentYield = yield;
}

void TValuationWork::AtTrueEquivalentYield(double yield) {
  Revalue();
  Valuation.CalculateAtTrueRate(CurrencyOf(investment_), settings_, Date, yield);
  RefreshIncome();
  // Only the true yield is put back as typed; EquivalentYield keeps the solved figure, and that is
  // what Store passes on.
  Valuation.TrueEquivalentYield = yield;
}

// item refers to an entry inside Valuation, so its yield must be written before SetFromYield reads
// it.
bool TValuationWork::FromRunningYield(VRunningYield& item, double yield) {
  item.Yield = yield;
  if (!Valuation.SetFromYield(item, settings_)) return false;
  RefreshIncome();
  return true;
}

bool TValuationWork::AtInitialYield(double yield) {
  VRunningYields& yields = Valuation.RunningYields;
  return yields.GetCount() == 0 || FromRunningYield(yields.GetItem(0), yield);
}

// The last entry counts as the reversionary one; with a single entry it is also the initial one.
bool TValuationWork::AtReversionaryYield(double yield) {
  VRunningYields& yields = Valuation.RunningYields;
  return yields.GetCount() == 0 || FromRunningYield(yields.GetItem(yields.GetCount() - 1), yield);
}

bool TValuationWork::AtRunningYield(int index, double yield) {
  VRunningYields& yields = Valuation.RunningYields;
  // Nothing to do counts as success, leaving false for an entry that cannot be solved.
  if (yield == 0 || index < 0 || index >= yields.GetCount()) return true;
  return FromRunningYield(yields.GetItem(index), yield);
}

void TValuationWork::SetLocked(bool locked) {
  Valuation.Locked = locked;
  if (locked) return;
  // The gross value is set to itself so that the figures derived from it are worked out again, now
  // with the lock off.
  Valuation.SetGross(settings_, Valuation.Gross);
  RefreshIncome();
}

void TValuationWork::MoveDate(TDateTime date) {
  Date = date;
  // The yield is passed by value, so the revaluation can overwrite EquivalentYield without
  // changing the rate in use.
  RevalueAs(true, Valuation.EquivalentYield);
}

void TValuationWork::Recalculate(bool singleYield) {
  RevalueAs(singleYield, singleYield ? Valuation.EquivalentYield : investment_.SingleYield.Value);
}

void TValuationWork::RevalueAs(bool useSingleYield, double singleYield) {
  // Put back however the valuation ends, so a failure never leaves the investment changed.
  struct TRestore {
    VInvestment& investment;
    bool useSingleYield;
    double singleYield;
    ~TRestore() {
      investment.UseSingleYield = useSingleYield;
      investment.SingleYield.Value = singleYield;
    }
  } restore{investment_, investment_.UseSingleYield, investment_.SingleYield.Value};
  // restore has already copied the old values, so these lines must stay below it.
  investment_.UseSingleYield = useSingleYield;
  investment_.SingleYield.Value = singleYield;
  Revalue();
}

void TValuationWork::ResetSingleYield() {
  investment_.UseSingleYield = false;
  investment_.SingleYield.Value = 0;
  Revalue();
}

void TValuationWork::SolveEquivalentYields(VValuation& solved) const {
  VSilentProgress silent;
  // Cleared first, or income already in solved would be counted along with the new.
  solved.EquivalentYieldIncome.Clear();
  builder_.AddCapitalIncome(solved.EquivalentYieldIncome, true, options_, Date);
  solved.CalcEquivalentYields(CurrencyOf(investment_), Date, Valuation.Gross, silent);
}

}  // namespace brantor
