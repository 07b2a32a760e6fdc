#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/runtime/date_time.h"

namespace brantor {

class VCustomPortfolio;
class VDCF;
class VProperty;
class VRentalProfile;
class VUnit;
struct VModelOptions;

// What the investment or unit behind a DCF row is worth, and how a unit is let, at the date of a
// grid column, shown as reports through the program's report driver. Rows and columns are the
// engine grid's.
class TDCFRowValuations {
 public:
  // None is owned; the DCF is the one shown, valued under options.
  TDCFRowValuations(const VDCF& dcf, const VModelOptions& options) : dcf_(dcf), options_(options) {}

  // The value date of column: none for the caption columns and the first period column.
  TDateTime ColumnDate(int column) const;

  // Whether the row is a unit's rent or exit value row, which the unit's reports are of.
  bool HasUnit(int row) const { return UnitOf(row).first != nullptr; }
  // A unit's rent row, or its exit value row: the unit's valuation at its property's date.
  void UnitValuation(int row) const;
  // "Out of range." without a date.
  void UnitExitValuation(int row, int column) const;
  // The unit's letting from the DCF's start to its exit, grown; none for another row.
  std::unique_ptr<VRentalProfile> UnitExitRentalProfile(int row) const;
  // A transaction row's investment at its purchase date, when the purchase is priced from a
  // valuation; "Manual purchase price specified." otherwise.
  void Valuation(int row) const;
  // A transaction or projection row's investment sold at the column's date. Without one a
  // property says "Out of range.", a portfolio nothing.
  void ExitValuation(int row, int column) const;
  void ExitRunningYields(int row, int column) const;
  // The income behind the exit valuation's equivalent (or true equivalent) yield; "Out of
  // range." without a date.
  void ExitEquivalentYield(int row, int column, bool trueYield) const;

 private:
  // The unit of a rent or exit value row, with its property; nulls for any other row.
  std::pair<VUnit*, VProperty*> UnitOf(int row) const;

  const VDCF& dcf_;
  const VModelOptions& options_;
};

}  // namespace brantor
