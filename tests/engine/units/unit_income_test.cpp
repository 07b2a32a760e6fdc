/*
 * Checks how the layers of a unit's income flow get their rents, costs and head rents, mostly
 * through the valuation that builds capital and yield flows. A test first sets up costs, tenures
 * and report options, then builds a flow and compares its written lines, its totals per layer and
 * its net income. The fixture's builders fill one shared flow_, which the readers of totals then
 * walk, so a test that builds twice empties it in between. The last test goes round the valuation
 * and sets rents on a flow made by hand.
 */
#include "engine/units/unit_income.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/income/income_flow.h"
#include "engine/units/unit_valuation.h"
#include "flow_lines.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;
using testing::FlowLines;
using Lines = std::vector<std::string>;

// The let unit among four units, its capital and yield flows built on 1/1/2007: layers on
// 1/1/2007 (100,000), 1/1/2010 (120,000) and 1/1/2015 (120,000).
class UnitIncomeTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  // Three more units at 40,000 beside the let unit's 120,000 keep the two ways of sharing apart:
  // by number the let unit bears 1/4, by ERV 120,000 / 240,000 = 1/2.
  UnitIncomeTest() {
    for (const char* name : {"Unit 2", "Unit 3", "Unit 4"}) AddUnit(name).ERV.Value = 40000;
  }

  // Options and costs have to be set before this call, as the flow is built here and the returned
  // reference is flow_ itself, not a fresh flow.
  VIncomeFlow& CapitalFlow() {
    VUnitValuation(Options).BuildCapitalIncome(Unit, flow_, date_);
    return flow_;
  }

  // Fills the same flow_ as CapitalFlow, so a test that has already built one flow sets the count
  // to 0 before calling this.
  VIncomeFlow& YieldFlow() {
    VUnitValuation(Options).BuildYieldIncome(Unit, flow_, date_);
    return flow_;
  }

  // Lets every unit of the property under a new head lease with the given head-rent method.
  VHeadLease& LetAllUnder(THeadRentMethod method) {
    VTenure& leasehold = AddLeasehold("Leasehold");
    for (VUnit* unit : Property.Units.Items()) unit->TenureRef.SetObject(leasehold);
    leasehold.HeadLease->HeadRent = method;
    return *leasehold.HeadLease;
  }

  // Gives one figure per layer in flow_ order, with 0 for a layer that bears no cost, so a
  // comparison also checks the number of layers.
  std::vector<double> CostTotals() const {
    std::vector<double> totals;
    for (int i = 0; i < flow_.GetCount(); ++i) totals.push_back(flow_.GetItem(i).Costs.Total);
    return totals;
  }

  std::vector<double> HeadRentTotals() const {
    std::vector<double> totals;
    for (int i = 0; i < flow_.GetCount(); ++i) totals.push_back(flow_.GetItem(i).HeadRents.Total);
    return totals;
  }

  const TDateTime date_ = Day(1, 1, 2007);
  VIncomeFlow flow_{"GBP"};
};

// The charge is not tied to a unit, so it falls on all four and the let unit bears 10,000 x 1/4 =
// 2,500 in each layer.
TEST_F(UnitIncomeTest, AWholePropertyCostIsSharedByNumberWithItsShareShownInDetail) {
  VCost& charge = AddCost("Service Charge", TCostBasis::Amount, 10000);
  charge.ApportionMethod = TApportionMethod::Number;
  Options.ReportOptions.ValuationCostDetail = true;
  EXPECT_EQ(FlowLines(CapitalFlow()),
            (Lines{"Current Rent 01/01/2007", "  Service Charge (0.2500): -£2,500",
                   "Review 01/01/2010", "  Service Charge (0.2500): -£2,500", "Relet 01/01/2015",
                   "  Service Charge (0.2500): -£2,500"}));
  EXPECT_EQ(CostTotals(), (std::vector<double>{2500, 2500, 2500}));
  // 100,000 of rent less the 2,500 share.
  EXPECT_EQ(flow_.GetItem(0).NetIncome, 97500);
  // The item points back to the very cost in the model, so the address is compared, not the name.
  EXPECT_EQ(flow_.GetItem(0).Costs.GetItem(0).Source, &charge);
  EXPECT_EQ(flow_.GetItem(0).Costs.GetItem(0).Share, 0.25);
}

TEST_F(UnitIncomeTest, OneValuationSharesEachPropertysCostsByThatPropertysOwnUnits) {
  AddCost("Service Charge", TCostBasis::Amount, 10000).ApportionMethod = TApportionMethod::Number;
  VProperty& other = Portfolio.Properties.AddProperty();
  // release() gives up the pointer's ownership, so the copy outlives the temporary and the
  // reference stays good for the loop below.
  VUnit& alone = *other.Units.NewUnitCopy(Unit).release();
  other.Units.Add(&alone);
  std::unique_ptr<VCost> upkeep = other.Costs.NewCost();
  upkeep->Name = "Upkeep";
  upkeep->Basis = TCostBasis::Amount;
  upkeep->Amount = 6000;
  upkeep->ApportionMethod = TApportionMethod::Number;
  other.Costs.Add(upkeep.release());

  // 10,000 over the four units of High Street, 6,000 on the other property's only unit.
  const VUnitValuation valuation(Options);
  // The first unit comes round again after the other property's, so a share kept from the property
  // valued last would show up as a wrong figure on the third pass.
  for (const auto& [unit, deducted] :
       {std::pair<VUnit*, double>{&Unit, 2500}, {&alone, 6000}, {&Unit, 2500}}) {
    // Each pass builds into the same flow, so the layers of the pass before are removed first.
    flow_.SetCount(0);
    valuation.BuildCapitalIncome(*unit, flow_, date_);
    EXPECT_EQ(CostTotals(), (std::vector<double>{deducted, deducted, deducted})) << unit->Name;
  }
}

TEST_F(UnitIncomeTest, WithoutCostDetailTheLineNamesTheCostAlone) {
  AddCost("Service Charge", TCostBasis::Amount, 10000);
  Options.ApportionMethod = TApportionMethod::Number;  // the cost takes the model's method
  CapitalFlow();
  EXPECT_EQ(FlowLines(flow_)[1], "  Service Charge : -£2,500");
  EXPECT_EQ(CostTotals(), (std::vector<double>{2500, 2500, 2500}));
}

TEST_F(UnitIncomeTest, AReceiptAddsToTheIncome) {
  VCost& parking = AddCost("Car Park", TCostBasis::Amount, 1000);
  // Tying the cost to the unit gives it the whole amount, a share of 1.0000, where the four units
  // would otherwise divide it.
  parking.ApplyUnitRef.SetObject(Unit);
  parking.Receipt = true;
  Options.ReportOptions.ValuationCostDetail = true;
  CapitalFlow();
  EXPECT_EQ(FlowLines(flow_)[1], "  Car Park (1.0000): £1,000");
  // A receipt turns the sign round: 100,000 + 1,000, where a cost would leave 99,000.
  EXPECT_EQ(flow_.GetItem(0).NetIncome, 101000);
}

// The meaning of amount follows the basis: a sum of money for Amount, a percentage for PassingRent
// and ERV, and a price per unit of area for Rate.
struct CostBasisCase {
  TCostBasis basis;
  double amount;
  std::vector<double> deducted;  // from each layer
  std::string firstLine;
};

TEST_F(UnitIncomeTest, EachCostBasisTakesItsOwnMeasure) {
  // Gives the Rate case its measure: 1,000 x 12.50 = 12,500.
  Unit.Areas.SetTotalArea(1000, 0);
  Options.ReportOptions.ValuationCostDetail = true;
  // The percentage cases differ in what they follow: 5 % of the passing rent moves from 5,000 to
  // 6,000 when the rent rises from 100,000 to 120,000, while 2 % of the ERV of 120,000 stays at
  // 2,400.
  const CostBasisCase cases[] = {
      {TCostBasis::Amount, 3000, {3000, 3000, 3000}, "  Upkeep (1.0000): -£3,000"},
      // of the rent in force at each layer
      {TCostBasis::PassingRent,
       5,
       {5000, 6000, 6000},
       "  Upkeep (5.000% of P/R £100,000): -£5,000"},
      {TCostBasis::ERV, 2, {2400, 2400, 2400}, "  Upkeep (2.000% of ERV £120,000): -£2,400"},
      {TCostBasis::Rate, 12.5, {12500, 12500, 12500}, "  Upkeep (1,000.00 x 12.50): -£12,500"},
  };
  for (const CostBasisCase& c : cases) {
    // Without this the costs of earlier cases would still be deducted and add to the totals of the
    // next.
    Property.Costs.Clear();
    VCost& upkeep = AddCost("Upkeep", c.basis, c.amount);
    upkeep.ApplyUnitRef.SetObject(Unit);
    flow_.SetCount(0);
    CapitalFlow();
    EXPECT_EQ(CostTotals(), c.deducted) << EnumToText(c.basis);
    EXPECT_EQ(FlowLines(flow_)[1], c.firstLine);
  }
}

TEST_F(UnitIncomeTest, ACostIsDeductedFromTheLayersInItsPeriodOnly) {
  VCost& charge = AddCost("Service Charge", TCostBasis::Amount, 5000);
  charge.ApplyUnitRef.SetObject(Unit);
  // The period cuts the first layer at dates of its own, which makes five layers out of three.
  charge.Recurrence.StartDate = Day(1, 1, 2008);
  charge.Recurrence.EndDate = Day(31, 12, 2009);
  CapitalFlow();
  EXPECT_EQ(FlowLines(flow_), (Lines{"Current Rent 01/01/2007", "Service Charge Starts 01/01/2008",
                                     "  Service Charge : -£5,000", "Service Charge Ends 31/12/2009",
                                     "Review 01/01/2010", "Relet 01/01/2015"}));
  // The layer dated on the end date already bears nothing, so the cost stands in the second layer
  // alone.
  EXPECT_EQ(CostTotals(), (std::vector<double>{0, 5000, 0, 0, 0}));
}

TEST_F(UnitIncomeTest, AnAsAndWhenHeadRentIsDeductedFromEveryLayerWithItsWorking) {
  VHeadLease& headLease = LetAllUnder(THeadRentMethod::AsWhen);
  headLease.HeadRentPercentage = 10;
  Options.ReportOptions.ValuationHeadRentDetail = true;
  EXPECT_EQ(
      FlowLines(CapitalFlow()),
      (Lines{"Current Rent 01/01/2007", "  Head Rent @ 10.000%: -£10,000", "  Head Rent: £10,000",
             "Review 01/01/2010", "  Head Rent @ 10.000%: -£12,000", "  Head Rent: £12,000",
             "Relet 01/01/2015", "  Head Rent @ 10.000%: -£12,000", "  Head Rent: £12,000"}));
  // 10 % of the rent in force at each layer: 100,000, then 120,000 twice.
  EXPECT_EQ(HeadRentTotals(), (std::vector<double>{10000, 12000, 12000}));
  const VIncomeItem& item = flow_.GetItem(0).HeadRents.GetItem(0);
  // The source is the tenure, not the head lease that holds the terms.
  EXPECT_EQ(item.Source, &headLease.Tenure);
  // The share is recorded but does not scale this head rent: the total is the full 10 % of the
  // unit's own 100,000, not half of it.
  EXPECT_EQ(item.Share, 0.5);  // 120,000 of the tenure's 240,000 of ERV
  EXPECT_EQ(flow_.GetItem(0).NetIncome, 90000);
}

TEST_F(UnitIncomeTest, AProfileHeadRentIsSharedByTheHeadLeasesApportionment) {
  VHeadLease& headLease = LetAllUnder(THeadRentMethod::Profile);
  headLease.CurrentRent = Money::FromDouble(40000);
  // With no reviews the head rent stays at 40,000 through all the layers.
  headLease.Lease.ReviewFrequency = 0;
  // By number the unit bears 40,000 x 1/4 = 10,000; by ERV it would be half, 20,000. The working
  // line shows the whole rent with the share, the line after it the result.
  headLease.HeadRentApportionMethod = TApportionMethod::Number;
  Options.ReportOptions.ValuationHeadRentDetail = true;
  CapitalFlow();
  EXPECT_EQ(FlowLines(flow_)[1], "  Head Rent (0.2500): -£40,000");
  EXPECT_EQ(FlowLines(flow_)[2], "  Head Rent: £10,000");
  EXPECT_EQ(HeadRentTotals(), (std::vector<double>{10000, 10000, 10000}));
}

TEST_F(UnitIncomeTest, AHeadRentValuedAsCapitalIsLeftToTheTenureButStillReducesTheYield) {
  VHeadLease& headLease = LetAllUnder(THeadRentMethod::AsWhen);
  headLease.HeadRentPercentage = 10;
  headLease.HeadRentValuation = THeadRentValuation::CapitalValue;
  CapitalFlow();
  EXPECT_EQ(HeadRentTotals(), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(FlowLines(flow_),
            (Lines{"Current Rent 01/01/2007", "Review 01/01/2010", "Relet 01/01/2015"}));

  // The capital flow's layers are still in flow_ and have to go before the yield flow is built
  // there.
  flow_.SetCount(0);
  EXPECT_EQ(FlowLines(YieldFlow()),
            (Lines{"Current Rent 01/01/2007", "  Head Rent: £10,000", "Review 01/01/2010",
                   "  Head Rent: £12,000", "Relet 01/01/2015", "  Head Rent: £12,000"}));
}

// A valuation reads its running-yield flows for their totals alone: the same head rents and
// costs are deducted, and none of their lines, detail included, is written to be thrown away.
TEST_F(UnitIncomeTest, AYieldFlowReadForItsTotalsDeductsTheSameWithoutLines) {
  VHeadLease& headLease = LetAllUnder(THeadRentMethod::AsWhen);
  headLease.HeadRentPercentage = 10;
  AddCost("Service Charge", TCostBasis::Amount, 10000).ApportionMethod = TApportionMethod::Number;
  // Both detail options are on so that the missing lines below can be put down to
  // TWorking::Skipped and not to the options.
  Options.ReportOptions.ValuationHeadRentDetail = true;
  Options.ReportOptions.ValuationCostDetail = true;
  VUnitValuation(Options).BuildYieldIncome(Unit, flow_, date_, TWorking::Skipped);
  EXPECT_EQ(FlowLines(flow_),
            (Lines{"Current Rent 01/01/2007", "Review 01/01/2010", "Relet 01/01/2015"}));
  // 10% of the rents 100,000, 120,000 and 120,000; a quarter of the 10,000 charge by number.
  EXPECT_EQ(HeadRentTotals(), (std::vector<double>{10000, 12000, 12000}));
  EXPECT_EQ(CostTotals(), (std::vector<double>{2500, 2500, 2500}));
  EXPECT_EQ(flow_.GetItem(1).NetIncome, 120000 - 12000 - 2500);
}

// A valuation builds the running-yield flow beside the capital flow from one calculation of the
// profile: the capital flow leaves the capital head rent out, the yield flow deducts it.
TEST_F(UnitIncomeTest, TheYieldFlowBuiltBesideTheCapitalFlowDeductsWhatItLeavesOut) {
  VHeadLease& headLease = LetAllUnder(THeadRentMethod::AsWhen);
  headLease.HeadRentPercentage = 10;
  headLease.HeadRentValuation = THeadRentValuation::CapitalValue;
  AddCost("Service Charge", TCostBasis::Amount, 10000).ApportionMethod = TApportionMethod::Number;
  VIncomeFlow yields("GBP");
  // The last argument asks for the yield flow as well; it comes back with its totals but without
  // deduction lines, though no TWorking is passed.
  VUnitValuation(Options).BuildCapitalIncome(Unit, flow_, date_, &yields);
  EXPECT_EQ(HeadRentTotals(), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(flow_.GetItem(1).NetIncome, 120000 - 2500);
  EXPECT_EQ(FlowLines(yields),
            (Lines{"Current Rent 01/01/2007", "Review 01/01/2010", "Relet 01/01/2015"}));
  // Stops the test here if a layer is missing, as the checks below read items 0 to 2.
  ASSERT_EQ(yields.GetCount(), 3);
  // 10% of the rents 100,000, 120,000 and 120,000; a quarter of the 10,000 charge by number.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(yields.GetItem(i).Costs.Total, 2500);
  EXPECT_EQ(yields.GetItem(0).HeadRents.Total, 10000);
  EXPECT_EQ(yields.GetItem(1).NetIncome, 120000 - 12000 - 2500);
  EXPECT_EQ(yields.GetItem(2).HeadRents.Total, 12000);
}

TEST_F(UnitIncomeTest, AFreeholdUnitPaysNoHeadRent) {
  std::unique_ptr<VTenure> freehold = Property.Tenures.NewTenure();
  // The reference is set while freehold still points to the tenure; after release() the pointer is
  // null and could not be dereferenced.
  Unit.TenureRef.SetObject(*freehold);
  Property.Tenures.Add(freehold.release());
  CapitalFlow();
  EXPECT_EQ(HeadRentTotals(), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(FlowLines(flow_),
            (Lines{"Current Rent 01/01/2007", "Review 01/01/2010", "Relet 01/01/2015"}));
}

// A head rent of 40,000 reviewed to 60,000 on 1/3/2008, the head lease never calculated before.
TEST_F(UnitIncomeTest, TheHeadLeasesProfileIsCurrentBeforeItsEventsAreTaken) {
  VHeadLease& headLease = LetAllUnder(THeadRentMethod::Profile);
  // The other units leave the tenure so that the let unit bears the whole 40,000 and 60,000, with
  // no share to work out.
  for (VUnit* unit : Property.Units.Items()) {
    if (unit != &Unit) unit->TenureRef.Clear();
  }
  headLease.CurrentRent = Money::FromDouble(40000);
  headLease.ERV.Value = 60000;
  headLease.Lease.ReviewFrequency = 5;
  headLease.NextReviewDate = Day(1, 3, 2008);
  CapitalFlow();
  // The head lease's review adds a layer to the unit's flow between the unit's own events,
  // although the unit's rent does not change on that date.
  EXPECT_EQ(FlowLines(flow_),
            (Lines{"Current Rent 01/01/2007", "  Head Rent: £40,000",
                   "Head Lease Review 01/03/2008", "  Head Rent: £60,000", "Review 01/01/2010",
                   "  Head Rent: £60,000", "Relet 01/01/2015", "  Head Rent: £60,000"}));
}

TEST_F(UnitIncomeTest, RentsAreThoseOfThePreparedProfileAtEachLayer) {
  VRentalProfile profile;
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, Day(1, 1, 2008),
                 Money::FromDouble(50000));
  VIncomeFlow flow("GBP");
  // One date before the profile's single row, one on its start and one after it, to test both
  // sides of the boundary.
  for (TDateTime date : {Day(1, 1, 2007), Day(1, 1, 2008), Day(1, 1, 2009)}) {
    flow.AddLayer().Date = date;
  }
  const VUnitIncome income(Unit, Options, profile, 120000);
  // Each layer takes the rent of the row in force on its date: the start date itself counts, and
  // the last row runs on.
  income.SetRents(flow);
  EXPECT_EQ(flow.GetItem(0).Rent, 0);  // before the first row
  EXPECT_EQ(flow.GetItem(1).Rent, 50000);
  EXPECT_EQ(flow.GetItem(2).Rent, 50000);
}

}  // namespace
}  // namespace brantor
