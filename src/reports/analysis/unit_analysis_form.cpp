/*
 * Writes a row for each included unit and one total row, then loads the template, prepares the
 * report and hands it to the command. While the rows are added, three running sums over the let
 * units build up in the form, and the total row divides them into averages. So the sums must be
 * zeroed before the first unit, and the total row added after the last. The other totals come
 * ready from the investment and are not added up from the rows.
 */
#include "reports/analysis/unit_analysis_form.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "reports/analysis/report_dates.h"
#include "reports/output/report_command.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/totals_caption.h"

namespace brantor {

TUnitAnalysisForm::TUnitAnalysisForm(TReportSources sources) : sources_(std::move(sources)) {
  report_.AddDataset("UnitDataSource4", units_);
  report_.AddDataset("TotalDataSource4", total_);
}

void TUnitAnalysisForm::ShowPropertyUnitAnalysis(VProperty& property, ReportCommand& command) {
  units_.Clear();
  // A form can be shown more than once, so what an earlier run summed must not leak into this
  // run's averages.
  letERV_ = weightedLease_ = weightedBreak_ = 0;
  AddUnits(property, property.Date);
  AddTotal(property, property.Totals);
  Run(command);
}

void TUnitAnalysisForm::ShowPortfolioUnitAnalysis(VCustomPortfolio& portfolio,
                                                  ReportCommand& command) {
  units_.Clear();
  letERV_ = weightedLease_ = weightedBreak_ = 0;
  for (const VProperty* property : portfolio.IncludedProperties()) {
    // One date for all the properties keeps their unexpired terms comparable, since they are
    // averaged together.
    AddUnits(*property, portfolio.Date);
  }
  AddTotal(portfolio, portfolio.Totals);
  Run(command);
}

void TUnitAnalysisForm::AddUnits(const VProperty& property, TDateTime date) {
  for (const VUnit* unit : property.IncludedUnits()) {
    units_.Append();
    units_.Set("Property", property.GetFullAddress());
    units_.Set("CurrencyCode", property.CurrencyCode);
    units_.Set("EquityShare", property.EquityShare);
    units_.Set("ValuationDate", ReportDateAfterDayZero(property.Date));
    units_.Set("Ref", unit->Ref);
    units_.Set("Tenant", unit->Tenant);
    units_.Set("RentReviewDate", ReportDateAfterDayZero(unit->NextReviewDate));
    units_.Set("LeaseExpiryDate", ReportDateAfterDayZero(unit->Lease.ExpiryDate));
    if (const VBreak* active = unit->Breaks.GetActiveBreak()) {
      units_.Set("BreakDate", ReportDateAfterDayZero(active->GetBreakDate(unit->Lease.StartDate)));
    }
    const double rent = unit->CurrentRent.ToDouble();
    const double erv = unit->ERV.Value;
    const double area = unit->Areas.GetTotalArea();
    units_.Set("CurrentRent", rent);
    units_.Set("ERV", erv);
    units_.Set("Area", area);
    // With no area both rates stay unset, which avoids dividing by zero.
    if (area != 0) {
      units_.Set("CurrentRate", rent / area);
      units_.Set("ERVRate", erv / area);
    }
    const double lease = unit->GetUnexpiredLease(date);
    const double toBreak = unit->GetUnexpiredBreak(date);
    units_.Set("UnexpiredLease", lease);
    // Without an active break 0 would read as breakable now: nothing is printed, as for its date.
    if (unit->Breaks.GetActiveBreak() != nullptr) units_.Set("UnexpiredBreak", toBreak);
    // A unit without a break counts with its full lease term in the break average. For example, a
    // rental value of 100 with a lease of 10 and a break at 4, and one of 300 with a lease of 5
    // and no break, give 2500 / 400 = 6.25 for the lease and 1900 / 400 = 4.75 for the break.
    if (unit->InitialVoidPeriod < 1) {
      letERV_ += erv;
      weightedLease_ += lease * erv;
      weightedBreak_ += (toBreak != 0 ? toBreak : lease) * erv;
    }
  }
}

void TUnitAnalysisForm::AddTotal(VInvestment& investment, const VTotals& totals) {
  SetTotalsCaption(report_, &investment);
  total_.Clear();
  total_.Append();
  total_.Set("CurrencyCode", investment.GetAmountCurrencyCode());
  const double rent = totals.PassingRent.ToDouble();
  const double erv = totals.ERV.ToDouble();
  total_.Set("CurrentRent", rent);
  total_.Set("ERV", erv);
  // The totalled amounts are those of the shares held, so the row reads on the area held.
  if (totals.HeldArea != 0) {
    total_.Set("Area", totals.HeldArea);
    total_.Set("CurrentRate", rent / totals.HeldArea);
    total_.Set("ERVRate", erv / totals.HeldArea);
  }
  // Where no let unit has a rental value there is nothing to weight by, so both averages stay
  // unset.
  if (letERV_ != 0) {
    total_.Set("AverageUnexpiredLease", weightedLease_ / letERV_);
    total_.Set("AverageUnexpiredBreak", weightedBreak_ / letERV_);
  }
}

void TUnitAnalysisForm::Run(ReportCommand& command) {
  LoadSourcedTemplate(report_, sources_, "UnitAnalysis.xml");
  report_.Prepare();
  command.Execute(report_);
}

}  // namespace brantor
