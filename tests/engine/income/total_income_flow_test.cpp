#include "engine/income/total_income_flow.h"

#include <gtest/gtest.h>

#include "core/currencies/fx_rate_scenario.h"
#include "core/runtime/progress.h"
#include "engine/income/flow_builder.h"
#include "engine/income/income_flow_list.h"

namespace brantor {
namespace {

using testing::D;
using testing::FlowOf;

TEST(VTotalIncomeFlowTest, OneTotalPerLayerDateOfEveryFlowInForce) {
  VIncomeFlowList flows;
  VIncomeFlow& pounds =
      flows.Add(FlowOf({{D(1, 1, 2007), 100000}, {D(1, 1, 2010), 120000}}, "GBP"));
  pounds.GetItem(0).HeadRents.Add({nullptr, 1, 10000});
  pounds.GetItem(0).Costs.Add({nullptr, 1, 2000});
  pounds.SplitExcess(D(1, 1, 2012), 110000);  // an excess flow is left out of the totals
  pounds.CalcNetIncome();
  VIncomeFlow& euros = flows.Add(FlowOf({{D(1, 1, 2008), 50000}, {D(1, 1, 2010), 60000}}, "EUR"));
  euros.CalcNetIncome();

  VFXRateScenario rates;
  rates.SetRate("EUR", "GBP", 0.8);
  const VCurrency currency("GBP", &rates);
  VSilentProgress progress;
  VTotalIncomeFlow totals(progress);
  totals.Build(flows, currency);
  totals.Build(flows, currency);  // built afresh, not appended

  const struct {
    TDateTime date;
    double rent, headRent, costs, netIncome;
  } expected[] = {
      {D(1, 1, 2007), 100000, 10000, 2000, 88000},  // the euro flow starts later
      {D(1, 1, 2008), 140000, 10000, 2000, 128000},
      {D(1, 1, 2010), 168000, 0, 0, 158000},  // 10,000 of the rent is excess
  };
  ASSERT_EQ(totals.GetCount(), 3);
  for (int i = 0; i < totals.GetCount(); ++i) {
    const VTotalIncome& total = totals.GetItem(i);
    EXPECT_EQ(total.Date, expected[i].date) << i;
    EXPECT_DOUBLE_EQ(total.Rent, expected[i].rent) << i;
    EXPECT_DOUBLE_EQ(total.HeadRent, expected[i].headRent) << i;
    EXPECT_DOUBLE_EQ(total.Costs, expected[i].costs) << i;
    EXPECT_DOUBLE_EQ(total.NetIncome, expected[i].netIncome) << i;
  }
}

// A portfolio adds its properties' flows one list at a time: the totals must come out bit for
// bit as from one list of every flow, whatever dates a later list brings. Amounts such as 0.1
// and 0.7 round differently when added in another order.
TEST(VTotalIncomeFlowTest, ListsAddedInTurnTotalAsOneList) {
  const auto addFlows = [](VIncomeFlowList& flows, double base, int startYear) {
    flows.Add(FlowOf({{D(1, 1, 2010), base + 0.1}, {D(1, 1, 2015), base + 0.7}}, "GBP"))
        .CalcNetIncome();
    flows.Add(FlowOf({{D(1, 1, startYear), base * 3 + 0.3}, {D(1, 1, 2010), 0.2}}, "EUR"))
        .CalcNetIncome();
  };
  VIncomeFlowList first;
  VIncomeFlowList second;
  addFlows(first, 1e15, 2008);
  addFlows(second, 0.05, 2006);  // an earlier date than any of the first list's, and shared ones
  VIncomeFlowList all;
  all.CopyFrom(first);
  all.CopyFrom(second);

  VFXRateScenario rates;
  rates.SetRate("EUR", "GBP", 0.9);
  const VCurrency currency("GBP", &rates);
  VSilentProgress progress;
  VTotalIncomeFlow whole(progress);
  whole.Build(all, currency);
  VTotalIncomeFlow parts(progress);
  parts.Add(first, currency);
  parts.Add(second, currency);
  parts.Close();

  ASSERT_EQ(parts.GetCount(), 4);
  ASSERT_EQ(whole.GetCount(), 4);
  for (int i = 0; i < parts.GetCount(); ++i) {
    const VTotalIncome& a = parts.GetItem(i);
    const VTotalIncome& b = whole.GetItem(i);
    EXPECT_EQ(a.Date, b.Date) << i;
    EXPECT_EQ(a.Rent, b.Rent) << i;
    EXPECT_EQ(a.HeadRent, b.HeadRent) << i;
    EXPECT_EQ(a.Costs, b.Costs) << i;
    EXPECT_EQ(a.NetIncome, b.NetIncome) << i;
  }
}

}  // namespace
}  // namespace brantor
