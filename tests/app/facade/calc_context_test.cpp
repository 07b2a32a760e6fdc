/*
 * Runs the portfolio-wide revaluation and DCF loops over a small in-memory portfolio and checks
 * how far each one gets. A recording progress object supplies the cancel and keeps the sequence of
 * progress calls, so one run shows both the results left on the model and the order in which they
 * were announced. Portfolio and options belong to the fixture, which is built anew for each test,
 * so valuations from one run cannot be mistaken for those of another.
 */
#include "app/facade/calc_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "engine/dcf/dcf.h"
#include "support/let_unit_model.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using testing::Day;

class CalcPortfolioTest : public ::testing::Test {
 protected:
  CalcPortfolioTest() {
    portfolio_.Date = Day(1, 1, 2007);
    for (const char* name : {"P1", "P2", "P3", "P4", "P5"}) {
      VProperty& property = portfolio_.Properties.AddProperty();
      property.Name = name;
      property.Date = Day(1, 1, 2007);
    }
  }

  // The properties a builder ran for: a valuation is made on the first run.
  std::vector<std::string> Valued() {
    std::vector<std::string> names;
    // Names come back in list order, so a result of P1, P2, P3 also shows that the properties left
    // alone are the ones at the end.
    for (VProperty* property : portfolio_.GetProperties().Items()) {
      if (property->Valuation) names.push_back(property->Name);
    }
    return names;
  }

  VPortfolio portfolio_;
  VModelOptions options_;
};

// Cancel pressed during the third of five properties: that property's step is the last, and the
// portfolio is not valued.
TEST_F(CalcPortfolioTest, ACancelStopsAfterThatPropertyAndValuesNoPortfolio) {
  testing::RecordingProgress progress(3);
  TbrCalcPortfolio calc(portfolio_, progress, options_);
  EXPECT_FALSE(calc.CalculateAllValuations());
  EXPECT_THAT(Valued(), ::testing::ElementsAre("P1", "P2", "P3"));
  EXPECT_EQ(portfolio_.Valuation, nullptr);
  // P3 still gets its Step, P4 is not announced, and Finish comes even though the run was
  // cancelled. The maximum of 5 counts the properties alone, without a step for the portfolio.
  EXPECT_THAT(progress.calls,
              ::testing::ElementsAre("Caption Revaluing properties", "SetMax 5", "Start",
                                     "Message Revaluing P1", "Step", "Message Revaluing P2", "Step",
                                     "Message Revaluing P3", "Step", "Finish"));
}

TEST_F(CalcPortfolioTest, WithoutACancelEveryPropertyThenThePortfolioIsValued) {
  testing::RecordingProgress progress;
  EXPECT_TRUE(TbrCalcPortfolio(portfolio_, progress, options_).CalculateAllValuations());
  EXPECT_EQ(Valued().size(), 5u);
  EXPECT_NE(portfolio_.Valuation, nullptr);

  // With no properties the loop counts as completed, not cancelled: it returns true and still
  // starts and finishes the progress, with a maximum of 0.
  VPortfolio empty;
  empty.Date = Day(1, 1, 2007);
  testing::RecordingProgress emptyProgress;
  TbrCalcPortfolio emptyCalc(empty, emptyProgress, options_);
  EXPECT_TRUE(emptyCalc.RevalueProperties());
  EXPECT_THAT(emptyProgress.calls, ::testing::ElementsAre("Caption Revaluing properties",
                                                          "SetMax 0", "Start", "Finish"));
}

// The same loop for the DCFs: each property's sheet is cut into its five yearly columns up to the
// cancel, and the portfolio's is not built.
TEST_F(CalcPortfolioTest, ACancelStopsTheDCFsAfterThatPropertyAndBuildsNoPortfolioDCF) {
  // The dates span the five calendar years 2007 to 2011, hence five columns. The portfolio gets
  // them too, so its zero columns below come from the cancel and not from absent dates.
  for (VInvestment* investment : std::initializer_list<VInvestment*>{
           &portfolio_, portfolio_.Properties.GetItem(0), portfolio_.Properties.GetItem(1),
           portfolio_.Properties.GetItem(2), portfolio_.Properties.GetItem(3),
           portfolio_.Properties.GetItem(4)}) {
    GetDCF(*investment).Settings.StartDate = Day(1, 1, 2007);
    GetDCF(*investment).Settings.ExitDate = Day(31, 12, 2011);
  }
  testing::RecordingProgress progress(3);
  EXPECT_FALSE(TbrCalcPortfolio(portfolio_, progress, options_).CalculateAllDCFs());
  std::vector<int> columns;
  for (VProperty* property : portfolio_.GetProperties().Items()) {
    columns.push_back(GetDCF(*property).Columns.GetCount());
  }
  EXPECT_THAT(columns, ::testing::ElementsAre(5, 5, 5, 0, 0));
  EXPECT_EQ(GetDCF(portfolio_).Columns.GetCount(), 0);
  EXPECT_EQ(progress.calls.front(), "Caption Recalculating property DCFs");
  // Index 3 comes after the caption, SetMax and Start, so it is the first property's message.
  EXPECT_EQ(progress.calls.at(3), "Message Recalculating P1");
  EXPECT_EQ(progress.calls.back(), "Finish");
}

}  // namespace
}  // namespace brantor
