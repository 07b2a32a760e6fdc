// The reports a valuer reads on paper, written as PDF beside the test program for a person to
// look at (folder report_pages), and read back page by page as the PDF's text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>

#include "../../bench/generated_fund.h"
#include "core/model/container/model.h"
#include "core/model/costs/cost.h"
#include "core/model/finance/loan.h"
#include "core/runtime/progress.h"
#include "engine/analysis/income_analysis.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "reports/analysis/age_profile_form.h"
#include "reports/analysis/analysis_fixture.h"
#include "reports/analysis/category_analysis_form.h"
#include "reports/analysis/income_analysis_form.h"
#include "reports/analysis/summary_analysis_form.h"
#include "reports/command_output.h"
#include "reports/dcf/dcf_report_form.h"
#include "reports/engine/text_layout.h"
#include "reports/output/report_pdf_command.h"
#include "reports/valuation/running_yields_form.h"
#include "reports/valuation/valuation_form.h"
#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using testing::AnalysisModel;
using ::testing::ContainsRegex;
using testing::Day;
using ::testing::HasSubstr;
using ::testing::Not;

// The PDF of that name beside the test program.
std::string PagesFile(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "report_pages";
  std::filesystem::create_directories(folder);
  return (folder / (name + ".pdf")).string();
}

int PageCount(const std::string& file) {
  const std::string info = testing::CommandOutput("pdfinfo '" + file + "'");
  std::smatch pages;
  return std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(pages[1]) : 0;
}

// The text of the pages from first to last (from 1, 0 for the last), in their layout, with the
// ligatures ff, fi and fl spelt out.
std::string PdfText(const std::string& file, int first = 1, int last = 0) {
  return testing::CommandOutput("pdftotext -layout -f " + std::to_string(first) + " -l " +
                                std::to_string(last) + " '" + file +
                                "' - | sed 's/\xEF\xAC\x80/ff/g; s/\xEF\xAC\x81/fi/g; "
                                "s/\xEF\xAC\x82/fl/g'");
}

std::string PageText(const std::string& file, int page) {
  return PdfText(file, page, page);
}

// Checks that every text of the prepared pages fits its box, then writes the PDF: a text too long
// for its box would be cut where it is drawn.
class FittingPdf : public ReportCommand {
 public:
  explicit FittingPdf(std::string fileName) : pdf_(std::move(fileName)) {}
  void Output(Report& report) override {
    const PreparedReport& prepared = report.Prepared();
    for (std::size_t page = 0; page < prepared.pages.size(); ++page) {
      for (const PreparedItem& item : prepared.pages[page].items) {
        const auto* text = std::get_if<PreparedText>(&item);
        if (text == nullptr || text->rotation != 0) continue;
        const QFontMetricsF metrics(LayoutFont(text->font));
        const QRectF box(0, 0, text->rect.width * kLayoutUnitsPerMm, 1e7);
        const QSizeF needed = metrics
                                  .boundingRect(box, TextFlags(text->align, text->wordWrap),
                                                QString::fromStdString(prepared.DisplayText(*text)))
                                  .size() /
                              kLayoutUnitsPerMm;
        EXPECT_LE(needed.width(), text->rect.width + 0.05) << text->text << " page " << page;
        EXPECT_LE(needed.height(), text->rect.height + 0.05) << text->text << " page " << page;
      }
    }
    pdf_.Execute(report);
  }

 private:
  ReportPdfCommand pdf_;
};

bool Overlap(const MmRect& a, const MmRect& b) {
  constexpr double kTouch = 0.01;
  return a.x < b.x + b.width - kTouch && b.x < a.x + a.width - kTouch &&
         a.y < b.y + b.height - kTouch && b.y < a.y + a.height - kTouch;
}

// Also checks that no text of a page is drawn over another, that no line runs through one and
// that each stays on its page; counts the pages on whose texts a name is shown whole.
class UnclutteredPdf : public FittingPdf {
 public:
  UnclutteredPdf(std::string fileName, std::string name)
      : FittingPdf(std::move(fileName)), name_(std::move(name)) {}
  void Output(Report& report) override {
    const PreparedReport& prepared = report.Prepared();
    for (std::size_t page = 0; page < prepared.pages.size(); ++page) {
      std::vector<const PreparedText*> texts;
      std::vector<const PreparedLine*> lines;
      for (const PreparedItem& item : prepared.pages[page].items) {
        const auto* text = std::get_if<PreparedText>(&item);
        if (text != nullptr && !prepared.DisplayText(*text).empty()) texts.push_back(text);
        if (const auto* line = std::get_if<PreparedLine>(&item)) lines.push_back(line);
      }
      bool named = false;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const MmRect& box = texts[i]->rect;
        const std::string shown = prepared.DisplayText(*texts[i]);
        named = named || shown.find(name_) != std::string::npos;
        EXPECT_LE(box.x + box.width, prepared.pages[page].width) << shown << " page " << page;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
          EXPECT_FALSE(Overlap(box, texts[j]->rect))
              << shown << " under " << prepared.DisplayText(*texts[j]) << " page " << page;
        }
        for (const PreparedLine* line : lines) {
          const MmRect ruled{std::min(line->x1, line->x2), std::min(line->y1, line->y2),
                             std::abs(line->x2 - line->x1), std::abs(line->y2 - line->y1)};
          EXPECT_FALSE(ruled.y > box.y + 0.01 && ruled.y + ruled.height < box.y + box.height &&
                       Overlap({ruled.x, box.y, ruled.width, box.height}, box))
              << "a line through " << shown << " page " << page;
        }
      }
      if (named) ++namedPages;
    }
    FittingPdf::Output(report);
  }

  int namedPages = 0;

 private:
  std::string name_;
};

// A fund in pounds of two valued properties with long tenants' names, the first financed by a
// loan, each with a DCF over five years in annual columns; no property has a primary use.
class ReportPagesTest : public ::testing::Test {
 protected:
  ReportPagesTest() {
    testing::KnowPounds();
    VPortfolio& fund = model_.Portfolio;
    fund.Name = "Harbour Fund";
    fund.CurrencyCode = "GBP";
    fund.Date = AnalysisModel::kDate;
    fund.ExchangeRates = std::string(VCustomPortfolio::LocalScenarioName());
    VProperty& first = AddProperty("Brightwell Parade", "South East");
    AnalysisModel::SetArea(
        AddUnit(first, "Unit 1", "Brightwell Pharmacy Ltd", 45000, Day(24, 6, 2016)), 1850);
    AddUnit(first, "Unit 2", "Harbourside Coffee Roasters Ltd", 28500, Day(28, 9, 2012));
    auto loan = std::make_unique<VLoan>();
    loan->Name = "Senior facility";
    loan->LoanType = TLoanType::Amortised;
    loan->DebitRate = 6;
    loan->Amount = 60;
    first.Finance.Loans.Add(loan.release());
    VProperty& second = AddProperty("Quay Street", "London");
    AddUnit(second, "Ground", "Northern Engineering Supplies plc", 61000, Day(25, 12, 2019));
    VSilentProgress silent;
    EXPECT_TRUE(VPortfolioValuationBuilder(fund, silent)
                    .Calculate(GetValuation(fund), model_.Options, fund.Date));
    for (VProperty* property : fund.Properties.Items()) {
      VDCF& dcf = GetDCF(*property);
      SetDCFPeriod(dcf.Settings);
      VPropertyDCFBuilder builder(*property, model_.Options, dcf);
      EXPECT_TRUE(dcf.Build(builder, silent));
    }
  }

  VProperty& AddProperty(const std::string& name, const std::string& region) {
    VProperty& property = model_.Portfolio.Properties.AddProperty();
    property.Name = name;
    property.CurrencyCode = "GBP";
    property.Date = AnalysisModel::kDate;
    property.Categories.SetValue("Region", region);
    property.Categories.SetValue("Sector", "Retail");
    return property;
  }

  static VUnit& AddUnit(VProperty& property, const std::string& name, const std::string& tenant,
                        double rent, TDateTime expiry) {
    VUnit& unit = AnalysisModel::AddUnit(property, tenant, rent, rent * 1.1, expiry);
    unit.Name = name;
    return unit;
  }

  static void SetDCFPeriod(VDCFSettings& settings) {
    settings.StartDate = AnalysisModel::kDate;
    settings.ExitDate = Day(1, 1, 2012);
    settings.Interval = 12;
    settings.DiscountRate = 8;
    settings.FinanceRate = 7;
    settings.ReinvestRate = 5;
  }

  VProperty& First() { return *model_.Portfolio.Properties.GetItem(0); }

  VModel model_;
  const TReportSources sources_ = testing::SourceTreeReports();
};

// The tenant schedule and the income analysis start their table under the title, on page 1.
TEST_F(ReportPagesTest, TablesStartOnTheFirstPage) {
  VIncomeAnalysis analysis(First(), model_.Options);
  analysis.Calculate();
  const struct {
    const char* name;
    std::function<void(ReportCommand&)> run;
  } reports[] = {
      {"property_tenant_schedule",
       [&](ReportCommand& pdf) {
         TIncomeAnalysisForm(sources_).ShowPropertyTenantSchedule(First(), pdf);
       }},
      {"portfolio_tenant_schedule",
       [&](ReportCommand& pdf) {
         TIncomeAnalysisForm(sources_).ShowPortfolioTenantSchedule(model_.Portfolio, pdf);
       }},
      {"income_analysis",
       [&](ReportCommand& pdf) {
         TIncomeAnalysisForm(sources_).ShowIncomeAnalysis(First(), analysis, pdf);
       }},
  };
  for (const auto& report : reports) {
    const std::string file = PagesFile(report.name);
    FittingPdf pdf(file);
    report.run(pdf);
    const std::string first = PageText(file, 1);
    EXPECT_THAT(first, HasSubstr("Current Rent")) << report.name;
    EXPECT_THAT(first, HasSubstr("Brightwell Pharmacy Ltd")) << report.name;
  }
}

// Every other report of the two properties, written to be looked at: the summary DCF shows its
// captions whole, the category analysis says which categories no property has, and a property
// whose rent all expires in one band draws one whole slice.
TEST_F(ReportPagesTest, EveryReportIsWrittenToBeLookedAt) {
  const struct {
    const char* name;
    std::function<void(ReportCommand&)> run;
  } reports[] = {
      {"property_summary_dcf",
       [&](ReportCommand& pdf) { TDCFReportForm(sources_).ShowPropertySummaryDCF(First(), pdf); }},
      {"category_analysis",
       [&](ReportCommand& pdf) {
         TCategoryAnalysisForm(sources_).ShowCategoryAnalysis(model_, pdf);
       }},
      {"property_age_profile",
       [&](ReportCommand& pdf) {
         TAgeProfileForm(sources_).ShowPropertyAgeProfile(*model_.Portfolio.Properties.GetItem(1),
                                                          pdf);
       }},
      {"portfolio_composite_valuation",
       [&](ReportCommand& pdf) {
         TValuationForm(sources_, pdf)
             .ShowPortfolioCompositeValuation(model_.Portfolio, GetValuation(model_.Portfolio), pdf,
                                              model_.Portfolio.Date);
       }},
  };
  for (const auto& report : reports) {
    const std::string file = PagesFile(report.name);
    FittingPdf pdf(file);
    report.run(pdf);
    EXPECT_GT(PageCount(file), 0) << report.name;
  }
  const std::string dcf = PdfText(PagesFile("property_summary_dcf"));
  for (const char* whole :
       {"Brightwell Pharmacy Ltd", "Harbourside Coffee Roasters Ltd", "Finance: Senior facility"}) {
    EXPECT_THAT(dcf, HasSubstr(whole));
  }
  const std::string categories = PageText(PagesFile("category_analysis"), 3);
  EXPECT_THAT(categories, HasSubstr("No property has a value for Primary Use."));
  EXPECT_THAT(categories, Not(HasSubstr("Gross Value")));
}

// A property and its fund named with 300 characters: every report that heads its pages or tables
// with the name shows it whole on as many lines as it needs, and draws nothing over it. The first
// page of each is drawn beside the PDF to be looked at.
TEST_F(ReportPagesTest, ALongNameHeadsEveryReportWhole) {
  std::string name = "The";
  while (name.size() < 300) name += " Old Harbour Warehouse Parade";
  name.resize(300);
  VPortfolio& fund = model_.Portfolio;
  VProperty& first = First();
  first.Name = name;
  fund.Name = name;
  fund.Fund = name;
  VIncomeAnalysis analysis(first, model_.Options);
  analysis.Calculate();
  VValuation& valuation = GetValuation(first);
  const struct {
    const char* name;
    std::function<void(ReportCommand&)> run;
  } reports[] = {
      {"long_name_detailed_valuation",
       [&](ReportCommand& pdf) {
         TValuationForm(sources_, pdf)
             .ShowPropertyDetailedValuation(first, valuation, pdf, first.Date);
       }},
      {"long_name_summary_valuation",
       [&](ReportCommand& pdf) {
         TValuationForm(sources_, pdf)
             .ShowPropertySummaryValuation(first, valuation, pdf, first.Date);
       }},
      {"long_name_portfolio_summary_valuation",
       [&](ReportCommand& pdf) {
         TValuationForm(sources_, pdf).ShowPortfolioSummaryValuation(fund, GetValuation(fund), pdf);
       }},
      {"long_name_unit_valuation",
       [&](ReportCommand& pdf) {
         TValuationForm(sources_, pdf)
             .ShowUnitValuation(first, *first.Units.GetItem(0), model_.Options);
       }},
      {"long_name_running_yields",
       [&](ReportCommand& pdf) {
         TRunningYieldsForm(sources_).ShowPropertyRunningYields(first, valuation, pdf, first.Date);
       }},
      {"long_name_age_profile",
       [&](ReportCommand& pdf) { TAgeProfileForm(sources_).ShowPropertyAgeProfile(first, pdf); }},
      {"long_name_summary_dcf",
       [&](ReportCommand& pdf) { TDCFReportForm(sources_).ShowPropertySummaryDCF(first, pdf); }},
      {"long_name_property_tenant_schedule",
       [&](ReportCommand& pdf) {
         TIncomeAnalysisForm(sources_).ShowPropertyTenantSchedule(first, pdf);
       }},
      {"long_name_portfolio_tenant_schedule",
       [&](ReportCommand& pdf) {
         TIncomeAnalysisForm(sources_).ShowPortfolioTenantSchedule(fund, pdf);
       }},
      {"long_name_income_analysis",
       [&](ReportCommand& pdf) {
         TIncomeAnalysisForm(sources_).ShowIncomeAnalysis(first, analysis, pdf);
       }},
      {"long_name_category_analysis",
       [&](ReportCommand& pdf) {
         TCategoryAnalysisForm(sources_).ShowCategoryAnalysis(model_, pdf);
       }},
      {"long_name_summary_analysis",
       [&](ReportCommand& pdf) {
         TSummaryAnalysisForm(sources_).ShowSummaryAnalysis(model_, pdf);
       }},
  };
  for (const auto& report : reports) {
    SCOPED_TRACE(report.name);
    const std::string file = PagesFile(report.name);
    UnclutteredPdf pdf(file, name);
    report.run(pdf);
    EXPECT_GT(pdf.namedPages, 0);
    const std::filesystem::path picture = std::filesystem::path(file).replace_extension();
    testing::CommandOutput("pdftoppm -png -r 70 -f 1 -l 1 -singlefile '" + file + "' '" +
                           picture.string() + "'");
  }
}

// A generated fund of properties of twenty units on average, each with six capital costs,
// valued, with its DCF over five years in half-yearly columns. Twelve properties are the fewest
// that take the summary valuation's capital costs over three pages; the schedule and the DCF run
// to several more, so the test stays fast.
class LongReportPagesTest : public ::testing::Test {
 protected:
  static constexpr int kFundSize = 12;

  LongReportPagesTest() {
    testing::KnowPounds();
    VPortfolio& fund = model_.Portfolio;
    generated_fund::Generate(model_, kFundSize);
    fund.ExchangeRates = std::string(VCustomPortfolio::LocalScenarioName());
    for (VProperty* property : fund.Properties.Items()) AddCapitalCosts(*property);
    VSilentProgress silent;
    EXPECT_TRUE(VPortfolioValuationBuilder(fund, silent)
                    .Calculate(GetValuation(fund), model_.Options, fund.Date));
    VDCF& dcf = GetDCF(fund);
    dcf.Settings.StartDate = generated_fund::kValuationDate;
    dcf.Settings.ExitDate = IncYear(generated_fund::kValuationDate, 5);
    dcf.Settings.Interval = 6;
    dcf.Settings.DiscountRate = 8;
    VPortfolioDCFBuilder builder(fund, model_.Options, dcf);
    EXPECT_TRUE(dcf.Build(builder, silent));
  }

  // Works planned over the next years, each a capital cost of the fund's valuation.
  static void AddCapitalCosts(VProperty& property) {
    const char* works[] = {"Roof repairs",         "Lift replacement", "Cladding",
                           "Car park resurfacing", "Heating plant",    "Fire safety works"};
    int year = 0;
    for (const char* name : works) {
      std::unique_ptr<VCost> cost = property.Costs.NewCost();
      cost->Name = name;
      cost->Type = TCostType::Capital;
      cost->Schedule = TCostSchedule::NonRecurring;
      cost->Basis = TCostBasis::Amount;
      cost->Amount = 25000;
      cost->Date = IncYear(generated_fund::kValuationDate, ++year);
      cost->DiscountRate = 7;
      property.Costs.Add(cost.release());
    }
  }

  VModel model_;
  const TReportSources sources_ = testing::SourceTreeReports();
};

// Every page of a long table carries its headings.
TEST_F(LongReportPagesTest, EveryPageCarriesItsHeadings) {
  VPortfolio& fund = model_.Portfolio;
  const struct {
    const char* name;
    std::function<void(ReportCommand&)> run;
    const char* headings;  // a pattern every page matches
  } reports[] = {
      {"fund_tenant_schedule",
       [&](ReportCommand& pdf) {
         TIncomeAnalysisForm(sources_).ShowPortfolioTenantSchedule(fund, pdf);
       },
       "Tenant +Area +Current Rent"},
      {"fund_summary_valuation",
       [&](ReportCommand& pdf) {
         TValuationForm(sources_, pdf).ShowPortfolioSummaryValuation(fund, GetValuation(fund), pdf);
       },
       "Amount +Rate +Date +Present Value"},
      {"fund_summary_dcf",
       [&](ReportCommand& pdf) { TDCFReportForm(sources_).ShowPortfolioSummaryDCF(fund, pdf); },
       "(Mar|Sep)-[0-9]{2} +(Mar|Sep)-[0-9]{2}"},
  };
  for (const auto& report : reports) {
    const std::string file = PagesFile(report.name);
    FittingPdf pdf(file);
    report.run(pdf);
    const int pages = PageCount(file);
    EXPECT_GT(pages, 1) << report.name;
    for (int page = 1; page <= pages; ++page) {
      EXPECT_THAT(PageText(file, page), ContainsRegex(report.headings))
          << report.name << " " << page;
    }
  }
}

}  // namespace
}  // namespace brantor
