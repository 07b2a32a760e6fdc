/*
 * Checks the running yields report for a property and for a portfolio, using a valuation of two
 * units worked out once for each test. The form copies the valuation's running yields into its
 * income dataset and prints through the command it is given, so the tests compare both the rows
 * and the captured texts.
 */
#include "reports/valuation/running_yields_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::Day;
using ::testing::Not;

class RunningYieldsFormTest : public ::testing::Test, protected testing::TwoUnitValuation {
 protected:
  // A failed valuation is reported with EXPECT, because a fatal assertion cannot be used in a
  // constructor.
  RunningYieldsFormTest() { EXPECT_TRUE(Value()); }

  testing::CapturingCommand command_;
  TRunningYieldsForm form_{testing::SourceTreeReports()};
};

// One row per change of income: 150,000 now, the reviews of 2010 to the ERV of 180,000; the
// header shows the date the caller gives.
TEST_F(RunningYieldsFormTest, RowsFollowTheValuationsRunningYieldsUnderTheGivenDate) {
  ASSERT_GE(Valuation.RunningYields.GetCount(), 2);
  form_.ShowPropertyRunningYields(Property, Valuation, command_, Day(31, 3, 2012));
  EXPECT_EQ(form_.Income().RowCount(), std::size_t(Valuation.RunningYields.GetCount()));
  for (const char* text : {"Property Running Yields", "High Street", "31/03/2012", "01/01/2007",
                           "\xC2\xA3"
                           "150,000",
                           "\xC2\xA3"
                           "2,500,003"}) {
    EXPECT_THAT(command_.texts, Contains(text)) << text;
  }
  // Field reads the current row, so the dataset is first put back to its start.
  form_.Income().First();
  EXPECT_DOUBLE_EQ(ValueToNumber(form_.Income().Field("Yield")),
                   Valuation.RunningYields.GetItem(0).Yield);
}

TEST_F(RunningYieldsFormTest, WithoutRunningYieldsTheSummaryStillPrints) {
  // Only the running yields are removed; the valuation keeps its net value, which the summary must
  // still print with no income rows above it.
  Valuation.RunningYields.Clear();
  Portfolio.Name = "Fund";
  Portfolio.CurrencyCode = "GBP";
  form_.ShowPortfolioRunningYields(Portfolio, Valuation, command_, Day(1, 1, 2007));
  EXPECT_EQ(form_.Income().RowCount(), 0u);
  EXPECT_THAT(command_.texts, Contains("Portfolio Running Yields"));
  EXPECT_THAT(command_.texts, Contains("\xC2\xA3"
                                       "2,364,069"));
}

}  // namespace
}  // namespace brantor
