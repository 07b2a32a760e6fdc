/*
 * Turns a grid row and column into a valuation or a projected letting, and passes valuations to
 * the report driver. The row is first resolved to a unit by UnitOf, or to a property or portfolio
 * by ProjectionOf, TransactionOf or SoldBy; a row that resolves to nothing ends the call without a
 * message. For exit reports ColumnDate then supplies the date, and ValueExit fills a fresh
 * VValuation that the report is made from. A failed calculation produces no report. Portfolio
 * valuations differ from property ones in needing a progress object while they run.
 */
#include "dialogs/dcf/dialog/dcf_row_valuations.h"

#include <functional>

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/projection_row.h"
#include "engine/dcf/rows/transaction_row.h"
#include "engine/dcf/rows/unit_exit_value_row.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "reports/driver/report_driver.h"
#include "reports/preview/report_show_command.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

constexpr const char* kOutOfRange = "Out of range.";

// The investment a transaction or projection row stands for: one of the two, or neither.
struct TRowInvestment {
  // Both pointers refer to model objects owned elsewhere. The functions below set at most one, so
  // callers test Property and take Portfolio otherwise, after IsNone has ruled out neither.
  VProperty* Property = nullptr;
  VCustomPortfolio* Portfolio = nullptr;
};

TRowInvestment ProjectionOf(const VCustomRow& row) {
  if (const auto* projection = dynamic_cast<const VPropertyProjectionRow*>(&row))
    return {.Property = &projection->Property};
  if (const auto* projection = dynamic_cast<const VPortfolioProjectionRow*>(&row))
    return {.Portfolio = &projection->Portfolio};
  return {};
}

TRowInvestment TransactionOf(const VCustomRow& row) {
  if (const auto* transaction = dynamic_cast<const VPropertyTransactionRow*>(&row))
    return {.Property = &transaction->Property};
  if (const auto* transaction = dynamic_cast<const VPortfolioTransactionRow*>(&row))
    return {.Portfolio = &transaction->Portfolio};
  return {};
}

// Either row sells its investment at the exit.
TRowInvestment SoldBy(const VCustomRow& row) {
  const TRowInvestment projected = ProjectionOf(row);
  // A projection match wins, and only a row that is no projection is tried as a transaction.
  return projected.Property != nullptr || projected.Portfolio != nullptr ? projected
                                                                         : TransactionOf(row);
}

bool IsNone(const TRowInvestment& investment) {
  return investment.Property == nullptr && investment.Portfolio == nullptr;
}

const VRateProfile& GrowthOf(const VUnit& unit) {
  return unit.Assumptions.GetGrowth().GetGrowthProfile();
}

// The preview every report from the grid opens in.
ReportShowCommand PreviewCommand() {
  TBrantorSystem& system = GetBrantorSystem();
  return ReportShowCommand(system.MessageBoxes(), system.FileDialogs());
}

// The investment sold at date, valued into exit; false when the valuation fails. A portfolio's
// runs under a progress window.
bool ValueExit(const VDCF& dcf, const TRowInvestment& investment, const VModelOptions& options,
               TDateTime date, VValuation& exit) {
  // The property case returns before a progress object is created, so only portfolios get one.
  if (investment.Property != nullptr)
    return VPropertyExitValuationBuilder(dcf, *investment.Property).Calculate(exit, options, date);
  // Held in a local because the builder works through a reference to it until Calculate returns.
  const std::unique_ptr<VProgress> progress = GetBrantorSystem().ProgressFactory().CreateProgress();
  return VPortfolioExitValuationBuilder(dcf, *investment.Portfolio, *progress)
      .Calculate(exit, options, date);
}

}  // namespace

TDateTime TDCFRowValuations::ColumnDate(int column) const {
  // Periods count from kFirstValueColumn. With 12 periods, that column is period 0 and gives
  // kEmptyDate, the next is period 1 and gives the second item's date, and the last valid one is
  // period 11. Caption columns come out negative and are refused by the same test.
  const int period = column - kFirstValueColumn;
  if (period <= 0 || period >= dcf_.Columns.GetCount()) return kEmptyDate;
  return dcf_.Columns.GetItem(period).ValueDate;
}

// The rent row reaches its property through the unit, while the exit value row refers to both
// itself. Either both pointers are set or both are null, so callers need to test only the unit.
std::pair<VUnit*, VProperty*> TDCFRowValuations::UnitOf(int row) const {
  const VCustomRow& shown = dcf_.Grid.GetRow(row);
  if (const auto* rent = dynamic_cast<const VGrossRentRow*>(&shown))
    return {&rent->Unit, &rent->Unit.RequireProperty()};
  if (const auto* exit = dynamic_cast<const VUnitExitValueRow*>(&shown))
    return {&exit->Unit, &exit->Property};
  return {nullptr, nullptr};
}

void TDCFRowValuations::UnitValuation(int row) const {
  const auto [unit, property] = UnitOf(row);
  if (unit != nullptr) GetBrantorSystem().ReportDriver().UnitValuation(*property, *unit);
}

void TDCFRowValuations::UnitExitValuation(int row, int column) const {
  const auto [unit, property] = UnitOf(row);
  // The unit is tested before the date, so a row without one stays silent even when the column is
  // out of range.
  if (unit == nullptr) return;
  const TDateTime date = ColumnDate(column);
  if (!(date > 0)) {
    GetBrantorSystem().MessageBoxes().Information(kOutOfRange);
    return;
  }
  GetBrantorSystem().ReportDriver().UnitExitValuation(*property, *unit, GrowthOf(*unit), date,
                                                      dcf_.Settings.StartDate);
}

std::unique_ptr<VRentalProfile> TDCFRowValuations::UnitExitRentalProfile(int row) const {
  VUnit* unit = UnitOf(row).first;
  if (unit == nullptr) return nullptr;
  // A new profile is filled for the caller, so the unit's own letting is not what gets handed out.
  auto profile = std::make_unique<VRentalProfile>();
  const TDateTime start = dcf_.Settings.StartDate;
  const TDateTime exit = dcf_.Settings.ExitDate;
  // The projection has to come first, since ApplyGrowth works on the profile it has filled. Both
  // steps use the same start and exit, so growth covers the projected span.
  unit->BuildProjectedProfile(*profile, start, exit, options_);
  unit->ApplyGrowth(GrowthOf(*unit), *profile, start, exit);
  return profile;
}

void TDCFRowValuations::Valuation(int row) const {
  const TRowInvestment investment = TransactionOf(dcf_.Grid.GetRow(row));
  if (IsNone(investment)) return;
  // The casts give both branches the common base type, which the conditional operator needs for
  // two unrelated pointees.
  VInvestment& priced = investment.Property != nullptr
                            ? static_cast<VInvestment&>(*investment.Property)
                            : static_cast<VInvestment&>(*investment.Portfolio);
  TBrantorSystem& system = GetBrantorSystem();
  // Only an automatic purchase price comes from a valuation; a manual one has no calculation to
  // report.
  if (priced.Purchase.Method != TManualAuto::Auto) {
    system.MessageBoxes().Information("Manual purchase price specified.");
    return;
  }
  // The clamped date goes to both the calculation and the report, so the two agree even when the
  // DCF moves the purchase date.
  const TDateTime date = dcf_.ClampPurchaseDate(priced.Purchase.Date);
  VValuation valuation;
  ReportShowCommand show = PreviewCommand();
  if (investment.Property != nullptr) {
    // Calculate fills valuation and returns whether it succeeded; the report is made only on true.
    if (VPropertyValuationBuilder(*investment.Property).Calculate(valuation, options_, date))
      system.ReportDriver().PropertyDetailedValuation(*investment.Property, valuation, show, date);
    return;
  }
  const std::unique_ptr<VProgress> progress = system.ProgressFactory().CreateProgress();
  if (VPortfolioValuationBuilder(*investment.Portfolio, *progress)
          .Calculate(valuation, options_, date))
    system.ReportDriver().PortfolioCompositeValuation(*investment.Portfolio, valuation, show, date);
}

void TDCFRowValuations::ExitValuation(int row, int column) const {
  const TRowInvestment investment = SoldBy(dcf_.Grid.GetRow(row));
  if (IsNone(investment)) return;
  const TDateTime date = ColumnDate(column);
  // A column without a date must stop here, before the investment is valued at it.
  if (date == kEmptyDate) {
    if (investment.Property != nullptr) GetBrantorSystem().MessageBoxes().Information(kOutOfRange);
    return;
  }
  VValuation exit;
  if (!ValueExit(dcf_, investment, options_, date, exit)) return;
  VReportDriver& driver = GetBrantorSystem().ReportDriver();
  if (investment.Property != nullptr)
    driver.PropertyExitValuation(*investment.Property, exit, date);
  else
    driver.PortfolioExitValuation(*investment.Portfolio, exit, date);
}

void TDCFRowValuations::ExitRunningYields(int row, int column) const {
  const TRowInvestment investment = SoldBy(dcf_.Grid.GetRow(row));
  const TDateTime date = ColumnDate(column);
  if (IsNone(investment) || date == kEmptyDate) return;
  VValuation exit;
  if (!ValueExit(dcf_, investment, options_, date, exit)) return;
  VReportDriver& driver = GetBrantorSystem().ReportDriver();
  ReportShowCommand show = PreviewCommand();
  if (investment.Property != nullptr)
    driver.PropertyExitRunningYields(*investment.Property, exit, show, date);
  else
    driver.PortfolioExitRunningYields(*investment.Portfolio, exit, show, date);
}

void TDCFRowValuations::ExitEquivalentYield(int row, int column, bool trueYield) const {
  // Uses ProjectionOf and not SoldBy, so a transaction row gives nothing here although the other
  // exit reports accept it.
  const TRowInvestment investment = ProjectionOf(dcf_.Grid.GetRow(row));
  if (IsNone(investment)) return;
  const TDateTime date = ColumnDate(column);
  if (date == kEmptyDate) {
    GetBrantorSystem().MessageBoxes().Information(kOutOfRange);
    return;
  }
  VValuation exit;
  if (!ValueExit(dcf_, investment, options_, date, exit)) return;
  ReportShowCommand show = PreviewCommand();
  // One exit valuation carries both incomes; the flag selects only which income and title go to
  // the report, not how the exit is calculated.
  if (trueYield)
    GetBrantorSystem().ReportDriver().IncomeDetailedValuation(
        exit.TrueEquivalentYieldIncome, "Exit True Equivalent Yield", show, date);
  else
    GetBrantorSystem().ReportDriver().IncomeDetailedValuation(exit.EquivalentYieldIncome,
                                                              "Exit Equivalent Yield", show, date);
}

}  // namespace brantor
