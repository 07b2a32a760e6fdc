#pragma once

#include "core/runtime/date_time.h"
#include "engine/valuation/valuation.h"

namespace brantor {

class VInvestment;
class VValuationBuilder;
struct VModelOptions;
struct VValuationSettings;

// The valuation the valuation dialog works on: a copy of the investment's own, re-solved as the
// user types a yield, a running yield or a date, and given back to the investment by Store. The
// investment's single-yield fields change only through Store, or at once when the user resets
// them.
class TValuationWork {
 public:
  // None is owned; all outlive the work.
  TValuationWork(VInvestment& investment, const VValuationSettings& settings,
                 VValuationBuilder& builder, const VModelOptions& options);

  // Values the investment into its own valuation at its date, then copies it; false, leaving the
  // copy empty, when that valuation fails.
  bool Open();
  // The investment's date, single-yield mode and valuation from the working ones; its single
  // yield becomes the working equivalent yield.
  void Store(bool useSingleYield);

  // The income capitalised at one rate, annually in arrears or quarterly in advance, becomes the
  // gross value.
  void AtEquivalentYield(double yield);
  void AtTrueEquivalentYield(double yield);
  // The value on the running-yield basis that gives the first or last entry that yield; ignored
  // without running yields. False, leaving the valuation as it was, when the entry has no
  // income: no value gives it a yield.
  bool AtInitialYield(double yield);
  bool AtReversionaryYield(double yield);
  // As above for the entry at index; a yield of 0 is ignored.
  bool AtRunningYield(int index, double yield);
  // Unlocking derives the say value from the net-net value again.
  void SetLocked(bool locked);
  void SetSay(double value) { Valuation.NetSay = value; }
  // A new date keeps the equivalent yield: the investment is valued at date as if at that single
  // yield, its own single-yield fields untouched.
  void MoveDate(TDateTime date);
  // Leaves the single-yield mode at once (the investment's fields, not the working copy's) and
  // values the investment again.
  void ResetSingleYield();
  // Values the investment again at the date: with singleYield every layer at the working
  // equivalent yield, else at its own rates; its own single-yield fields untouched.
  void Recalculate(bool singleYield);

  // The investment's income at the date with the yields at which it gives the gross value: the
  // detailed workings behind the equivalent yields.
  void SolveEquivalentYields(VValuation& solved) const;

  VInvestment& Investment() const { return investment_; }

  VValuation Valuation;
  TDateTime Date = kEmptyDate;

 private:
  // Values the investment again at the date, as its own fields say.
  void Revalue();
  // Revalue with the investment's single-yield fields as given for the while, put back
  // however the valuation ends.
  void RevalueAs(bool useSingleYield, double singleYield);
  // The yields and running yields again for the gross value now held.
  void RefreshIncome();
  bool FromRunningYield(VRunningYield& item, double yield);

  VInvestment& investment_;
  const VValuationSettings& settings_;
  VValuationBuilder& builder_;
  const VModelOptions& options_;
};

}  // namespace brantor
