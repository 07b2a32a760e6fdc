/*
 * Runs TSAModel over two small categories whose sum is the only calculation, and checks the pages
 * it fills. For a cell the calculation steps the categories from their saved values, stores the
 * sum, and the results then turn that one sum into text. Both categories must be back at their
 * bases after a run, whether it completes, is cancelled or throws. Commands run at a single cell
 * are held to the same rule.
 */
#include "engine/sensitivity/sa_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/profiles/sa_double.h"
#include "core/runtime/command_list.h"
#include "core/runtime/number_format.h"
#include "engine/sensitivity/sa_axis.h"
#include "engine/sensitivity/sa_model.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

// Moves two numbers, item by item, by whole steps of 1.
class NumbersCategory : public TSACategory {
 public:
  NumbersCategory(std::string name, double first, double second) : TSACategory(std::move(name)) {
    numbers[0].Value = first;
    numbers[1].Value = second;
    DisplayFormat = "0";
    Step = 1;
  }
  // The step is an index, not an offset: SetStep turns it into one with the count. Index 0 of 5
  // moves 10 to 8 and index 4 moves it to 12.
  void ApplyToItem(int item, int step, int count, TSACalc&) override {
    numbers[item].SetStep(step, count, Percentage, Step);
  }
  void ApplyToAll(int step, int count, TSACalc& calc) override {
    for (int item = 0; item < 2; ++item) ApplyToItem(item, step, count, calc);
  }
  void Save() override {
    for (TSADouble& number : numbers) number.Save();
  }
  void Restore() noexcept override {
    for (TSADouble& number : numbers) number.Restore();
  }
  int GetItemCount() const override { return 2; }
  std::string GetItemName(int) const override { return {}; }
  std::string GetItemValueText(int) const override { return {}; }

  TSADouble numbers[2];
};

// Sums the first numbers of the "Rows" and "Cols" categories, failing at cell failAt (counted
// from 1) when set, as a valuation failing on a damaged input would.
class SumCalc : public TSACalc {
 public:
  SumCalc(NumbersCategory& rows, NumbersCategory& cols) : rows_(rows), cols_(cols) {}
  // Both categories are applied whatever the axes are, so one that is on neither axis has to keep
  // its base: a one-axis page adds 100 for the columns in each row.
  void Calculate(const TSAAxis& colAxis, const TSAAxis& rowAxis) override {
    ApplyCategory(colAxis, rowAxis, "Rows");
    ApplyCategory(colAxis, rowAxis, "Cols");
    // The count goes up before the comparison, so the first cell is 1 and a failAt of 0 matches
    // none. The throw comes after both categories were stepped, which leaves the model something
    // to restore.
    if (++cells == failAt) throw std::runtime_error("cell failed");
    sum = rows_.numbers[0].Value + cols_.numbers[0].Value;
  }
  int failAt = 0;
  int cells = 0;
  double sum = 0;

 private:
  NumbersCategory& rows_;
  NumbersCategory& cols_;
};

class SumResult : public TSAResult {
 public:
  SumResult(std::string name, SumCalc& calc) : TSAResult(std::move(name), calc), calc_(calc) {}
  // The axes are ignored because the text comes from the last sum calculated. It is right only
  // when read after Calculate for the same cell and before the next one.
  std::string GetText(const TSAAxis&, const TSAAxis&) const override {
    return FormatFloat("0", calc_.sum);
  }

 private:
  SumCalc& calc_;
};

// Notes the numbers of both categories as the cell left them.
class RecordNumbers : public TgxCommand {
 public:
  RecordNumbers(const NumbersCategory& rows, const NumbersCategory& cols)
      : rows_(rows), cols_(cols) {}
  // Copies the values while the cell is still applied, since the references show the bases again
  // once the model has restored them.
  void Execute() override {
    rowValues = {rows_.numbers[0].Value, rows_.numbers[1].Value};
    colValues = {cols_.numbers[0].Value, cols_.numbers[1].Value};
  }
  std::vector<double> rowValues;
  std::vector<double> colValues;

 private:
  const NumbersCategory& rows_;
  const NumbersCategory& cols_;
};

class Throws : public TgxCommand {
 public:
  void Execute() override { throw std::runtime_error("command failed"); }
};

// Rows 10 and 20, columns 100 and 200, both stepped -2 ... +2; two results read one calculation.
class SAPageTest : public ::testing::Test {
 protected:
  SAPageTest() {
    rows_ = &static_cast<NumbersCategory&>(
        model_.AddCategory(std::make_unique<NumbersCategory>("Rows", 10, 20), true));
    cols_ = &static_cast<NumbersCategory&>(
        model_.AddCategory(std::make_unique<NumbersCategory>("Cols", 100, 200), true));
    // The calculation holds references to the two categories, so these must be in the model first.
    // Its raw pointer is taken before the move, as the unique_ptr is empty afterwards.
    auto calc = std::make_unique<SumCalc>(*rows_, *cols_);
    calc_ = calc.get();
    model_.AddCalc(std::move(calc));
    model_.AddResult(std::make_unique<SumResult>("Sum", *calc_), true);
    model_.AddResult(std::make_unique<SumResult>("Again", *calc_), true);
    // Comes last because the axes are picked from the categories selected by then. A later change
    // to the selection or to SwapAxes needs another call.
    model_.SelectAxes();
  }

  void ExpectAllRestored() const {
    EXPECT_EQ(rows_->numbers[0].Value, 10);
    EXPECT_EQ(rows_->numbers[1].Value, 20);
    EXPECT_EQ(cols_->numbers[0].Value, 100);
    EXPECT_EQ(cols_->numbers[1].Value, 200);
  }

  // Owns the categories and the calculation. The pointers below only borrow them and hold good as
  // long as the model does.
  TSAModel model_;
  NumbersCategory* rows_;
  NumbersCategory* cols_;
  SumCalc* calc_;
  TSAPage page_;
};

TEST_F(SAPageTest, AOneAxisPageTabulatesEveryResultAgainstTheRowStepsOnce) {
  model_.FillPage1D(page_);
  ASSERT_EQ(page_.RowCount, 5);
  ASSERT_EQ(page_.ColCount, 2);
  EXPECT_EQ(page_.RowHeader, "Rows");
  EXPECT_TRUE(page_.ShowRowHeader);
  EXPECT_EQ(page_.GetRowTitle(0), "-2");
  EXPECT_EQ(page_.GetRowTitle(4), "+2");
  EXPECT_EQ(page_.GetColTitle(1), "Again");
  // The column category is not on the page, so it stays at 100.
  EXPECT_EQ(page_.GetCell(0, 0), "108");
  // GetCell takes the column first: column 1 is "Again" and row 4 is the step +2, so the cell is
  // 12 + 100.
  EXPECT_EQ(page_.GetCell(1, 4), "112");
  // One calculation per row, however many results read it.
  EXPECT_EQ(calc_->cells, 5);
  ExpectAllRestored();
}

TEST_F(SAPageTest, ATwoAxisPageListsTheResultsInEachCellFromTheSavedBases) {
  model_.FillPage2D(page_);
  ASSERT_EQ(page_.RowCount, 5);
  ASSERT_EQ(page_.ColCount, 5);
  EXPECT_EQ(page_.Caption, "Sum, Again");
  EXPECT_EQ(page_.ColHeader, "Cols");
  EXPECT_EQ(page_.GetColTitle(0), "-2");
  // Row and column both stand at -2, giving 8 + 98 = 106, once for each result. Cell (4, 1) is 102
  // + 9 = 111. Steps that built on the previous cell instead of the base would drift away from
  // these sums.
  EXPECT_EQ(page_.GetCell(0, 0), "106\r\n106");
  EXPECT_EQ(page_.GetCell(4, 1), "111\r\n111");
  EXPECT_EQ(page_.GetCell(4, 4), "114\r\n114");
  EXPECT_EQ(calc_->cells, 25);
  ExpectAllRestored();
}

TEST_F(SAPageTest, SwappedAxesExchangeRowsAndColumnsOnlyWhenThereAreTwo) {
  model_.SwapAxes = true;
  model_.SelectAxes();
  EXPECT_EQ(model_.RowCategory, cols_);
  EXPECT_EQ(model_.ColCategory, rows_);
  // Leaves "Rows" as the only selected category. SwapAxes is still true, yet the single category
  // must stay on the rows, with no column category.
  model_.SelectedCategories.pop_back();
  model_.SelectAxes();
  EXPECT_EQ(model_.RowCategory, rows_);
  EXPECT_EQ(model_.ColCategory, nullptr);
}

// A run that fails part way must not leave stepped values for the next save to write.
TEST_F(SAPageTest, ACalculationFailingAtTheThirdCellLeavesEveryValueRestored) {
  calc_->failAt = 3;
  EXPECT_THROW(model_.FillPage1D(page_), std::runtime_error);
  ExpectAllRestored();
  // The counter stands at 3 after the first failure. Unless it is reset, the next cell would be
  // number 4, failAt would never match and the second run would not throw.
  calc_->cells = 0;
  EXPECT_THROW(model_.FillPage2D(page_), std::runtime_error);
  ExpectAllRestored();
}

TEST_F(SAPageTest, AFullRunStepsOncePerCellAndACancelStopsAtOnceWithEveryValueRestored) {
  const std::vector<std::string> fiveSteps{"SetMax 5", "Step", "Step", "Step", "Step", "Step"};
  testing::RecordingProgress oneAxis;
  EXPECT_TRUE(model_.FillPage1D(page_, &oneAxis));
  EXPECT_EQ(oneAxis.calls, fiveSteps);
  testing::RecordingProgress twoAxes;
  EXPECT_TRUE(model_.FillPage2D(page_, &twoAxes));
  EXPECT_EQ(twoAxes.calls.front(), "SetMax 25");
  EXPECT_EQ(twoAxes.calls.size(), 26u);
  // The counter runs on across both pages: 5 cells for the first and 25 for the second.
  EXPECT_EQ(calc_->cells, 30);
  ExpectAllRestored();

  calc_->cells = 0;
  testing::RecordingProgress cancelledOneAxis(2);
  EXPECT_FALSE(model_.FillPage1D(page_, &cancelledOneAxis));
  // The number given to the progress is the step at which it cancels, and no further cell is
  // calculated after it: 2 of 5 here, 7 of 25 below.
  EXPECT_EQ(calc_->cells, 2);
  ExpectAllRestored();
  calc_->cells = 0;
  testing::RecordingProgress cancelledTwoAxes(7);
  EXPECT_FALSE(model_.FillPage2D(page_, &cancelledTwoAxes));
  EXPECT_EQ(calc_->cells, 7);
  ExpectAllRestored();
}

TEST_F(SAPageTest, ACommandRunsInTheStateOfItsCellAndEverythingIsPutBackEvenWhenItFails) {
  RecordNumbers record(*rows_, *cols_);
  // ExecuteAtCell takes the row first, the other way round from GetCell. Row 4 is +2, so the rows
  // read 12 and 22, and column 0 is -2, so the columns read 98 and 198.
  model_.ExecuteAtCell(4, 0, record);
  EXPECT_EQ(record.rowValues, (std::vector<double>{12, 22}));
  EXPECT_EQ(record.colValues, (std::vector<double>{98, 198}));
  EXPECT_EQ(calc_->sum, 110);  // 12 + 98
  ExpectAllRestored();

  Throws throws;
  EXPECT_THROW(model_.ExecuteAtCell(0, 4, throws), std::runtime_error);
  ExpectAllRestored();
}

TEST_F(SAPageTest, OnlyTheIncludedItemsMoveUnlessTheWholeCategoryIsAdjusted) {
  // Gives both items a false flag, so that only item 1, set next, moves. Without the flags each
  // item would count as included and 10 would move as well.
  rows_->ResizeIncluded();
  rows_->SetIncluded(1, true);
  RecordNumbers record(*rows_, *cols_);
  model_.ExecuteAtCell(0, 2, record);
  EXPECT_EQ(record.rowValues, (std::vector<double>{10, 18}));
  // AdjustAll overrides the flags without changing them: item 0 now moves from 10 to 8 although
  // its flag is still false.
  rows_->AdjustAll = true;
  model_.ExecuteAtCell(0, 2, record);
  EXPECT_EQ(record.rowValues, (std::vector<double>{8, 18}));
}

}  // namespace
}  // namespace brantor
