#include "reports/dcf/dcf_report_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/dcf/dcf.h"
#include "engine/dcf/value_row.h"
#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using ::testing::Contains;

TEST(IntervalTextTest, NamesTheUsualColumnLengthsOnly) {
  const std::vector<std::pair<int, std::string>> cases{
      {1, "Monthly"}, {3, "Quarterly"}, {6, "Half-Yearly"}, {12, "Annual"}, {2, ""}, {0, ""}};
  for (const auto& [months, text] : cases) EXPECT_EQ(IntervalText(months), text) << months;
}

// A grid of three rows of a caption and three amounts: two period headings that read alike,
// a row in its own format and one in its currency's.
class DCFReportFormTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  DCFReportFormTest() : dcf_(GetDCF(Property)) {
    Property.CurrencyCode = "GBP";
    dcf_.Settings.Interval = 12;
    dcf_.Settings.NPV = 123456.7;
    VCustomRow& dates = Row({"", "2011", "2011", "2012"}, {});
    VCustomRow& rent = Row({"Gross Rent"}, {100000, 100000, 110000});
    rent.DisplayFormat = ",0.00";
    VCustomRow& value = Row({"Net Value"}, {1234.5, -1234.5, 0});
    value.DisplayFormat.clear();
    value.CurrencyCode = "GBP";
    for (VCustomRow* row : {&dates, &rent, &value}) dcf_.Grid.AddRow(*row);
    dcf_.ColCount = 4;
  }

  VCustomRow& Row(const std::vector<std::string>& texts, const std::vector<double>& amounts) {
    auto row = std::make_unique<VValueRow>(3);
    for (std::size_t i = 0; i < texts.size(); ++i) row->SetTextCell(int(i), texts[i]);
    for (std::size_t i = 0; i < amounts.size(); ++i) row->SetValueCell(int(i) + 1, amounts[i]);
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
  ASSERT_NE(cells.Text(0, 1), nullptr);
  EXPECT_EQ(*cells.Text(0, 1), "2011");
  EXPECT_EQ(*cells.Text(0, 2), "2011");
  EXPECT_EQ(*cells.Text(1, 3), "110,000.00");
  EXPECT_EQ(*cells.Text(2, 1),
            "\xC2\xA3"
            "1,235");
  EXPECT_EQ(*cells.Text(2, 2),
            "-\xC2\xA3"
            "1,235");

  form_.ShowPropertySummaryDCF(Property, command_);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const std::string text = dcf_.Grid.IsNumeric(column, row) ? *cells.Text(row, column)
                                                                : dcf_.Grid.GetText(column, row);
      if (!text.empty()) EXPECT_THAT(command_.texts, Contains(text)) << row << "," << column;
    }
  }
  for (const char* text : {"Property DCF", "High Street", "Annual",
                           "\xC2\xA3"
                           "123,457"}) {
    EXPECT_THAT(command_.texts, Contains(text)) << text;
  }
}

TEST_F(DCFReportFormTest, AnEmptyGridAddsNothingAndTheSummaryStillPrints) {
  GetDCF(Portfolio).Settings.Interval = 2;
  form_.ShowPortfolioSummaryDCF(Portfolio, command_);
  EXPECT_EQ(command_.runs, 1);
  EXPECT_THAT(command_.texts, Contains("Portfolio DCF"));
  CrossTabCells cells;
  FillDCFCells(GetDCF(Portfolio), cells);
  EXPECT_EQ(cells.rowCount, 0);
  form_.Summary().First();
  EXPECT_EQ(ValueToText(form_.Summary().Field("Interval")), "");
}

}  // namespace
}  // namespace brantor
