/*
 * Checks the rules under the sensitivity window directly, without the form: which categories and
 * results may be chosen, what a calculation puts on the page, and how steps and item ticks travel
 * to and from a category. TSASetup changes the model's selection and Calculate fills a TSAPage
 * from it, which TSAPageModel then shows as a grid with titles. Step settings and the variables
 * grid work on a single category, loading from it and storing back. A changed selection or step
 * reaches the page only through another Calculate.
 */
#include "dialogs/sensitivity/sa_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/sensitivity/sa_page_model.h"
#include "dialogs/sensitivity/sa_step_settings.h"
#include "dialogs/sensitivity/sa_variables_source.h"
#include "dialogs/sensitivity/two_let_units.h"
#include "engine/sensitivity/property/sa_property_model.h"
#include "engine/sensitivity/sa_page.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

// The model offers "ERV", "Profile Cap Rates",
// "All Cap Rates" and "Eq Yield" (ERV and All Cap Rates checked) and "Gross" (checked), "Net" and
// "Eq Yield".
class SASetupTest : public ::testing::Test, protected testing::TwoLetUnits {
 protected:
  // These index the model's categories and results, so they must keep the order in which the model
  // offers them.
  enum { kERV, kProfileRates, kAllRates, kEqYield };
  enum { kGross, kNet, kYield };

  std::vector<double> ERVs() const {
    std::vector<double> values;
    for (VUnit* unit : Property.Units.Items()) values.push_back(unit->ERV.Value);
    return values;
  }

  VSAPropertyModel model_{Property, Options};
  // Works on model_, which is declared first and so outlives it; the tests read the outcome of a
  // choice from the model.
  TSASetup setup_{model_};
  TSAPage page_;
};

// CheckCategory answers with the message to show, and an empty string means the change was
// accepted. A refused category stays unchecked.
TEST_F(SASetupTest, AThirdCategoryIsRefusedAndSwappingNeedsTwo) {
  EXPECT_TRUE(setup_.CategoryChecked(kERV));
  EXPECT_TRUE(setup_.CategoryChecked(kAllRates));
  EXPECT_TRUE(setup_.ResultChecked(kGross));
  EXPECT_FALSE(setup_.ResultChecked(kNet));
  EXPECT_EQ(setup_.CheckCategory(kEqYield, true), "You can only select 2 items.");
  EXPECT_FALSE(setup_.CategoryChecked(kEqYield));
  EXPECT_EQ(setup_.CheckCategory(kAllRates, true), "");  // checked already: no third
  setup_.SetSwapAxes(true);
  EXPECT_TRUE(setup_.SwapAxes());
  // Down to one category, the swap set above is dropped and not merely disabled. This also makes
  // room for Eq Yield, which was refused before.
  EXPECT_EQ(setup_.CheckCategory(kAllRates, false), "");
  EXPECT_FALSE(setup_.CanSwapAxes());
  EXPECT_FALSE(setup_.SwapAxes());
  EXPECT_EQ(setup_.CheckCategory(kEqYield, true), "");
  EXPECT_EQ(setup_.CheckedCategoryCount(), 2);
}

TEST_F(SASetupTest, NothingIsComputedWithoutACategoryAndAResult) {
  EXPECT_EQ(setup_.SelectionProblem(), "");
  setup_.CheckResult(kGross, false);
  EXPECT_EQ(setup_.SelectionProblem(), "No results selected.");
  // With the result still unchecked, the missing categories are reported instead, so they are
  // checked first.
  setup_.CheckCategory(kERV, false);
  setup_.CheckCategory(kAllRates, false);
  EXPECT_EQ(setup_.SelectionProblem(), "No categories selected.");
}

TEST_F(SASetupTest, OneCategoryOfFiveStepsAgainstGrossAndNetIsASixByThreeGrid) {
  setup_.CheckCategory(kAllRates, false);
  setup_.CheckResult(kNet, true);
  // A null progress is allowed: the run then reports to nobody and cannot be cancelled.
  ASSERT_TRUE(setup_.Calculate(page_, nullptr));
  EXPECT_EQ(page_.RowCount, 5);
  EXPECT_EQ(page_.ColCount, 2);
  EXPECT_EQ(page_.ColTitles, (std::vector<std::string>{"Gross", "Net"}));
  EXPECT_EQ(page_.RowHeader, "ERV");
  EXPECT_TRUE(page_.ShowRowHeader);
  EXPECT_EQ(model_.RowCategory, model_.Categories[kERV].get());
  // With one category the columns are the results, so there is no column category.
  EXPECT_EQ(model_.ColCategory, nullptr);
  TSAPageModel grid;
  // The grid adds a title row and a title column to the page: 5 by 2 becomes 6 by 3. Grid cell (3,
  // 1) is therefore page row 2, column 0, and GetCell takes the column first.
  grid.SetPage(&page_);
  EXPECT_EQ(grid.rowCount(), 6);
  EXPECT_EQ(grid.columnCount(), 3);
  EXPECT_EQ(grid.index(0, 2).data().toString(), "Net");
  EXPECT_EQ(grid.index(3, 0).data().toString().toStdString(), page_.GetRowTitle(2));
  EXPECT_EQ(grid.index(3, 1).data().toString().toStdString(), page_.GetCell(0, 2));
  EXPECT_EQ(grid.index(0, 0).data().toString(), "");
  EXPECT_EQ(TSASetup::ReportProblem(&page_), "");
}

TEST_F(SASetupTest, SwappedAxesAndTheChosenResultsReachTheModel) {
  setup_.CheckResult(kNet, true);
  setup_.CheckResult(kGross, false);
  // ERV is on the rows by default; swapping moves All Cap Rates there and ERV to the columns.
  setup_.SetSwapAxes(true);
  ASSERT_TRUE(setup_.Calculate(page_, nullptr));
  EXPECT_EQ(model_.RowCategory, model_.Categories[kAllRates].get());
  EXPECT_EQ(model_.ColCategory, model_.Categories[kERV].get());
  // Gross was unchecked, so Net alone reaches the model and also becomes the page's caption.
  ASSERT_EQ(model_.SelectedResults.GetCount(), 1);
  EXPECT_EQ(model_.SelectedResults.GetItem(0).Name, "Net");
  EXPECT_EQ(page_.Caption, "Net");
  EXPECT_EQ(page_.RowHeader, "All Cap Rates");
}

TEST_F(SASetupTest, ReportingNeedsAPageWithAMovingAxis) {
  EXPECT_EQ(TSASetup::ReportProblem(nullptr), "Nothing to report");
  model_.Categories[kERV]->Step = 0;
  model_.Categories[kAllRates]->Step = 0;
  // Steps of 0 do not stop the calculation; the page is filled, and only the report is refused.
  ASSERT_TRUE(setup_.Calculate(page_, nullptr));
  EXPECT_EQ(TSASetup::ReportProblem(&page_), "Nothing adjusted");
  model_.Categories[kAllRates]->Step = 0.5;
  // The page must be calculated again before it is asked about, now with one axis moving and ERV
  // still at 0.
  ASSERT_TRUE(setup_.Calculate(page_, nullptr));
  EXPECT_EQ(TSASetup::ReportProblem(&page_), "");
}

// The maximum is announced ahead of everything else: 5 ERV steps by 5 rate steps are 25 cells. The
// progress cancels after 4, and Calculate returns false with the ERVs restored.
TEST_F(SASetupTest, ACancelledRunStopsAndLeavesTheERVsAsTheyWere) {
  const std::vector<double> before = ERVs();
  testing::RecordingProgress progress(4);
  EXPECT_FALSE(setup_.Calculate(page_, &progress));
  EXPECT_EQ(progress.calls.front(), "SetMax 25");
  EXPECT_EQ(ERVs(), before);
}

TEST_F(SASetupTest, TheStepIsAnAmountOrAPercentageAsTheCategoryAllows) {
  TSACategory& erv = *model_.Categories[kERV];
  const TSAStepSettings either = TSAStepSettings::Of(erv);
  EXPECT_TRUE(either.VarianceChoosable);
  EXPECT_TRUE(either.Percentage);
  EXPECT_EQ(either.Step, 10);
  EXPECT_EQ(either.StepCount, 5);
  EXPECT_EQ(StepFormat(erv, true), "0.000%");
  EXPECT_EQ(StepFormat(erv, false), "0");

  const TSAStepSettings amountOnly = TSAStepSettings::Of(*model_.Categories[kProfileRates]);
  EXPECT_FALSE(amountOnly.VarianceChoosable);
  EXPECT_FALSE(amountOnly.Percentage);
  // With this value only percentages are allowed, so the settings report a percentage although the
  // category's own flag says otherwise.
  erv.AllowedVariance = 2;
  erv.Percentage = false;
  const TSAStepSettings percentageOnly = TSAStepSettings::Of(erv);
  EXPECT_FALSE(percentageOnly.VarianceChoosable);
  EXPECT_TRUE(percentageOnly.Percentage);

  // Saving writes the step, the count and the variance kind back into the category.
  TSAStepSettings{2.5, 3, false, true}.SaveTo(erv);
  EXPECT_EQ(erv.Step, 2.5);
  EXPECT_EQ(erv.StepCount, 3);
  EXPECT_FALSE(erv.Percentage);
}

TEST_F(SASetupTest, TheVariablesGridTicksItemsAndStoresAFlagForEach) {
  TSACategory& erv = *model_.Categories[kERV];
  TdsSAVariables variables;
  variables.Load(erv);
  ASSERT_EQ(variables.RecordCount(), 2);
  EXPECT_EQ(variables.headerData(TdsSAVariables::kName, Qt::Horizontal, Qt::DisplayRole), "ERV");
  EXPECT_EQ(variables.GetValue(1, TdsSAVariables::kName).toString(), "Unit 2");
  // An item without a stored flag counts as ticked.
  EXPECT_TRUE(variables.GetValue(0, TdsSAVariables::kAdjust).toBool());  // beyond the flags
  // Everything off, then the second item on. Store writes one flag per item, giving {false, true},
  // and loading again must show the first one unticked.
  variables.SetAll(false);
  variables.SetValue(1, TdsSAVariables::kAdjust, true);
  variables.Store(erv);
  EXPECT_EQ(erv.Included, (std::vector<bool>{false, true}));
  variables.Load(erv);
  EXPECT_FALSE(variables.GetValue(0, TdsSAVariables::kAdjust).toBool());

  // Such a category still gives one row, but without a name and with a tick that cannot be edited.
  variables.Load(*model_.Categories[kAllRates]);  // adjusted as a whole: no items
  EXPECT_EQ(variables.RecordCount(), 1);
  EXPECT_FALSE(variables.IsEditable(0, TdsSAVariables::kAdjust));
  EXPECT_FALSE(variables.GetValue(0, TdsSAVariables::kName).isValid());
}

// The height is 20 pixels a line but at least 40: one or two lines give 40, three give 60 and four
// give 80.
TEST(SARowHeightTest, CellsOfUpToTwoLinesKeepFortyPixelsAndLongerOnesTwentyALine) {
  const std::vector<std::pair<std::string, int>> cases{
      {"1", 40}, {"1\r\n2", 40}, {"1\r\n2\r\n3", 60}, {"1\r\n2\r\n3\r\n4", 80}};
  for (const auto& [text, height] : cases) {
    TSAPage page;
    // The page needs its size before a cell can be written.
    page.SetSize(1, 1);
    page.Cells[0][0] = text;
    EXPECT_EQ(SARowHeight(page), height) << text;
  }
}

}  // namespace
}  // namespace brantor
