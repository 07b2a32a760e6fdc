#include "engine/sensitivity/property/sa_property_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/investment/property.h"
#include "core/runtime/command_list.h"
#include "engine/sensitivity/property/sa_property_calc.h"
#include "engine/sensitivity/sa_page.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "support/let_unit_model.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using testing::Day;

// Every adjustable number a run may step, and the figures a valuation rewrites in the model.
std::vector<double> ModelValues(VProperty& property, VPortfolio& portfolio) {
  std::vector<double> values{property.SingleYield.Value, property.UseSingleYield ? 1.0 : 0.0};
  auto addRates = [&](const VCapProfile& profile) {
    values.insert(values.end(),
                  {profile.Rate1.Value, profile.Rate2.Value, profile.ExcessRate.Value});
  };
  for (VUnit* unit : property.Units.Items()) {
    values.push_back(unit->ERV.Value);
    addRates(unit->LocalCapProfile);
    for (int row = 0; row < unit->RentalProfile.GetCount(); ++row) {
      values.push_back(unit->RentalProfile.GetRow(row).Amount);
    }
  }
  for (VTenure* tenure : property.Tenures.Items()) {
    if (tenure->HasHeadLease()) addRates(tenure->HeadLease->LocalCapProfile);
  }
  for (VCapProfile* profile : property.CapProfiles.Items()) addRates(*profile);
  for (VCapProfile* profile : portfolio.CapProfiles.Items()) addRates(*profile);
  values.push_back(property.Totals.ERV.ToDouble());
  return values;
}

std::vector<double> ValuationFigures(VProperty& property) {
  const VValuation& valuation = GetValuation(property);
  return {valuation.Gross, valuation.Net, valuation.EquivalentYield, valuation.TrueEquivalentYield,
          valuation.InitialYield};
}

// The calculation's valuation and the property's stepped numbers in one cell.
class RecordCell : public TgxCommand {
 public:
  RecordCell(VSAPropertyModel& model, VUnit& unit)
      : calc_(static_cast<VSAPropertyCalc&>(*model.Calcs[0])), unit_(unit) {}
  void Execute() override {
    gross = calc_.Valuation.Gross;
    equivalentYield = calc_.Valuation.EquivalentYield;
    singleYield = calc_.Property.SingleYield.Value;
    rates = {unit_.GetCapProfile().Rate1.Value, unit_.GetCapProfile().Rate2.Value};
  }
  double gross = 0;
  double equivalentYield = 0;
  double singleYield = 0;
  std::vector<double> rates;

 private:
  VSAPropertyCalc& calc_;
  VUnit& unit_;
};

// The let unit valued on 1/1/2007 by term and reversion at 6 % and 7 %, with an ERV of 150,000
// so that the rent of 100,000 stays below it at every step:
// gross = 100,000 x YP(3 years, 6 %) + ERV / 7 % x 1.07^-3 = 267,301.19 + ERV x 11.661398.
class SAPropertyModelTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  SAPropertyModelTest() {
    Property.Date = Day(1, 1, 2007);
    Unit.ERV.Value = 150000;
  }

  // The property valued as the valuer last left it.
  void ValueProperty() {
    ASSERT_TRUE(VPropertyValuationBuilder(Property).Calculate(GetValuation(Property), Options,
                                                              Property.Date));
  }

  TSACategory& Category(const std::string& name) {
    for (const auto& category : model_.Categories) {
      if (category->Name == name) return *category;
    }
    throw std::logic_error(name);
  }

  void SelectOnly(const std::string& name) {
    model_.SelectedCategories = {&Category(name)};
    model_.SelectAxes();
  }

  VSAPropertyModel model_{Property, Options};
  TSAPage page_;
};

TEST_F(SAPropertyModelTest, AFreshModelShowsGrossAgainstERVDownAndAllCapRatesAcross) {
  ASSERT_EQ(model_.SelectedCategories.size(), 2U);
  model_.SelectAxes();
  EXPECT_EQ(model_.RowCategory->Name, "ERV");
  EXPECT_EQ(model_.ColCategory->Name, "All Cap Rates");
  ASSERT_EQ(model_.SelectedResults.GetCount(), 1);
  EXPECT_EQ(model_.SelectedResults.GetItem(0).Name, "Gross");
  EXPECT_EQ(model_.Results.GetCount(), 3);
  EXPECT_TRUE(model_.ShowAdjustAll);
  EXPECT_EQ(model_.GetTitle(), "High Street");
  EXPECT_EQ(model_.GetHeader(), "Valuation Date: 01/01/2007");
}

TEST_F(SAPropertyModelTest, TheERVPageValuesEachStepAndLeavesTheModelAsItWas) {
  ValueProperty();
  const std::vector<double> before = ModelValues(Property, Portfolio);
  const std::vector<double> valuation = ValuationFigures(Property);
  SelectOnly("ERV");
  model_.FillPage1D(page_);
  ASSERT_EQ(page_.RowCount, 5);
  // ERVs of 120,000 ... 180,000 by the formula above.
  const char* gross[] = {
      "\xC2\xA3"
      "1,666,669",
      "\xC2\xA3"
      "1,841,590",
      "\xC2\xA3"
      "2,016,511",
      "\xC2\xA3"
      "2,191,432",
      "\xC2\xA3"
      "2,366,353"};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(page_.GetCell(0, row), gross[row]) << row;
  EXPECT_EQ(page_.GetRowTitle(0), "-20.000%");
  EXPECT_EQ(ModelValues(Property, Portfolio), before);
  EXPECT_EQ(ValuationFigures(Property), valuation);

  RecordCell cell(model_, Unit);
  model_.ExecuteAtCell(1, 0, cell);
  EXPECT_NEAR(cell.gross, 1841589.96, 0.005);
  model_.ExecuteAtCell(2, 0, cell);
  // The middle row is the property's own valuation.
  EXPECT_NEAR(cell.gross, GetValuation(Property).Gross, 1e-6);
  EXPECT_EQ(ModelValues(Property, Portfolio), before);
}

TEST_F(SAPropertyModelTest, ATwoAxisGridLeavesEveryNumberAndTheValuationAsTheyWere) {
  ValueProperty();
  const std::vector<double> before = ModelValues(Property, Portfolio);
  const std::vector<double> valuation = ValuationFigures(Property);
  model_.SelectAxes();
  model_.FillPage2D(page_);
  // All rates one point up (7 % and 8 %) with the ERV 20 % down (120,000):
  // 100,000 x YP(3 years, 7 %) + 120,000 / 8 % x 1.08^-3 = 1,453,179.97.
  EXPECT_EQ(page_.GetCell(3, 0),
            "\xC2\xA3"
            "1,453,180");
  EXPECT_EQ(ModelValues(Property, Portfolio), before);
  EXPECT_EQ(ValuationFigures(Property), valuation);
}

TEST_F(SAPropertyModelTest, ATwoAxisGridCancelledHalfWayLeavesTheModelAsItWas) {
  ValueProperty();
  const std::vector<double> before = ModelValues(Property, Portfolio);
  const std::vector<double> valuation = ValuationFigures(Property);
  model_.SelectAxes();
  testing::RecordingProgress progress(12);
  EXPECT_FALSE(model_.FillPage2D(page_, &progress));
  EXPECT_EQ(progress.calls.size(), 13u);  // the maximum of 25, then 12 cells
  EXPECT_EQ(ModelValues(Property, Portfolio), before);
  EXPECT_EQ(ValuationFigures(Property), valuation);
}

// Every step of the single yield values the whole property at that one yield, so its
// equivalent yield is the step's yield: 6.980095 % (the equivalent yield at 6 % and 7 %, solved
// independently for the valuation tests) plus or minus whole points.
TEST_F(SAPropertyModelTest, EqYieldStepsAreTheirOwnEquivalentYieldsAndTheChoiceIsPutBack) {
  Unit.ERV.Value = 120000;
  Property.SingleYield.Value = 9;
  SelectOnly("Eq Yield");
  RecordCell cell(model_, Unit);
  for (int row = 0; row < 5; ++row) {
    model_.ExecuteAtCell(row, 0, cell);
    EXPECT_NEAR(cell.singleYield, 6.980095 + row - 2, 1e-5) << row;
    EXPECT_NEAR(cell.equivalentYield, cell.singleYield, 1e-6) << row;
  }
  model_.SelectedResults.Add(model_.Results.GetItem(2));
  model_.FillPage1D(page_);
  EXPECT_EQ(page_.GetCell(1, 0), "4.980%");
  EXPECT_FALSE(Property.UseSingleYield);
  EXPECT_EQ(Property.SingleYield.Value, 9);
}

TEST_F(SAPropertyModelTest, ProfileCapRatesStepEachRateOfTheChosenProfilesByWholePoints) {
  auto* owned = new VCapProfile(&Property.CapProfiles);
  Property.CapProfiles.Add(owned);
  VCapProfile& profile = *owned;
  profile.Name = "Retail";
  profile.Rate1.Value = 6;
  profile.Rate2.Value = 7;
  profile.ExcessRate.Value = 8;
  Unit.CapProfileRef.SetObject(profile);
  SelectOnly("Profile Cap Rates");
  EXPECT_EQ(Category("Profile Cap Rates").GetItemValueText(0), "6,7,8");
  RecordCell cell(model_, Unit);
  model_.ExecuteAtCell(0, 0, cell);
  EXPECT_EQ(cell.rates, (std::vector<double>{4, 5}));
  model_.ExecuteAtCell(4, 0, cell);
  EXPECT_EQ(cell.rates, (std::vector<double>{8, 9}));
  EXPECT_EQ(profile.ExcessRate.Value, 8);
}

// Rates of 1.5 % and 2.5 % stepped by whole points: the first step would value the term at
// -0.5 %, which means nothing, so it shows no figure. The unused excess rate of 0 goes below 0 at
// the first two steps and takes no figure away. By the formula above with the rates stepped:
// 0.5 %, 1.5 %: 100,000 x (1 - 1.005^-3) / 0.005 + 150,000 / 1.5 % x 1.015^-3 = 9,860,194.75
// 1.5 %, 2.5 %: 100,000 x (1 - 1.015^-3) / 0.015 + 150,000 / 2.5 % x 1.025^-3 = 5,862,816.51
// 2.5 %, 3.5 %: 100,000 x (1 - 1.025^-3) / 0.025 + 150,000 / 3.5 % x 1.035^-3 = 4,151,071.09
// 3.5 %, 4.5 %: 100,000 x (1 - 1.035^-3) / 0.035 + 150,000 / 4.5 % x 1.045^-3 = 3,201,152.38
TEST_F(SAPropertyModelTest, AStepTakingARateInUseBelowZeroShowsNoFigure) {
  Unit.LocalCapProfile.Rate1.Value = 1.5;
  Unit.LocalCapProfile.Rate2.Value = 2.5;
  Unit.LocalCapProfile.ExcessRate.Value = 0;
  SelectOnly("All Cap Rates");
  model_.SelectedResults.Add(model_.Results.GetItem(2));
  model_.FillPage1D(page_);
  const struct {
    const char* gross;
    bool hasYield;
  } rows[] = {
      {"", false},
      {"\xC2\xA3"
       "9,860,195",
       true},
      {"\xC2\xA3"
       "5,862,817",
       true},
      {"\xC2\xA3"
       "4,151,071",
       true},
      {"\xC2\xA3"
       "3,201,152",
       true},
  };
  ASSERT_EQ(page_.RowCount, 5);
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(page_.GetCell(0, row), rows[row].gross) << row;
    EXPECT_EQ(page_.GetCell(1, row).empty(), !rows[row].hasYield) << row;
  }
  EXPECT_EQ(Unit.LocalCapProfile.Rate1.Value, 1.5);
}

// Beside the let unit, a store let at no rent with no rental value, valued at 0 %: its one layer
// has nothing to capitalise and is worth nothing at any rate, so the steps that take its rates
// below 0 show the let unit's value all the same. By the formula above with the rates stepped:
// 4 %, 5 %: 100,000 x (1 - 1.04^-3) / 0.04 + 150,000 / 5 % x 1.05^-3
//         = 277,509.10 + 2,591,512.80 = 2,869,021.90
// 5 %, 6 %: 100,000 x (1 - 1.05^-3) / 0.05 + 150,000 / 6 % x 1.06^-3
//         = 272,324.80 + 2,099,048.21 = 2,371,373.01
TEST_F(SAPropertyModelTest, AUnitWithNothingToCapitaliseTakesNoFigureAwayBelowZero) {
  VUnit& store = AddUnit("Store");
  LetFrom2005(store);
  store.CurrentRent = Money();
  store.ERV.Value = 0;
  store.LocalCapProfile.Rate1.Value = 0;
  store.LocalCapProfile.Rate2.Value = 0;
  SelectOnly("All Cap Rates");
  model_.FillPage1D(page_);
  ASSERT_EQ(page_.RowCount, 5);
  EXPECT_EQ(page_.GetCell(0, 0),
            "\xC2\xA3"
            "2,869,022");
  EXPECT_EQ(page_.GetCell(0, 1),
            "\xC2\xA3"
            "2,371,373");
  for (int row = 2; row < 5; ++row) EXPECT_FALSE(page_.GetCell(0, row).empty()) << row;
  EXPECT_EQ(store.LocalCapProfile.Rate1.Value, 0);
}

// A unit valued by a profile of the portfolio, and a head lease by its own: "All Cap Rates" must
// move both, or the grid shows the same value in every column.
TEST_F(SAPropertyModelTest, AllCapRatesMoveEveryProfileTheUnitsAndHeadLeasesUse) {
  auto* owned = new VCapProfile(&Portfolio.CapProfiles);
  Portfolio.CapProfiles.Add(owned);
  VCapProfile& shared = *owned;
  shared.Rate1.Value = 6;
  shared.Rate2.Value = 7;
  Unit.CapProfileRef.SetObject(shared);
  VTenure& leasehold = AddLeasehold("Long lease");
  Unit.TenureRef.SetObject(leasehold);
  VHeadLease& headLease = *leasehold.HeadLease;
  headLease.HeadRentPercentage = 10;
  headLease.LocalCapProfile.Rate1.Value = 6;
  headLease.LocalCapProfile.Rate2.Value = 7;
  headLease.HeadRentValuation = THeadRentValuation::CapitalValue;
  const std::vector<double> before = ModelValues(Property, Portfolio);

  SelectOnly("All Cap Rates");
  class RecordRates : public TgxCommand {
   public:
    RecordRates(const VCapProfile& unitProfile, const VCapProfile& headLeaseProfile)
        : unit_(unitProfile), headLease_(headLeaseProfile) {}
    void Execute() override { rates = {unit_.Rate1.Value, headLease_.Rate2.Value}; }
    std::vector<double> rates;

   private:
    const VCapProfile& unit_;
    const VCapProfile& headLease_;
  } record(shared, headLease.LocalCapProfile);
  model_.ExecuteAtCell(4, 0, record);
  EXPECT_EQ(record.rates, (std::vector<double>{8, 9}));
  model_.ExecuteAtCell(1, 0, record);
  EXPECT_EQ(record.rates, (std::vector<double>{5, 6}));
  EXPECT_EQ(ModelValues(Property, Portfolio), before);
}

}  // namespace
}  // namespace brantor
