/*
 * Checks the valuation form's reports: composite, summary, detailed, exit, unit and tenure. The
 * tests start from two let units already valued, run a report and look for captions and figures in
 * the captured texts or in a PDF turned back into text. Reports that take a command print through
 * it, while the exit, unit and tenure reports go to the preview command the form was built with. A
 * test that changes the property must value it again before printing, unless the report does its
 * own valuing. Some tests also leave PDFs or a picture beside the test program.
 */
#include "reports/valuation/valuation_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>

#include "core/model/costs/cost.h"
#include "core/model/investment/dcf_settings.h"
#include "core/runtime/number_format.h"
#include "dialogs/modal_script.h"
#include "engine/dcf/dcf.h"
#include "reports/command_output.h"
#include "reports/engine/report_functions.h"
#include "reports/output/report_pdf_command.h"
#include "reports/preview/report_show_command.h"
#include "reports/scripted_prompts.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::Day;
using ::testing::HasSubstr;
using ::testing::Not;

// command_ is passed to the reports that take a command and preview_ collects those that do not,
// so a test can tell where a report went. preview_ is declared before form_ because the form is
// built with it.
class ValuationFormTest : public ::testing::Test, protected testing::TwoUnitValuation {
 protected:
  ValuationFormTest() { EXPECT_TRUE(Value()); }

  testing::CapturingCommand command_;
  testing::CapturingCommand preview_;
  TValuationForm form_{testing::SourceTreeReports(), preview_};
};

TEST_F(ValuationFormTest, CompositePdfHasTheSummaryPagesBeforeTheDetailedOnes) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  testing::TempFolder folder;
  const std::string file = folder.PathOf("composite.pdf");
  ReportPdfCommand pdf(file);
  form_.ShowPropertyCompositeValuation(Property, Valuation, pdf, Property.Date);

  const std::string text = testing::CommandOutput("pdftotext -layout '" + file + "' -");
  const std::size_t summary = text.find("Property Summary Valuation");
  const std::size_t detailed = text.find("Property Valuation");
  ASSERT_NE(summary, std::string::npos);
  ASSERT_NE(detailed, std::string::npos);
  // The last summary title must come before the first detailed one, so the two parts cannot be
  // mixed. Neither title contains the other, so the searches do not hit each other's pages.
  EXPECT_LT(text.rfind("Property Summary Valuation"), detailed);
  EXPECT_THAT(text, HasSubstr("High Street"));
  EXPECT_THAT(text, HasSubstr("\xC2\xA3"
                              "2,500,003"));
  const std::vector<std::string>& outline = {form_.GetReport().Prepared().outline.front().title,
                                             form_.GetReport().Prepared().outline.at(1).title};
  EXPECT_THAT(outline, Contains("Property Summary Valuation"));
  EXPECT_TRUE(form_.GetReport().Template().showOutline);
}

TEST_F(ValuationFormTest, CompositeOutlineHoldsBothPartsAndEveryFlow) {
  form_.ShowPropertyCompositeValuation(Property, Valuation, command_, Property.Date);
  // Both parts reach the command as one report in a single run, which is what gives them a common
  // outline.
  EXPECT_EQ(command_.runs, 1);
  EXPECT_TRUE(command_.showsOutline);
  EXPECT_THAT(command_.outline, Contains("Property Summary Valuation"));
  EXPECT_THAT(command_.outline, Contains("Property Valuation"));
  EXPECT_THAT(command_.outline, Contains("Unit 2"));
  const auto summaryTitle = std::find(command_.texts.begin(), command_.texts.end(),
                                      std::string("Property Summary Valuation"));
  const auto detailedTitle =
      std::find(command_.texts.begin(), command_.texts.end(), std::string("Property Valuation"));
  EXPECT_LT(summaryTitle, detailedTitle);
}

// The figures printed are the valuation's, through the currency function, and agree with the
// values worked by hand.
TEST_F(ValuationFormTest, FiguresAreTheValuationsOwn) {
  form_.ShowPropertyCompositeValuation(Property, Valuation, command_, Property.Date);
  // Half a penny either way. Gross is net plus purchaser's costs of 5.75 %: 2,364,069.48 x 1.0575
  // = 2,500,003.48.
  EXPECT_NEAR(Valuation.Gross, 2500003.48, 0.005);
  EXPECT_NEAR(Valuation.Net, 2364069.48, 0.005);
  EXPECT_TRUE(
      command_.Shows("\xC2\xA3"
                     "2,500,003"));
  EXPECT_TRUE(
      command_.Shows("\xC2\xA3"
                     "2,364,069"));
  // Each figure is formatted as the report does it, in whole pounds with separators, so the
  // comparison is with the text as printed.
  for (double figure : {Valuation.Gross, Valuation.Net, Valuation.NetNet,
                        Valuation.PurchaseCosts.PurchasersCosts.Total}) {
    EXPECT_TRUE(command_.Shows(BRFormatCurrency(figure, "GBP", ",0"))) << figure;
  }
  // Layers are counted over both flows, so the loop cannot pass by finding nothing to check.
  int layers = 0;
  const VIncomeFlowList& flows = Valuation.Income.GetItem(0).Flows;
  for (int flow = 0; flow < flows.GetCount(); ++flow) {
    for (int layer = 0; layer < flows.GetItem(flow).GetCount(); ++layer, ++layers) {
      const VIncome& income = flows.GetItem(flow).GetItem(layer);
      EXPECT_TRUE(command_.Shows(BRFormatCurrency(income.Value, "GBP", ",0"))) << income.Event;
      EXPECT_TRUE(command_.Shows(income.Event));
    }
  }
  EXPECT_EQ(layers, 4);  // each unit's current rent and review; the relet changes nothing
  EXPECT_TRUE(command_.Shows("5.750%"));
  EXPECT_TRUE(command_.Shows(FormatFloat("0.000%", Valuation.EquivalentYield)));
}

TEST_F(ValuationFormTest, EachRunHasItsOwnCaptionAndDate) {
  form_.ShowPropertySummaryValuation(Property, Valuation, command_, Day(2, 2, 2007));
  EXPECT_TRUE(command_.Shows("Property Summary Valuation"));
  EXPECT_TRUE(command_.Shows("02/02/2007"));
  EXPECT_FALSE(command_.Shows("Property Valuation"));

  Portfolio.Name = "Fund";
  Portfolio.Date = Day(31, 3, 2008);
  // This report takes no date from the caller and shows the portfolio's own.
  form_.ShowPortfolioSummaryValuation(Portfolio, Valuation, command_);
  EXPECT_TRUE(command_.Shows("Portfolio Summary Valuation"));
  EXPECT_TRUE(command_.Shows("31/03/2008"));
  EXPECT_TRUE(command_.Shows("Fund"));

  form_.ShowPropertyDetailedValuation(Property, Valuation, command_, Property.Date);
  EXPECT_TRUE(command_.Shows("Property Valuation"));
  // The first run in this test did show this title, so the check relies on the command keeping
  // only the texts of its latest run.
  EXPECT_FALSE(command_.Shows("Property Summary Valuation"));

  // The caption given is completed with the word Valuation to make the title.
  form_.ShowIncomeDetailedValuation(Valuation.EquivalentYieldIncome, "Equivalent Yield", command_,
                                    Property.Date);
  EXPECT_TRUE(command_.Shows("Equivalent Yield Valuation"));
  EXPECT_TRUE(command_.Shows(BRFormatCurrency(Valuation.EquivalentYieldIncome.Value, "GBP", ",0")));
  // All four reports were given a command, so none of them may have opened the preview.
  EXPECT_EQ(preview_.runs, 0);
}

TEST_F(ValuationFormTest, ExitValuationOpensInThePreviewWithoutCapitalCosts) {
  VCost& roof = AddCost("Roof", TCostBasis::Amount, 100000);
  roof.Type = TCostType::Capital;
  roof.Date = Day(1, 1, 2009);
  roof.DiscountRate = 10;
  // The valuation made in the constructor knows nothing of the roof, so the property is valued
  // again.
  ASSERT_TRUE(Value());
  ASSERT_EQ(Valuation.CapitalCosts.GetCount(), 1);

  // Printing the same valuation with its capital costs first shows that their absence from the
  // exit report is that report's doing.
  form_.ShowPropertyCompositeValuation(Property, Valuation, command_, Property.Date);
  EXPECT_TRUE(command_.Shows("Capital Costs"));
  EXPECT_TRUE(command_.Shows("Roof"));

  form_.ShowPropertyExitValuation(Property, Valuation, Day(1, 1, 2012));
  EXPECT_EQ(preview_.runs, 1);
  EXPECT_TRUE(preview_.Shows("Property Exit Summary Valuation"));
  EXPECT_TRUE(preview_.Shows("Property Exit Valuation"));
  EXPECT_TRUE(preview_.Shows("01/01/2012"));
  EXPECT_FALSE(preview_.Shows("Capital Costs"));
  EXPECT_FALSE(preview_.Shows("Roof"));
}

// A cash flow from 1/1/2007 sold on 1/1/2012, both units' rental values growing 10 % a year as
// the sale is valued on them: (120,000 + 60,000) x 1.1^5 = 289,891.80, of which 75 % is held:
// 217,418.85. The units' 1,000 and 330 sq ft make 1,330, and neither is vacant at the sale.
// The same with no totals worked out yet and after an ordinary valuation has left its own.
TEST_F(ValuationFormTest, ExitSummaryShowsTheTotalsAtTheSaleWhateverRanBefore) {
  Property.EquityShare = 75;
  Unit.Areas.SetTotalArea(1000, 0);
  Second.Areas.SetTotalArea(330, 0);
  // Both units grow alike, so the total ERV can be worked with a single factor: 180,000 x 1.61051
  // = 289,891.80.
  for (VUnit* unit : {&Unit, &Second}) {
    unit->LocalGrowthProfile.StartYear = 2007;
    unit->LocalGrowthProfile.SetRate(0, 10);  // and every later year alike
  }
  VDCFSettings settings;
  VDCF dcf(settings);
  dcf.Settings.StartDate = Day(1, 1, 2007);
  const TDateTime sale = Day(1, 1, 2012);
  for (const bool valuedBefore : {false, true}) {
    // The constructor has already valued the property, so its totals are cleared on each pass; the
    // second pass then fills them again as at the valuation date, which must not show in the exit
    // report.
    Property.Totals = {};
    if (valuedBefore) {
      ASSERT_TRUE(Value());
    }
    VValuation exit;
    ASSERT_TRUE(VPropertyExitValuationBuilder(dcf, Property).Calculate(exit, Options, sale));
    form_.ShowPropertyExitValuation(Property, exit, sale);
    // The count reads as units with the vacant ones in brackets, and 217,418.85 is printed in
    // whole pounds.
    for (const char* text : {"1,330 sq. ft", "2 (0)",
                             "\xC2\xA3"
                             "217,419"}) {
      EXPECT_TRUE(preview_.Shows(text)) << text << (valuedBefore ? " after a valuation" : "");
    }
  }
}

// The text placed right after caption, where the template puts a line's figure; empty without
// the caption.
std::string FigureOf(const testing::CapturingCommand& command, const std::string& caption) {
  const auto found = std::find(command.texts.begin(), command.texts.end(), caption);
  return found == command.texts.end() || found + 1 == command.texts.end() ? std::string()
                                                                          : *(found + 1);
}

// The detailed template prints the lines of the figures a report carries and no others: a single
// capital income carries only its gross, a property every figure. Both are kept as PDF files
// beside the test program for a person to look at.
TEST_F(ValuationFormTest, DetailedValuationPrintsALineOnlyForAFigureItCarries) {
  const std::string gross = "Gross Capital Value";
  const std::string net = "Net Capital Value";
  const std::string netNet = "Net Net Capital Value";
  const std::string yield = "Equivalent Yield";
  // Each report is wrapped to take any command, so the same run can be captured for checking and
  // then written as a PDF. The title given here contains the words Equivalent Yield, so the check
  // that no such line is printed needs Shows to compare whole texts.
  const auto income = [&](ReportCommand& command) {
    form_.ShowIncomeDetailedValuation(Valuation.EquivalentYieldIncome, "Exit Equivalent Yield",
                                      command, Property.Date);
  };
  const auto property = [&](ReportCommand& command) {
    form_.ShowPropertyDetailedValuation(Property, Valuation, command, Property.Date);
  };
  const struct {
    const char* file;
    std::function<void(ReportCommand&)> run;
    std::vector<std::pair<std::string, std::string>> lines;
    std::vector<std::string> absent;
  } cases[] = {
      {"income_detailed_valuation.pdf",
       income,
       {{gross, BRFormatCurrency(Valuation.EquivalentYieldIncome.Value, "GBP", ",0")}},
       {net, netNet, yield}},
      {"property_detailed_valuation.pdf",
       property,
       {{gross, BRFormatCurrency(Valuation.Gross, "GBP", ",0")},
        {net, BRFormatCurrency(Valuation.Net, "GBP", ",0")},
        {netNet, BRFormatCurrency(Valuation.NetNet, "GBP", ",0")},
        {yield, FormatFloat("0.000%", Valuation.EquivalentYield)}},
       {}},
  };
  for (const auto& c : cases) {
    testing::CapturingCommand command;
    c.run(command);
    for (const auto& [caption, figure] : c.lines) EXPECT_EQ(FigureOf(command, caption), figure);
    for (const std::string& caption : c.absent) EXPECT_FALSE(command.Shows(caption)) << caption;
    // Contains compares whole texts, so this catches a figure printed as nothing but a zero amount
    // and leaves longer amounts alone.
    EXPECT_THAT(command.texts, Not(Contains("\xC2\xA3"
                                            "0")))
        << c.file;
    ReportPdfCommand pdf(QCoreApplication::applicationDirPath().toStdString() + "/" + c.file);
    c.run(pdf);
  }
}

// The first unit alone: 1,666,668.98, of which half is held at an equity share of 50 %.
TEST_F(ValuationFormTest, UnitValuationShowsTheShareHeld) {
  const struct {
    double share;
    const char* title;
    const char* value;
  } cases[] = {
      {100, "CAPITAL VALUE", "£1,666,669"},
      {50, "CAPITAL VALUE (Equity Share 50.000%)", "£833,334"},
  };
  for (const auto& c : cases) {
    Property.EquityShare = c.share;
    // The form values the unit itself from the property and options, so changing the equity share
    // needs no call to Value. Half of 1,666,668.98 is 833,334.49, printed as 833,334.
    form_.ShowUnitValuation(Property, Unit, Options);
    EXPECT_TRUE(preview_.Shows(c.title)) << c.share;
    EXPECT_TRUE(preview_.Shows(c.value)) << c.share;
  }
  // These texts come from the last run, the one at a share of 50 %.
  EXPECT_THAT(preview_.texts, Contains("High Street"));
  EXPECT_THAT(preview_.texts, Contains("Unit 1"));
  for (const char* text : {"Valuation Date:", "01/01/2007", "Years' Purchase:",
                           "Annually in Arrears", "Method:", "Term & Reversion"}) {
    EXPECT_THAT(preview_.texts, Contains(text));
  }
  EXPECT_THAT(preview_.texts, Not(Contains("Sinking Fund:")));
}

// The printed page, kept beside the test program for a person to look at: the capital value
// carries the pound sign as the figures above it do.
TEST_F(ValuationFormTest, UnitValuationPdfShowsTheCapitalValueWithItsCurrencySign) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  const std::string file =
      QCoreApplication::applicationDirPath().toStdString() + "/unit_valuation.pdf";
  ReportPdfCommand pdf(file);
  Property.EquityShare = 75;
  // This report takes no command, so a form is built with the PDF command in the preview's place
  // to get it into a file.
  TValuationForm(testing::SourceTreeReports(), pdf).ShowUnitValuation(Property, Unit, Options);
  const std::string text = testing::CommandOutput("pdftotext -layout '" + file + "' -");
  // 1,666,668.98 x 0.75 = 1,250,001.7
  EXPECT_THAT(text,
              ::testing::ContainsRegex("CAPITAL VALUE \\(Equity Share 75.000%\\) +£1,250,002"));
}

// A head lease to 31/12/2049 over the first unit at 10 % of its rent, capitalised at 8 %:
// 10,000 x YP 3 y @ 8 % + 12,000 x YP 40 y @ 8 % x 1.08^-3 = 139,364.68.
TEST_F(ValuationFormTest, TenureValuationCapitalisesItsHeadRent) {
  VTenure& leasehold = AddLeasehold("Leasehold");
  VHeadLease& headLease = *leasehold.HeadLease;
  headLease.HeadRentValuation = THeadRentValuation::CapitalValue;
  // Both rates are set alike, so the term and the reversion are capitalised at the same 8 %.
  headLease.LocalCapProfile.Rate1.Value = 8;
  headLease.LocalCapProfile.Rate2.Value = 8;
  headLease.HeadRentPercentage = 10;
  // The head rent is a percentage of the rent of the units held under the lease, so the unit must
  // refer to this tenure before the report is run.
  Unit.TenureRef.SetObject(leasehold);
  form_.ShowTenureValuation(Property, leasehold, Options);
  EXPECT_EQ(preview_.runs, 1);
  for (const char* text : {"High Street", "Leasehold", "Lease Expiry Date:", "31/12/2049",
                           "CAPITAL VALUE", "£139,365"}) {
    EXPECT_THAT(preview_.texts, Contains(text));
  }
}

// The composite preview as the user sees it; the picture stays beside the test program.
TEST_F(ValuationFormTest, CompositePreviewPicture) {
  testing::ScriptedPrompts prompts;
  bool saved = false;
  // The script must be in place before the report is shown, because it acts on the preview while
  // the call that opened it is still running. Triggering the close action, found by its object
  // name, lets that call return.
  testing::ModalScript script({[&](QDialog& preview) {
    preview.resize(1100, 900);
    saved = testing::SaveWindowPicture(preview, "composite_valuation_preview.png");
    preview.findChild<QAction*>("FileClose")->trigger();
  }});
  // The same prompts object serves as both message boxes and file dialogs.
  ReportShowCommand show(prompts, prompts);
  form_.ShowPropertyCompositeValuation(Property, Valuation, show, Property.Date);
  // saved turns true only inside the script, so this also proves that the preview opened; the next
  // check shows that no further dialog came up.
  EXPECT_TRUE(saved);
  EXPECT_EQ(script.unscripted, 0);
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace brantor
