/*
 * Prints the current portfolio's gross value split by one category after another.
 * ShowCategoryAnalysis installs a build callback that, for each category, refills the one shared
 * row table and shows its bands. A section therefore has to be written out before the next Fill
 * replaces the rows.
 */
#include "reports/analysis/category_analysis_form.h"

#include "core/model/container/model.h"
#include "core/settings/category_group.h"
#include "engine/valuation/valuation.h"
#include "reports/analysis/ranked_rows.h"
#include "reports/output/report_command.h"
#include "reports/valuation/report_sources.h"
#include "reports/valuation/totals_caption.h"

namespace brantor {

namespace {

constexpr const char* kCategories[] = {"Region", "Sector", "Primary Use"};

}  // namespace

TCategoryAnalysisForm::TCategoryAnalysisForm(TReportSources sources)
    : sources_(std::move(sources)) {
  report_.AddDataset("Category4DataSource", rows_);
}

// Converts each included property's gross value into the portfolio's currency before grouping, so
// the amounts can be added and ranked together. The result is the member table itself, and the
// next call changes what an earlier caller still holds.
MemoryDataset& TCategoryAnalysisForm::Fill(VModel& model, const std::string& categoryName) {
  VCustomPortfolio& portfolio = model.GetCurrentPortfolio();
  const VCurrencyConverter& converter = portfolio.RequireCurrencyConverter();
  const std::string currencyCode = portfolio.GetAmountCurrencyCode();
  VCategoryGroup group;
  for (VProperty* property : portfolio.IncludedProperties()) {
    const double gross = GetValuation(*property).Gross;
    group.Add(property->Categories, categoryName,
              converter.Convert(property->CurrencyCode, currencyCode, gross));
  }
  std::vector<TRankedRow> rows;
  for (int i = 0; i < group.Count(); ++i) rows.push_back({group.GetName(i), group.GetAmount(i)});
  FillRanked(rows_, std::move(rows), group.Total(), currencyCode);
  return rows_;
}

void TCategoryAnalysisForm::ShowCategoryAnalysis(VModel& model, ReportCommand& command) {
  report_.SetVariable("Title", model.Portfolio.Name);
  report_.SetVariable("Caption", "Category Analysis");
  SetTotalsCaption(report_, &model.GetCurrentPortfolio());
  // The callback refers to model and stays installed on the report, so model must be alive
  // whenever the report is prepared.
  report_.onManualBuild = [this, &model](ReportBuilder& builder) {
    for (const char* name : kCategories) {
      Fill(model, name);
      report_.SetGlobalVariable("CategoryType", name);
      rows_.First();
      if (rows_.Eof()) {
        builder.ShowBand("CategoryEmpty");
      } else {
        builder.ShowBand("CategoryHeader");
        for (; !rows_.Eof(); rows_.Next()) builder.ShowBand("CategoryData");
        builder.ShowBand("CategoryFooter");
      }
      // Compares addresses, not text: name is the array's own pointer. Pages break between
      // sections, with none after the last.
      if (name != kCategories[std::size(kCategories) - 1]) builder.NewPage();
    }
  };
  LoadSourcedTemplate(report_, sources_, "CategoryAnalysis.xml");
  report_.Prepare();
  command.Execute(report_);
}

}  // namespace brantor
