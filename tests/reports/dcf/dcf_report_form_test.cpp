/*
 * Checks how a discounted cash flow's grid and settings turn into report text. The fixtures write
 * rows and rates straight into the DCF of a property or a portfolio, then hand that owner to one
 * shared form, which prints to a command. The command decides what can be checked: one captures
 * texts, one keeps them page by page, and one writes a PDF that external tools read back. The grid
 * and the settings have to be in place before the form's Show call, since that call is what prints
 * them.
 */
#include "reports/dcf/dcf_report_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/dcf/dcf.h"
#include "engine/dcf/value_row.h"
#include "reports/command_output.h"
#include "reports/output/report_pdf_command.h"
#include "reports/prepared_texts.h"
#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using ::testing::Contains;

// A length without a name gives an empty text rather than a number or an error, as 2 and 0 months
// show. The summary test with an interval of 2 relies on this.
TEST(IntervalTextTest, NamesTheUsualColumnLengthsOnly) {
  const std::vector<std::pair<int, std::string>> cases{
      {1, "Monthly"}, {3, "Quarterly"}, {6, "Half-Yearly"}, {12, "Annual"}, {2, ""}, {0, ""}};
  for (const auto& [months, text] : cases) EXPECT_EQ(IntervalText(months), text) << months;
}

// A grid of three rows of a caption and three amounts: two period headings that read alike,
// a row in its own format and one in its currency's.
class DCFReportFormTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  // The reference reaches the DCF of Property itself, so what is set here is what the form prints
  // when a test passes it Property.
  DCFReportFormTest() : dcf_(GetDCF(Property)) {
    Property.CurrencyCode = "GBP";
    dcf_.Settings.Interval = 12;
    dcf_.Settings.NPV = 123456.7;
    // The two equal headings "2011" catch a lookup by heading text, which could not tell columns 1
    // and 2 apart.
    VCustomRow& dates = Row({"", "2011", "2011", "2012"}, {});
    VCustomRow& rent = Row({"Gross Rent"}, {100000, 100000, 110000});
    rent.DisplayFormat = ",0.00";
    VCustomRow& value = Row({"Net Value"}, {1234.5, -1234.5, 0});
    // With its own format emptied, the row falls back to its currency: 1234.5 in GBP prints as
    // £1,235, without decimals. The rent row keeps its format and prints 110,000.00.
    value.DisplayFormat.clear();
    value.CurrencyCode = "GBP";
    for (VCustomRow* row : {&dates, &rent, &value}) dcf_.Grid.AddRow(*row);
    // One caption column plus the three value columns each row is built with.
    dcf_.ColCount = 4;
  }

  // Builds a row whose texts start at column 0 and whose amounts start at column 1, after the
  // caption. A date row passes four texts and no amounts; a value row passes its caption and three
  // amounts.
  VCustomRow& Row(const std::vector<std::string>& texts, const std::vector<double>& amounts) {
    auto row = std::make_unique<VValueRow>(3);
    for (std::size_t i = 0; i < texts.size(); ++i) row->SetTextCell(int(i), texts[i]);
    for (std::size_t i = 0; i < amounts.size(); ++i) row->SetValueCell(int(i) + 1, amounts[i]);
    // The vector holds pointers, so the references returned for earlier rows stay valid when it
    // grows. The constructor depends on this, as it holds three of them at once.
    rows_.push_back(std::move(row));
    return *rows_.back();
  }

  VDCF& dcf_;
  std::vector<std::unique_ptr<VCustomRow>> rows_;
  testing::CapturingCommand command_;
  TDCFReportForm form_{testing::SourceTreeReports()};
};

TEST_F(DCFReportFormTest, EveryGridTextIsInTheCrossTabByIndex) {
  CrossTabCells cells;
  FillDCFCells(dcf_, cells);
  EXPECT_EQ(cells.rowCount, 3);
  EXPECT_EQ(cells.columnCount, 4);
  // Text gives a pointer, so this stops the test before the lines below dereference a null one.
  ASSERT_NE(cells.Text(0, 1), nullptr);
  EXPECT_EQ(*cells.Text(0, 1), "2011");
  EXPECT_EQ(*cells.Text(0, 2), "2011");
  EXPECT_EQ(*cells.Text(1, 3), "110,000.00");
  // The literal is split because a hex escape takes every hex digit that follows it: joined up,
  // the 1 of "1,235" would become part of \xA3.
  EXPECT_EQ(*cells.Text(2, 1),
            "\xC2\xA3"
            "1,235");
  EXPECT_EQ(*cells.Text(2, 2),
            "-\xC2\xA3"
            "1,235");

  form_.ShowPropertySummaryDCF(Property, command_);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The grid takes column then row, the cross tab row then column. Amounts are compared as the
      // cross tab formatted them, other cells with the grid's own text.
      const std::string text = dcf_.Grid.IsNumeric(column, row) ? *cells.Text(row, column)
                                                                : dcf_.Grid.GetText(column, row);
      if (!text.empty()) EXPECT_THAT(command_.texts, Contains(text)) << row << "," << column;
    }
  }
  // "Annual" comes from the interval of 12 months and £123,457 from the net present value of
  // 123456.7, rounded to whole pounds.
  for (const char* text : {"Property DCF", "High Street", "Annual",
                           "\xC2\xA3"
                           "123,457"}) {
    EXPECT_THAT(command_.texts, Contains(text)) << text;
  }
}

TEST_F(DCFReportFormTest, AnEmptyGridAddsNothingAndTheSummaryStillPrints) {
  // The fixture fills only the property's grid, so the portfolio's has no rows. The interval of 2
  // months has no name and must come out blank.
  GetDCF(Portfolio).Settings.Interval = 2;
  form_.ShowPortfolioSummaryDCF(Portfolio, command_);
  EXPECT_EQ(command_.runs, 1);
  EXPECT_THAT(command_.texts, Contains("Portfolio DCF"));
  CrossTabCells cells;
  FillDCFCells(GetDCF(Portfolio), cells);
  EXPECT_EQ(cells.rowCount, 0);
  // The summary dataset is placed on its first record before a field is read.
  form_.Summary().First();
  EXPECT_EQ(ValueToText(form_.Summary().Field("Interval")), "");
}

// Rates of 8 %, 7 % and 5 % print as such; an IRR and a MIRR print beside them when there is one,
// and nothing, not 0.000 %, when no rate solves the flows or nothing was paid out.
TEST_F(DCFReportFormTest, ARateThatDoesNotExistPrintsBlank) {
  dcf_.Settings.DiscountRate = 8;
  dcf_.Settings.FinanceRate = 7;
  dcf_.Settings.ReinvestRate = 5;
  // A rate that does not exist is held as NaN, which differs from a real rate of zero.
  const double none = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double irr, mirr;
    const char* irrField;
    const char* mirrField;
    std::vector<std::string> shown;
  } cases[] = {{12.5, 6.5, "12.5", "6.5", {"12.500%", "6.500%"}},
               {none, 6.5, "", "6.5", {"6.500%"}},
               {none, none, "", "", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.irrField);
    dcf_.Settings.IRR = c.irr;
    dcf_.Settings.MIRR = c.mirr;
    form_.ShowPropertySummaryDCF(Property, command_);
    form_.Summary().First();
    // The dataset field holds the bare number, "12.5", while the printed text adds decimals and
    // the sign, "12.500%". Both have to be blank for NaN.
    EXPECT_EQ(ValueToText(form_.Summary().Field("IRR")), c.irrField);
    EXPECT_EQ(ValueToText(form_.Summary().Field("MIRR")), c.mirrField);
    for (const char* rate : {"8.000%", "7.000%", "5.000%"}) {
      EXPECT_THAT(command_.texts, Contains(rate));
    }
    for (const std::string& rate : c.shown) EXPECT_THAT(command_.texts, Contains(rate));
    // Contains compares whole texts here, so only a text that is exactly "0.000%" would fail.
    EXPECT_THAT(command_.texts, ::testing::Not(Contains("0.000%")));
    EXPECT_THAT(command_.texts,
                ::testing::Not(Contains(::testing::ContainsRegex("(nan|NaN|inf)%"))));
  }
  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const std::string file =
      QCoreApplication::applicationDirPath().toStdString() + "/summary_dcf_no_irr.pdf";
  // The settings are still those of the last case, so the PDF is printed with neither an IRR nor a
  // MIRR.
  ReportPdfCommand pdf(file);
  form_.ShowPropertySummaryDCF(Property, pdf);
  // The -layout option keeps columns side by side on one line, which lets the patterns below look
  // from a rate's label to the next column's label. The final dash sends the text to standard
  // output.
  const std::string text = testing::CommandOutput("pdftotext -layout '" + file + "' -");
  EXPECT_THAT(text, ::testing::HasSubstr("8.000%"));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("0.000%")));
  // Both rates' lines hold nothing before the next column.
  EXPECT_THAT(text, ::testing::ContainsRegex("IRR +Exit Date"));
  EXPECT_THAT(text, ::testing::ContainsRegex("MIRR +Interval"));
}

// Keeps the texts of each prepared page.
class PageTextsCommand : public ReportCommand {
 public:
  std::vector<std::vector<std::string>> pages;

 protected:
  void Output(Report& report) override {
    // Drops the pages of the run before, so a command used twice holds only the last report.
    pages.clear();
    for (int page = 0; page < static_cast<int>(report.Prepared().pages.size()); ++page)
      pages.push_back(testing::PageTexts(report.Prepared(), page));
  }
};

// The portfolio grid: the dates, a row of amounts per caption, then the totals' heading, a
// caption without amounts, and its two rows.
class TotalsAtAPageFoot : public DCFReportFormTest {
 protected:
  void Fill(const std::vector<std::string>& captions, bool withTotals) {
    VDCF& dcf = GetDCF(Portfolio);
    // The test fills the same grid twice, and rows left from the first fill would shift the page
    // break.
    dcf.Grid.Clear();
    dcf.Grid.AddRow(Row({"", "2011", "2012", "2013"}, {}));
    for (const std::string& caption : captions) dcf.Grid.AddRow(Row({caption}, {1, 2, 3}));
    if (withTotals) {
      // A caption without amounts is what makes this row a heading for the rows below it.
      dcf.Grid.AddRow(Row({"Portfolio Totals"}, {}));
      dcf.Grid.AddRow(Row({"Gross Rent"}, {4, 5, 6}));
      dcf.Grid.AddRow(Row({"Net Income"}, {7, 8, 9}));
    }
    dcf.ColCount = 4;
  }
  static std::vector<std::string> Captions(int count) {
    std::vector<std::string> captions;
    for (int row = 1; row <= count; ++row) captions.push_back("Row " + std::to_string(row));
    return captions;
  }
  static bool On(const std::vector<std::string>& page, const std::string& text) {
    // Whole texts are compared, so "Row 1" is not found merely because "Row 10" is on the page.
    return std::find(page.begin(), page.end(), text) != page.end();
  }

  PageTextsCommand pages_;
};

// How many rows of amounts the first page holds is found by printing more than it does; with one
// fewer, the totals' heading would be the first page's last row. It starts the second page
// instead, above its two rows, and the first page ends with the row before it.
TEST_F(TotalsAtAPageFoot, TheHeadingStartsTheNextPageWithItsRows) {
  Fill(Captions(80), false);
  form_.ShowPortfolioSummaryDCF(Portfolio, pages_);
  ASSERT_GE(pages_.pages.size(), 2u);
  int fitting = 0;
  while (On(pages_.pages[0], "Row " + std::to_string(fitting + 1))) ++fitting;
  // At least one row must remain after taking one away, or before.back() below would read an empty
  // vector.
  ASSERT_GT(fitting, 1);

  // If the first page held 50 rows, this makes 49, and the heading would be row 50, the last that
  // fits.
  const std::vector<std::string> before = Captions(fitting - 1);
  Fill(before, true);
  form_.ShowPortfolioSummaryDCF(Portfolio, pages_);
  ASSERT_EQ(pages_.pages.size(), 2u);
  EXPECT_TRUE(On(pages_.pages[0], before.back()));
  for (const char* text : {"Portfolio Totals", "Gross Rent", "Net Income"}) {
    EXPECT_FALSE(On(pages_.pages[0], text)) << text;
    EXPECT_TRUE(On(pages_.pages[1], text)) << text;
  }

  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const std::string file =
      QCoreApplication::applicationDirPath().toStdString() + "/summary_dcf_totals.pdf";
  ReportPdfCommand pdf(file);
  form_.ShowPortfolioSummaryDCF(Portfolio, pdf);
  // Renders page 2 alone to a PNG. With -singlefile no page number is added to the name, and
  // cutting the four characters of ".pdf" gives summary_dcf_totals_page2.png.
  testing::CommandOutput("pdftoppm -png -r 70 -f 2 -l 2 -singlefile '" + file + "' '" +
                         file.substr(0, file.size() - 4) + "_page2'");
}

}  // namespace
}  // namespace brantor
