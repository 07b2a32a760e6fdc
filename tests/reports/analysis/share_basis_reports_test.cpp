#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "core/model/costs/cost.h"
#include "core/runtime/number_format.h"
#include "engine/analysis/income_analysis.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "reports/analysis/analysis_fixture.h"
#include "reports/analysis/income_analysis_form.h"
#include "reports/analysis/unit_analysis_form.h"
#include "reports/command_output.h"
#include "reports/output/report_pdf_command.h"
#include "reports/output/report_workbook.h"
#include "reports/valuation/valuation_form.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "sheets/sheet_files.h"
#include "sheets/xlsx/workbook_files.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using testing::Day;
using ::testing::HasSubstr;
using ::testing::Not;

// "High Street", held at a share: Acme pays 100,000 against an ERV of 120,000 on 5,000 sq ft
// and may break in 2010; Bolt pays 60,000 against 50,000 on 3,000 sq ft.
class ShareBasisReportsTest : public ::testing::Test, protected testing::AnalysisModel {
 protected:
  ShareBasisReportsTest() : property_(AddProperty("High Street")) {
    VUnit& acme = AddUnit(property_, "Acme", 100000, 120000, Day(31, 12, 2014));
    SetArea(acme, 5000);
    SetBreak(acme, Day(1, 1, 2010));
    SetArea(AddUnit(property_, "Bolt", 60000, 50000, Day(31, 12, 2019)), 3000);
  }

  void Value(VProperty& property) {
    property.CalcTotals(property.Date, Options);
    ASSERT_TRUE(VPropertyValuationBuilder(property).Calculate(GetValuation(property), Options,
                                                              property.Date));
  }

  // The report as a PDF file and as a workbook read back, both kept beside the test program;
  // answers the PDF's text and the workbook's texts, cell after cell.
  std::pair<std::string, std::string> Written(Report& report, const std::string& name) {
    const std::string kept = QCoreApplication::applicationDirPath().toStdString() + "/" + name;
    const std::string pdf = kept + ".pdf";
    ReportPdfCommand(pdf).Execute(report);
    const std::string xlsx = kept + ".xlsx";
    SaveWorkbook(ReportWorkbook(report.Prepared(), name), xlsx, paths_.Paths());
    const Workbook workbook = ReadWorkbookFile(xlsx);
    const Worksheet& sheet = workbook.Sheet(0);
    std::string cells;
    for (int row = 1; row <= sheet.LastRow(); ++row) {
      for (int col = 1; col <= 40; ++col) {
        const SheetCell* cell = sheet.CellAt(col, row);
        if (cell == nullptr) continue;
        cells += cell->Kind == TCellKind::Number ? FormatFloat(",0.00", cell->Number)
                                                 : std::string(sheet.TextOf(*cell));
        cells += "|";
      }
      cells += "\n";
    }
    return {testing::CommandOutput("pdftotext -layout '" + pdf + "' -"), cells};
  }

  VProperty& property_;
  testing::TestPaths paths_;
};

// At a 75 % share the rents are 120,000 and the ERVs 127,500; of the rent 75,000 is subject to
// break (62.50 %, not the whole's 100,000 / 120,000 = 83.33 %), the reversion of
// 15,000 (20,000 x 75 %) is 12.50 % and the over-rent of 7,500 is 6.25 %. Rates are read on the
// area held, 6,000 of 8,000 sq ft: 120,000 / 6,000 = 20.00 and 127,500 / 6,000 = 21.25. The
// tenant schedule lists the tenants' whole rents, and its total adds them up: 160,000 and
// 170,000 over 8,000 sq. ft, 20.00 and 21.25 a foot.
// The summary by profile holds the share too: an ERV of 127,500 with a reversion of 15,000, not
// the whole's 20,000.
TEST_F(ShareBasisReportsTest, IncomeAnalysisOfAShareReadsOneBasis) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  property_.EquityShare = 75;
  Value(property_);
  VIncomeAnalysis analysis(property_, Options);
  analysis.Calculate();
  TIncomeAnalysisForm form(testing::SourceTreeReports());
  testing::CapturingCommand shown;
  form.ShowIncomeAnalysis(property_, analysis, shown);
  const auto [text, cells] = Written(form.GetReport(), "Income Analysis");
  for (const std::string* output : {&text, &cells}) {
    EXPECT_THAT(*output, HasSubstr("62.50%"));
    EXPECT_THAT(*output, HasSubstr("12.50%"));
    EXPECT_THAT(*output, HasSubstr("6.25%"));
    EXPECT_THAT(*output, HasSubstr("15,000"));
    EXPECT_THAT(*output, HasSubstr("7,500"));
    EXPECT_THAT(*output, HasSubstr("21.25"));
    EXPECT_THAT(*output, HasSubstr("160,000"));
    EXPECT_THAT(*output, HasSubstr("170,000"));
    EXPECT_THAT(*output, HasSubstr("8,000 sq. ft"));
    EXPECT_THAT(*output, HasSubstr("at 100 %"));
    EXPECT_THAT(*output, Not(HasSubstr("83.33%")));
    EXPECT_THAT(*output, Not(HasSubstr("16.67%")));
    EXPECT_THAT(*output, HasSubstr("127,500"));
    EXPECT_THAT(*output, Not(HasSubstr("\xC2\xA3"
                                       "20,000")));
  }
}

// Whatever the share, the schedule's total is the sum of its rows: 160,000 and 170,000 over
// 8,000 sq. ft, 20.00 and 21.25 a foot.
TEST_F(ShareBasisReportsTest, TenantScheduleTotalsItsRowsAtEveryShare) {
  for (const double share : {100.0, 75.0, 50.0}) {
    property_.EquityShare = share;
    Value(property_);
    TIncomeAnalysisForm form(testing::SourceTreeReports());
    testing::CapturingCommand shown;
    form.ShowPropertyTenantSchedule(property_, shown);
    EXPECT_TRUE(
        shown.Shows("\xC2\xA3"
                    "160,000"))
        << share;
    EXPECT_TRUE(
        shown.Shows("\xC2\xA3"
                    "170,000"))
        << share;
    EXPECT_TRUE(shown.Shows("8,000 sq. ft")) << share;
    EXPECT_TRUE(shown.Shows("21.25")) << share;
  }

  if (!testing::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  property_.EquityShare = 75;
  Value(property_);
  TIncomeAnalysisForm form(testing::SourceTreeReports());
  testing::CapturingCommand shown;
  form.ShowPropertyTenantSchedule(property_, shown);
  const auto [text, cells] = Written(form.GetReport(), "Tenant Schedule");
  for (const std::string* output : {&text, &cells}) {
    EXPECT_THAT(*output, HasSubstr("100,000"));
    EXPECT_THAT(*output, HasSubstr("160,000"));
    EXPECT_THAT(*output, HasSubstr("170,000"));
    EXPECT_THAT(*output, HasSubstr("8,000 sq. ft"));
    EXPECT_THAT(*output, HasSubstr("21.25"));
    EXPECT_THAT(*output, HasSubstr("at 100 %"));
    EXPECT_THAT(*output, Not(HasSubstr("15.00")));
  }
}

// At a 75 % share the unit analysis's total row holds rents of 120,000 and ERVs of 127,500 over
// the area held, 6,000 of 8,000 sq ft: 20.00 and 21.25 a foot, as the income analysis reads
// them (not 15.00 and 15.94 over the whole). The rows keep each unit's whole figures: Acme
// 20.00 and 24.00, Bolt 20.00 and 16.67.
TEST_F(ShareBasisReportsTest, UnitAnalysisTotalsReadTheAreaHeld) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  property_.EquityShare = 75;
  Value(property_);
  TUnitAnalysisForm form(testing::SourceTreeReports());
  testing::CapturingCommand shown;
  form.ShowPropertyUnitAnalysis(property_, shown);
  const auto [text, cells] = Written(form.GetReport(), "Unit Analysis");
  for (const std::string* output : {&text, &cells}) {
    EXPECT_THAT(*output, HasSubstr("120,000"));
    EXPECT_THAT(*output, HasSubstr("127,500"));
    EXPECT_THAT(*output, HasSubstr("6,000"));
    EXPECT_THAT(*output, HasSubstr("21.25"));
    EXPECT_THAT(*output, HasSubstr("24.00"));
    EXPECT_THAT(*output, HasSubstr("16.67"));
    EXPECT_THAT(*output, Not(HasSubstr("15.00")));
    EXPECT_THAT(*output, Not(HasSubstr("15.94")));
  }
}

// A fund in square metres holding High Street at 75 % and Low Road (Crane, 30,000 on 2,000 sq
// ft, a roof of 40,000 due on the date) in full, both measured in feet, and with or without Side
// Lane, excluded. The rows read in sq. ft and so does the total: 190,000 and 200,000 over
// 10,000 sq. ft, 19.00 and 20.00 a foot (not 150,000 of the shares over 929 sq. m, 161.46).
class FundReportsTest : public ShareBasisReportsTest {
 protected:
  FundReportsTest() : second_(AddProperty("Low Road")) {
    Portfolio.Dimensions = TAreaUnit::Metres;
    property_.EquityShare = 75;
    SetArea(AddUnit(second_, "Crane", 30000, 30000, Day(31, 12, 2016)), 2000);
    for (VProperty* property : {&property_, &second_}) {
      std::unique_ptr<VCost> roof = property->Costs.NewCost();
      roof->Name = "Roof renewal";
      roof->Basis = TCostBasis::Amount;
      roof->Amount = 40000;
      roof->Type = TCostType::Capital;
      roof->Date = kDate;
      property->Costs.Add(roof.release());
    }
  }

  void AddExcluded() {
    VProperty& excluded = AddProperty("Side Lane");
    excluded.Include = false;
    SetArea(AddUnit(excluded, "Dray", 90000, 90000, Day(31, 12, 2016)), 9000);
  }

  VProperty& second_;
};

TEST_F(FundReportsTest, TenantScheduleTotalsInTheRowsUnitOfArea) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  for (const bool excluded : {false, true}) {
    if (excluded) AddExcluded();
    Value(property_);
    Value(second_);
    const VCurrency sterling("GBP", Portfolio.GetCurrencyConverter());
    Portfolio.CalcTotals(sterling, kDate, Options);
    TIncomeAnalysisForm form(testing::SourceTreeReports());
    testing::CapturingCommand shown;
    form.ShowPortfolioTenantSchedule(Portfolio, shown);
    const auto [text, cells] = Written(form.GetReport(), "Fund Tenant Schedule");
    for (const std::string* output : {&text, &cells}) {
      EXPECT_THAT(*output, HasSubstr("190,000")) << excluded;
      EXPECT_THAT(*output, HasSubstr("200,000")) << excluded;
      EXPECT_THAT(*output, HasSubstr("10,000 sq. ft")) << excluded;
      EXPECT_THAT(*output, HasSubstr("19.00")) << excluded;
      EXPECT_THAT(*output, HasSubstr("20.00")) << excluded;
      EXPECT_THAT(*output, Not(HasSubstr("sq. m"))) << excluded;
      EXPECT_THAT(*output, Not(HasSubstr("Dray"))) << excluded;
    }
  }
}

// Each roof of 40,000, due on the date, keeps its amount; High Street's is deducted at the share,
// 30,000, Low Road's in full, 40,000; each line names its property, and Side Lane, excluded,
// has none.
TEST_F(FundReportsTest, SummaryValuationNamesEachCapitalCostsProperty) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  for (const bool excluded : {false, true}) {
    if (excluded) AddExcluded();
    testing::RecordingProgress progress;
    VValuation valuation;
    ASSERT_TRUE(
        VPortfolioValuationBuilder(Portfolio, progress).Calculate(valuation, Options, kDate));
    testing::CapturingCommand preview;
    TValuationForm form(testing::SourceTreeReports(), preview);
    testing::CapturingCommand shown;
    form.ShowPortfolioSummaryValuation(Portfolio, valuation, shown);
    const auto [text, cells] = Written(form.GetReport(), "Fund Summary Valuation");
    EXPECT_TRUE(shown.Shows("Roof renewal (High Street)")) << excluded;
    // The longer name is wrapped in the files.
    for (const std::string* output : {&text, &cells}) {
      EXPECT_THAT(*output, HasSubstr("Roof renewal (High")) << excluded;
      EXPECT_THAT(*output, HasSubstr("Roof renewal (Low Road)")) << excluded;
      EXPECT_THAT(*output, HasSubstr("-\xC2\xA3"
                                     "30,000"))
          << excluded;
      EXPECT_THAT(*output, HasSubstr("-\xC2\xA3"
                                     "40,000"))
          << excluded;
      EXPECT_THAT(*output, Not(HasSubstr("Side Lane"))) << excluded;
    }
  }
}

}  // namespace
}  // namespace brantor
