/*
 * Checks how a list of running yields is built from income flows, turned into percentages of a
 * value, thinned of repeats and edited. Build totals the flows in one currency at each layer date
 * and leaves the yields at zero; CalcYields then needs a value to divide the net incomes by. The
 * tests of repeats, end yields and editing skip that path and fill the list directly with chosen
 * yields on yearly dates.
 */
#include "engine/valuation/running_yields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/currencies/fx_rate_scenario.h"
#include "core/runtime/progress.h"
#include "engine/income/flow_builder.h"
#include "engine/income/income_flow_list.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using testing::D;
using ::testing::DoubleEq;
using ::testing::ElementsAre;
using testing::FlowOf;

// One entry a year from 2007 with each yield.
void SetYields(VRunningYields& list, const std::vector<double>& yields) {
  // Without this, a second call on the same list would append to the earlier entries.
  list.Clear();
  for (std::size_t i = 0; i < yields.size(); ++i) {
    list.Add({.Date = D(1, 1, 2007 + static_cast<int>(i)), .Yield = yields[i]});
  }
}

std::vector<double> YieldsIn(const VRunningYields& list) {
  std::vector<double> yields;
  for (int i = 0; i < list.GetCount(); ++i) yields.push_back(list.GetItem(i).Yield);
  return yields;
}

TEST(RunningYieldsTest, BuiltFromTheFlowsTotalsAtEveryLayerDate) {
  VIncomeFlowList flows;
  VIncomeFlow& pounds = flows.Add(
      FlowOf({{D(1, 1, 2007), 100000}, {D(1, 1, 2010), 120000}, {D(1, 1, 2015), 120000}}, "GBP"));
  pounds.GetItem(0).HeadRents.Add({nullptr, 1, 10000});
  pounds.GetItem(0).Costs.Add({nullptr, 1, 2000});
  // Net income is worked out after the deductions are added: 100,000 - 10,000 - 2,000 = 88,000.
  pounds.CalcNetIncome();
  flows.Add(FlowOf({{D(1, 1, 2010), 50000}}, "EUR")).CalcNetIncome();

  VFXRateScenario rates;
  rates.SetRate("EUR", "GBP", 0.8);
  const VCurrency currency("GBP", &rates);
  VSilentProgress progress;
  VRunningYields list;
  SetYields(list, {1, 2, 3, 4});  // built afresh, not appended
  list.Build(flows, currency, progress);

  // The euro flow has no layer in 2015, but its 2010 layer still runs: 120,000 + 50,000 x 0.8 =
  // 160,000 on both later dates.
  const VRunningYield expected[] = {
      {D(1, 1, 2007), 100000, 88000, 2000, 10000, 0},
      {D(1, 1, 2010), 160000, 160000, 0, 0, 0},
      {D(1, 1, 2015), 160000, 160000, 0, 0, 0},
  };
  ASSERT_EQ(list.GetCount(), 3);
  for (int i = 0; i < list.GetCount(); ++i) {
    const VRunningYield& item = list.GetItem(i);
    EXPECT_EQ(item.Date, expected[i].Date) << i;
    EXPECT_DOUBLE_EQ(item.GrossIncome, expected[i].GrossIncome) << i;
    EXPECT_DOUBLE_EQ(item.NetIncome, expected[i].NetIncome) << i;
    EXPECT_DOUBLE_EQ(item.Costs, expected[i].Costs) << i;
    EXPECT_DOUBLE_EQ(item.HeadRent, expected[i].HeadRent) << i;
    EXPECT_EQ(item.Yield, 0) << i;
  }

  // Yields are percentages of net, not gross, income: 88,000 / 2,000,000 = 4.4 % and 160,000 /
  // 2,000,000 = 8 %.
  list.CalcYields(2000000);
  EXPECT_THAT(YieldsIn(list), ElementsAre(DoubleEq(4.4), DoubleEq(8), DoubleEq(8)));
  // A value of nothing, or next to nothing, gives no yield rather than an infinite one.
  list.CalcYields(0);
  EXPECT_EQ(YieldsIn(list), (std::vector<double>{0, 0, 0}));
  // This value is not zero, yet 88,000 divided by it exceeds the range of a double, so a test for
  // zero alone would not be enough.
  list.CalcYields(1e-320);
  EXPECT_EQ(YieldsIn(list), (std::vector<double>{0, 0, 0}));
}

TEST(RunningYieldsTest, RepeatsKeepTheEarliestDateOfEachRun) {
  // The last case shows that a difference of 0.000001 is enough to keep both yields.
  const struct {
    std::vector<double> yields;
    std::vector<double> kept;
  } cases[] = {
      {{}, {}},
      {{5}, {5}},
      {{0, 0, 0}, {0}},
      {{5, 7, 7}, {5, 7}},
      {{5, 5, 7, 5, 5}, {5, 7, 5}},  // only neighbours count as repeats
      {{5, 5.000001, 5.000001}, {5, 5.000001}},
  };
  for (const auto& c : cases) {
    VRunningYields list;
    SetYields(list, c.yields);
    list.RemoveRepeats();
    EXPECT_EQ(YieldsIn(list), c.kept) << ::testing::PrintToString(c.yields);
  }

  // The entries fall in 2007 to 2010; of the two sevens the 2009 one goes, so 2008 is followed by
  // 2010.
  VRunningYields list;
  SetYields(list, {5, 7, 7, 6});
  list.RemoveRepeats();
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItem(1).Date, D(1, 1, 2008));
  EXPECT_EQ(list.GetItem(2).Date, D(1, 1, 2010));
}

// The reversionary yield is the last in the list, not the highest: 6.25 here, although 7 comes
// before it. An empty list gives 0 for both.
TEST(RunningYieldsTest, InitialAndReversionaryYields) {
  const VRunningYields empty;
  EXPECT_EQ(empty.GetInitialYield(), 0);
  EXPECT_EQ(empty.GetReversionaryYield(), 0);

  VRunningYields list;
  SetYields(list, {5.5, 7, 6.25});
  EXPECT_EQ(list.GetInitialYield(), 5.5);
  EXPECT_EQ(list.GetReversionaryYield(), 6.25);
}

TEST(RunningYieldsTest, EditingTheListAndCopyingIt) {
  VRunningYields list;
  SetYields(list, {5, 7});
  list.Insert(1, {.Date = D(1, 6, 2007), .Yield = 6});
  // An index equal to the count appends.
  list.Insert(3, {.Date = D(1, 1, 2009), .Yield = 8});
  EXPECT_EQ(YieldsIn(list), (std::vector<double>{5, 6, 7, 8}));
  list.Delete(0);
  EXPECT_EQ(YieldsIn(list), (std::vector<double>{6, 7, 8}));
  // Three entries remain, so 3 would still be valid for Insert but is already out of bounds for
  // Delete.
  testing::ExpectError([&] { list.Insert(4, {}); }, "List index out of bounds (4)");
  testing::ExpectError([&] { list.Delete(3); }, "List index out of bounds (3)");
  testing::ExpectError([&] { list.GetItem(-1); }, "List index out of bounds (-1)");

  VRunningYields copy;
  // Starts longer than the source, so that entries left behind by Assign would show.
  SetYields(copy, {1, 2, 3, 4, 5});
  copy.Assign(list);
  ASSERT_EQ(copy.GetCount(), 3);
  EXPECT_EQ(copy.GetItem(0).Date, D(1, 6, 2007));
  EXPECT_EQ(YieldsIn(copy), (std::vector<double>{6, 7, 8}));

  // Emptying the source must leave the copy's entries in place.
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(copy.GetCount(), 3);
}

}  // namespace
}  // namespace brantor
