/*
 * Builds rent flows by hand and checks what each operation does to their dated layers: finding the
 * layer in force, switching rates, splitting off over-rent, netting deductions, scaling and
 * merging. FlowOf sets just the date and rent of a layer, so other figures come from the test or
 * from the call under test. CalcNetIncome fills the net and capitalised figures, so the scaling
 * and merging tests run it first. The later tests take single layers for their captions and lines,
 * then lists, which pass operations down to excess flows and must own what they copy.
 */
#include "engine/income/income_flow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/identity/object.h"
#include "engine/income/income_flow_list.h"

namespace brantor {
namespace {

// Takes the day first, as the dates are read aloud, and turns the order round for EncodeDate:
// D(25, 3, 2010) is 25 March 2010.
TDateTime D(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

// The date a layer starts from and its rent; it stays in force until the next layer's date.
struct Layer {
  TDateTime date;
  double rent;
};

// A flow in no known currency, so amounts print in the plain ",0" pattern.
std::unique_ptr<VIncomeFlow> FlowOf(std::initializer_list<Layer> layers) {
  auto flow = std::make_unique<VIncomeFlow>("");
  for (const Layer& l : layers) {
    // Layers go in as listed, so a test must list them in date order. The reference is finished
    // with before the next AddLayer, so it does not matter here whether the flow moves its layers
    // as it grows.
    VIncome& layer = flow->AddLayer();
    layer.Date = l.date;
    layer.Rent = l.rent;
  }
  return flow;
}

// The member pointer picks which rate to read, so one comparison covers that rate in all the
// layers, in order.
std::vector<double> Rates(const VIncomeFlow& flow, double VIncome::*rate) {
  std::vector<double> rates;
  for (int i = 0; i < flow.GetCount(); ++i) rates.push_back(flow.GetItem(i).*rate);
  return rates;
}

// The layer in force is the last one dated on or before the day asked for: 24/3/2010 still gives
// the layer of 2008, 25/3/2010 the next. Before the first layer, or with no layers, the answer is
// null. Addresses are compared, so the result must be the flow's own layer and not a copy.
TEST(VIncomeFlowTest, FindAtDateGivesTheLayerInForce) {
  auto flow = FlowOf({{D(1, 1, 2008), 100}, {D(25, 3, 2010), 120}});
  EXPECT_EQ(flow->FindAtDate(D(31, 12, 2007)), nullptr);
  EXPECT_EQ(flow->FindAtDate(D(1, 1, 2008)), &flow->GetItem(0));
  EXPECT_EQ(flow->FindAtDate(D(24, 3, 2010)), &flow->GetItem(0));
  EXPECT_EQ(flow->FindAtDate(D(25, 3, 2010)), &flow->GetItem(1));
  EXPECT_EQ(flow->FindAtDate(D(1, 1, 2099)), &flow->GetItem(1));
  EXPECT_EQ(VIncomeFlow("").FindAtDate(D(1, 1, 2008)), nullptr);
}

// A reversion event and the YP rate expected on each of the three layers.
struct SwitchCase {
  TReversionEvent kind;
  std::vector<double> rates;
};

// Layers before the switch take the first rate, and the switch layer and those after it the
// second. Next switches at the second layer, Review at the layer on the review date, here the
// third, and Relet at the one on the letting date, here the second.
TEST(VIncomeFlowTest, RatesSwitchAtTheLayerOfTheReversionEvent) {
  auto flow = FlowOf({{D(1, 1, 2008), 100}, {D(25, 3, 2010), 120}, {D(25, 3, 2015), 150}});
  flow->ReviewDate = D(25, 3, 2015);
  flow->LettingDate = D(25, 3, 2010);
  const SwitchCase cases[] = {
      {TReversionEvent::Next, {6, 7, 7}},
      {TReversionEvent::Review, {6, 6, 7}},
      {TReversionEvent::Relet, {6, 7, 7}},
  };
  for (const SwitchCase& c : cases) {
    // Clears both rates, so that figures left from the case before cannot pass, and so that the
    // zeros below show SetYPRates leaving the PV rates alone.
    flow->SetRates(0);
    flow->SetYPRates(c.kind, 6, 7);
    EXPECT_EQ(Rates(*flow, &VIncome::YPRate), c.rates) << EnumToText(c.kind);
    EXPECT_EQ(Rates(*flow, &VIncome::PVRate), (std::vector<double>{0, 0, 0}));
    flow->SetPVRates(c.kind, 8, 9);
    std::vector<double> pv = c.rates;
    // The PV rates 8 and 9 are the YP rates 6 and 7 plus 2, so {6, 6, 7} becomes {8, 8, 9}.
    for (double& rate : pv) rate += 2;
    EXPECT_EQ(Rates(*flow, &VIncome::PVRate), pv) << EnumToText(c.kind);
  }
}

// A single layer has no next one to switch at, and a review without a date matches no layer, so
// the second rate, 7, is not used.
TEST(VIncomeFlowTest, WithoutASwitchLayerEveryLayerTakesTheFirstRate) {
  auto single = FlowOf({{D(1, 1, 2008), 100}});
  single->SetYPRates(TReversionEvent::Next, 6, 7);
  EXPECT_EQ(single->GetItem(0).YPRate, 6);

  auto flow = FlowOf({{D(1, 1, 2008), 100}, {D(25, 3, 2010), 120}});
  flow->SetYPRates(TReversionEvent::Review, 6, 7);  // no review date
  EXPECT_EQ(Rates(*flow, &VIncome::YPRate), (std::vector<double>{6, 6}));
}

// Against a rental value of 100,000 the rents of 120,000 and 130,000 leave an excess of 20,000 and
// 30,000.
TEST(VIncomeFlowTest, SplitExcessMovesRentAboveTheRentalValueIntoItsOwnFlow) {
  auto flow = FlowOf({{D(1, 1, 2008), 120000}, {D(25, 3, 2010), 90000}, {D(25, 3, 2013), 130000}});
  flow->GetItem(1).Excess = 5;  // not above the rental value: kept as it was
  flow->SplitExcess(D(25, 3, 2013), 100000);

  EXPECT_EQ(flow->GetItem(0).Excess, 20000);
  EXPECT_EQ(flow->GetItem(1).Excess, 5);
  EXPECT_EQ(flow->GetItem(2).Excess, 30000);
  ASSERT_EQ(flow->GetItem(0).RentLines.GetCount(), 1);
  EXPECT_EQ(flow->GetItem(0).RentLines.GetLine(0).Text, "Less Excess");
  // The deduction is shown as a negative amount, while the Excess field holds it as a positive
  // one.
  EXPECT_EQ(flow->GetItem(0).RentLines.GetLine(0).AmountText, "-20,000");
  EXPECT_EQ(flow->GetItem(1).RentLines.GetCount(), 0);

  const VIncomeFlow* excess = flow->ExcessFlow.get();
  ASSERT_NE(excess, nullptr);
  // The excess flow ends the day before the date passed in. That date does not filter layers: the
  // one starting on 25/3/2013 still gives a layer below.
  EXPECT_EQ(excess->EndDate, D(24, 3, 2013));
  EXPECT_EQ(excess->Method, TCapMethod::TermReversion);
  // A layer with no over-rent gives the excess flow none, so its second layer comes from the third
  // of the main flow.
  ASSERT_EQ(excess->GetCount(), 2);
  EXPECT_EQ(excess->GetItem(0).Date, D(1, 1, 2008));
  EXPECT_EQ(excess->GetItem(0).Rent, 20000);
  EXPECT_EQ(excess->GetItem(0).Event, "Excess");
  EXPECT_EQ(excess->GetItem(1).Date, D(25, 3, 2013));
  EXPECT_EQ(excess->GetItem(1).Rent, 30000);
}

// A rent equal to the rental value is not above it, so 100,000 against 100,000 gives no excess.
TEST(VIncomeFlowTest, SplitExcessWithoutOverRentLeavesNoExcessFlowAndNoLines) {
  auto flow = FlowOf({{D(1, 1, 2008), 100000}, {D(25, 3, 2010), 90000}});
  flow->SplitExcess(D(25, 3, 2013), 100000);
  EXPECT_EQ(flow->ExcessFlow, nullptr);
  EXPECT_EQ(flow->GetItem(0).RentLines.GetCount(), 0);
  EXPECT_EQ(flow->GetItem(0).Excess, 0);
}

TEST(VIncomeFlowTest, NetIncomeDeductsHeadRentsCostsAndExcess) {
  auto flow = FlowOf({{D(1, 1, 2008), 100000}, {D(25, 3, 2010), 80000}});
  VIncome& first = flow->GetItem(0);
  // Serves only as an address to look up: FindBySource finds the head rent added with it, and
  // gives null for the costs, which were added with a null source.
  const VObject tenure;
  first.HeadRents.Add({&tenure, 1, 10000});
  // The 0.5 does not scale the deduction: the full 2,500 counts, and with the -500 the costs come
  // to 2,000.
  first.Costs.Add({nullptr, 0.5, 2500});
  first.Costs.Add({nullptr, 1, -500});  // a negative deduction adds to the income
  first.Excess = 3000;

  flow->Method = TCapMethod::TermReversion;
  flow->CalcNetIncome();
  EXPECT_EQ(first.NetIncome, 100000 - 10000 - 2000 - 3000);
  EXPECT_EQ(first.CapitalisedIncome, first.NetIncome);
  EXPECT_EQ(first.HeadRents.FindBySource(&tenure)->Amount, 10000);
  EXPECT_EQ(first.Costs.FindBySource(&tenure), nullptr);

  // Hardcore capitalises the first layer's whole net income, then only the change from the layer
  // before, so 85,000 falling to 80,000 gives -5,000.
  flow->Method = TCapMethod::Hardcore;
  flow->CalcNetIncome();
  EXPECT_EQ(flow->GetItem(0).CapitalisedIncome, 85000);
  EXPECT_EQ(flow->GetItem(1).CapitalisedIncome, 80000 - 85000);  // a falling rent

  // A marker value: under ShortcutDCF, CalcNetIncome must leave the capitalised income as it finds
  // it.
  flow->GetItem(1).CapitalisedIncome = 1;
  flow->Method = TCapMethod::ShortcutDCF;
  flow->CalcNetIncome();
  EXPECT_EQ(flow->GetItem(1).CapitalisedIncome, 1);
}

// Net income is 100,000 - 4,000 - 1,000 = 95,000, halved to 47,500. The cost item stays at 4,000
// while the total drops to 2,000, so after scaling the total is no longer the sum of its items.
TEST(VIncomeFlowTest, ScaleAmountsScalesTotalsButNotTheItems) {
  auto flow = FlowOf({{D(1, 1, 2008), 100000}});
  VIncome& layer = flow->GetItem(0);
  layer.Costs.Add({nullptr, 1, 4000});
  layer.Excess = 1000;
  flow->CalcNetIncome();
  flow->ScaleAmounts(0.5);
  EXPECT_EQ(layer.Rent, 50000);
  EXPECT_EQ(layer.Excess, 500);
  EXPECT_EQ(layer.Costs.Total, 2000);
  EXPECT_EQ(layer.Costs.GetItem(0).Amount, 4000);
  EXPECT_EQ(layer.NetIncome, 47500);
  EXPECT_EQ(layer.CapitalisedIncome, 47500);
}

TEST(VIncomeFlowTest, RemoveRepeatsMergesLayersThatChangeNothing) {
  auto same = FlowOf({{D(1, 1, 2008), 100}, {D(1, 1, 2009), 100}, {D(1, 1, 2010), 100}});
  same->CalcNetIncome();
  same->RemoveRepeats();
  ASSERT_EQ(same->GetCount(), 1);
  EXPECT_EQ(same->GetItem(0).Date, D(1, 1, 2008));

  // Each layer is compared with its neighbour, not with all earlier ones: the 2010 layer repeats
  // 120 and goes, but the 2011 layer stays although its rent of 100 was also the first.
  auto mixed = FlowOf(
      {{D(1, 1, 2008), 100}, {D(1, 1, 2009), 120}, {D(1, 1, 2010), 120}, {D(1, 1, 2011), 100}});
  mixed->CalcNetIncome();
  mixed->GetItem(3).YPRate = 7;
  mixed->RemoveRepeats();
  ASSERT_EQ(mixed->GetCount(), 3);
  EXPECT_EQ(mixed->GetItem(1).Date, D(1, 1, 2009));
  EXPECT_EQ(mixed->GetItem(2).Date, D(1, 1, 2011));

  mixed->SetCount(1);
  EXPECT_EQ(mixed->GetCount(), 1);
}

// A zero term reads as perpetual and a zero deferment gives no PV caption. The parts of a term
// hold months second and years third, are printed years first, and are left out when zero.
TEST(VIncomeTest, CaptionsNameTermDefermentAndRate) {
  VIncome layer("");
  layer.YPRate = 6.5;
  EXPECT_EQ(layer.GetYPCaption(), "YP perp @ 6.5%");
  EXPECT_EQ(layer.GetPVCaption(), "");
  layer.TermYears = 5.25;
  layer.Term = {0, 3, 5};
  layer.DefermentYears = 2;
  layer.Deferment = {0, 0, 2};
  layer.PVRate = 7.125;
  EXPECT_EQ(layer.GetYPCaption(), "YP for 5 y 3 m @ 6.5%");
  EXPECT_EQ(layer.GetPVCaption(), "PV for 2 y @ 7.125%");
}

TEST(VIncomeTest, CapitalisationLinesShowFactorsToFourDecimals) {
  VIncome layer("");
  layer.YPRate = 10;
  layer.TermYears = 5;
  layer.Term = {0, 0, 5};
  layer.YP = 3.790786769;  // 5 years at 10% in arrears
  layer.AddCapitalisationLines();
  ASSERT_EQ(layer.CapitalisationLines.GetCount(), 1);
  EXPECT_EQ(layer.CapitalisationLines.GetLine(0).Text, "YP for 5 y @ 10%");
  EXPECT_EQ(layer.CapitalisationLines.GetLine(0).AmountText, "3.7908");

  layer.DefermentYears = 5;
  layer.Deferment = {0, 0, 5};
  layer.PVRate = 10;
  layer.PV = 0.620921323;  // 1 / 1.1^5
  // Lines are appended, not replaced: this call adds a YP line and a PV line after the first
  // call's one, which puts the PV line at index 2.
  layer.AddCapitalisationLines();
  ASSERT_EQ(layer.CapitalisationLines.GetCount(), 3);
  EXPECT_EQ(layer.CapitalisationLines.GetLine(2).Text, "PV for 5 y @ 10%");
  EXPECT_EQ(layer.CapitalisationLines.GetLine(2).AmountText, "0.6209");
}

// The taken lines go after those the layer already has, and the source list is left empty.
TEST(VIncomeTest, TakeLinesMovesEveryLineInOrder) {
  VIncome layer("");
  layer.AddLine("Rent", "100");
  VLineList lines("");
  lines.AddLine("Less Head Rent", "-10");
  lines.AddLine("Less Costs", "-5");
  layer.TakeLines(lines);
  EXPECT_EQ(lines.GetCount(), 0);
  ASSERT_EQ(layer.RentLines.GetCount(), 3);
  EXPECT_EQ(layer.RentLines.GetLine(1).Text, "Less Head Rent");
  EXPECT_EQ(layer.RentLines.GetLine(2).Text, "Less Costs");
}

// A rent of 120 over a rental value of 100 gives an excess of 20. Scaling the list by 2 must reach
// both flows once each: 40 in the excess flow and 240 in the main one.
TEST(VIncomeFlowListTest, OperationsReachExcessFlows) {
  VIncomeFlowList list;
  VIncomeFlow& flow = list.Add(FlowOf({{D(1, 1, 2008), 120}}));
  flow.SplitExcess(D(1, 1, 2013), 100);
  ASSERT_NE(flow.ExcessFlow, nullptr);

  list.SetRates(6.5);
  list.SetTiming(TYPMethod::QuarterlyInAdvance);
  list.ScaleAmounts(2);
  EXPECT_EQ(flow.ExcessFlow->GetItem(0).YPRate, 6.5);
  EXPECT_EQ(flow.ExcessFlow->GetItem(0).PVRate, 6.5);
  EXPECT_EQ(flow.ExcessFlow->YPMethod, TYPMethod::QuarterlyInAdvance);
  EXPECT_EQ(flow.ExcessFlow->GetItem(0).Rent, 40);
  EXPECT_EQ(flow.GetItem(0).Rent, 240);
}

// A list holds the layers of the flows it makes or copies in its own memory: a copy must not
// lean on the list it came from, which a valuation frees first.
TEST(VIncomeFlowListTest, CopiesKeepEveryLayerWhenTheSourceListGoes) {
  // Declared outside the block so that it outlives the source list, which is destroyed before
  // anything is checked.
  VIncomeFlowList copies;
  {
    VIncomeFlowList source;
    VIncomeFlow& flow = source.AddFlow("GBP");
    flow.Name = "Unit 1";
    for (int year = 2008; year < 2048; ++year) {
      VIncome& layer = flow.AddLayer();
      layer.Date = D(1, 1, year);
      layer.Rent = 1000.0 * year;
      layer.AddLine("Rent from " + std::to_string(year), std::to_string(year));
      layer.Costs.Add({nullptr, 1, 5.0 * year});
    }
    // The rental value equals the rent of 2020, so the 27 layers from 2021 to 2047 have an excess
    // and gain a second rent line.
    flow.SplitExcess(D(1, 1, 2030), 2020000);
    copies.AddCopy(flow);
    // Appends to what AddCopy put there, so both ways of copying are checked by the same loop
    // below.
    copies.CopyFrom(source);
  }
  ASSERT_EQ(copies.GetCount(), 2);
  for (int index = 0; index < copies.GetCount(); ++index) {
    const VIncomeFlow& copy = copies.GetItem(index);
    EXPECT_EQ(copy.Name, "Unit 1");
    ASSERT_EQ(copy.GetCount(), 40);
    for (int i = 0; i < copy.GetCount(); ++i) {
      const VIncome& layer = copy.GetItem(i);
      const int year = 2008 + i;
      EXPECT_EQ(layer.Rent, 1000.0 * year);
      ASSERT_EQ(layer.RentLines.GetCount(), year > 2020 ? 2 : 1);
      EXPECT_EQ(layer.RentLines.GetLine(0).Text, "Rent from " + std::to_string(year));
      EXPECT_EQ(layer.RentLines.GetLine(0).AmountText, std::to_string(year));
      ASSERT_EQ(layer.Costs.GetCount(), 1);
      EXPECT_EQ(layer.Costs.GetItem(0).Amount, 5.0 * year);
    }
    ASSERT_NE(copy.ExcessFlow, nullptr);
    EXPECT_EQ(copy.ExcessFlow->GetCount(), 27);
    EXPECT_EQ(copy.ExcessFlow->GetItem(26).Rent, 2047000 - 2020000);
  }
}

}  // namespace
}  // namespace brantor
