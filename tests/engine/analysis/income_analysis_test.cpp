#include "engine/analysis/income_analysis.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/model/assumptions/break.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

// The let unit (100,000 against an ERV of 120,000, to 31/12/2014) of 10,000 sq ft, and an
// over-rented one (60,000 against 50,000, to 31/12/2019, breakable on 1/1/2010) of 5,000 sq ft.
class IncomeAnalysisTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  IncomeAnalysisTest() : second_(AddUnit("Unit 2")) {
    Property.Date = Day(1, 1, 2007);
    SetArea(Unit, 10000);
    second_.Lease.StartDate = Day(1, 1, 2005);
    second_.Lease.ExpiryDate = Day(31, 12, 2019);
    second_.CurrentRent = Money::FromDouble(60000);
    second_.ERV.Value = 50000;
    second_.Overage.Enabled = false;
    second_.LocalCapProfile.Rate1.Value = 6;
    second_.LocalCapProfile.Rate2.Value = 7;
    auto brk = std::make_unique<VBreak>();
    brk->Date = Day(1, 1, 2010);
    brk->Tenant = true;
    second_.Breaks.Add(std::move(brk));
    second_.Breaks.SetActiveBreakIndex(0);
    SetArea(second_, 5000);
  }

  static void SetArea(VUnit& unit, double area) {
    auto line = std::make_unique<VArea>();
    line->Area = area;
    unit.Areas.Add(std::move(line));
  }

  void Analyse() {
    ASSERT_TRUE(VPropertyValuationBuilder(Property).Calculate(GetValuation(Property), Options,
                                                              Property.Date));
    analysis_ = std::make_unique<VIncomeAnalysis>(Property, Options);
    analysis_->Calculate();
  }

  VUnit& second_;
  std::unique_ptr<VIncomeAnalysis> analysis_;
};

// Worked by hand: passing rent 160,000, ERV 170,000 over 15,000 sq ft; unexpired terms in days
// over 365.25 weighted by ERV: (7.99726 x 120,000 + 12.99658 x 50,000) / 170,000 = 9.47, and
// with the break after 3.00068 years 6.53.
TEST_F(IncomeAnalysisTest, TheIndicatorsFollowThePropertysTotals) {
  Analyse();
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Proportion of inc. subject to break", "37.50%"},
      {"Ave. lease term (ignoring breaks)", "9.47"},
      {"Ave. lease term (with breaks)", "6.53"},
      {"Ave. rent",
       "\xC2\xA3"
       "10.67"},
      {"Ave. ERV",
       "\xC2\xA3"
       "11.33"},
      {"Amount of reversion",
       "\xC2\xA3"
       "20,000"},
      {"Degree of reversion (%)", "12.50%"},
      {"Amount of over-rent",
       "\xC2\xA3"
       "10,000"},
      {"Degree of over-rent (%)", "6.25%"},
      {"Void % ERV", "0.00%"},
      {"Gross Reversionary Potential", "106.25%"},
      {"Net Reversionary Potential", "106.25%"}};
  const VAnalysisData& indicators = analysis_->Indicators;
  ASSERT_EQ(indicators.GetCount(), static_cast<int>(expected.size()));
  for (int index = 0; index < indicators.GetCount(); ++index) {
    EXPECT_EQ(indicators.GetItem(index).Caption, expected[index].first);
    EXPECT_EQ(indicators.GetItem(index).Value, expected[index].second) << expected[index].first;
  }
  // The expiry profile ignores the break (8 and 12 years), the break profile takes it (3 years).
  ASSERT_EQ(analysis_->ExpiryProfile.GetBandCount(), 2);
  EXPECT_NEAR(analysis_->ExpiryProfile.GetBand(1).Percent, 37.5, 1e-9);
  ASSERT_EQ(analysis_->BreakProfile.GetBandCount(), 2);
  EXPECT_EQ(analysis_->BreakProfile.GetBandCaption(0), "0 to 5 years");
  EXPECT_NEAR(analysis_->BreakProfile.GetBand(0).Percent, 37.5, 1e-9);
}

// Held at a share, the amounts are of the share and the ratios between them stay those of the
// whole: of 160,000 passing, 60,000 is subject to break (37.50 %), the reversion of 20,000 is
// 12.50 % and the over-rent of 10,000 6.25 %; 160,000 over 15,000 sq ft is 10.67 a foot and
// 170,000 of ERV over the 160,000 let is 106.25 %. At 75 % the amounts are 15,000 and 7,500, at
// 50 % 10,000 and 5,000, and the rates are read on the area held (120,000 over 11,250 sq ft at
// 75 %).
struct ShareCase {
  double share;
  const char* reversion;
  const char* overRent;
  friend void PrintTo(const ShareCase& held, std::ostream* out) { *out << held.share << " %"; }
};

class IncomeAnalysisShareTest : public IncomeAnalysisTest,
                                public ::testing::WithParamInterface<ShareCase> {};

TEST_P(IncomeAnalysisShareTest, RatiosCompareAmountsOfTheSameShare) {
  Property.EquityShare = GetParam().share;
  Analyse();
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Proportion of inc. subject to break", "37.50%"},
      {"Ave. rent",
       "\xC2\xA3"
       "10.67"},
      {"Ave. ERV",
       "\xC2\xA3"
       "11.33"},
      {"Amount of reversion", GetParam().reversion},
      {"Degree of reversion (%)", "12.50%"},
      {"Amount of over-rent", GetParam().overRent},
      {"Degree of over-rent (%)", "6.25%"},
      {"Gross Reversionary Potential", "106.25%"},
      {"Net Reversionary Potential", "106.25%"}};
  const VAnalysisData& indicators = analysis_->Indicators;
  for (const auto& [caption, value] : expected) {
    int index = 0;
    while (index < indicators.GetCount() && indicators.GetItem(index).Caption != caption) ++index;
    ASSERT_LT(index, indicators.GetCount()) << caption;
    EXPECT_EQ(indicators.GetItem(index).Value, value) << caption;
  }
}

// A roof renewal of 100,000 due on the valuation date is deducted in full from the whole and at
// the share from a share: -100,000, -75,000, -50,000. The units' parts of it, by their parts of
// the value, add up to the property's, and so do their net values.
TEST_P(IncomeAnalysisShareTest, TheProfilesSummaryAddsUpToTheProperty) {
  Property.EquityShare = GetParam().share;
  VCost& roof = AddCost("Roof renewal", TCostBasis::Amount, 100000);
  roof.Type = TCostType::Capital;
  roof.Date = Property.Date;
  Analyse();
  const VValuation& valuation = GetValuation(Property);
  ASSERT_NEAR(valuation.CapitalCosts.Total, -100000 * GetParam().share / 100, 0.005);
  double capitalCosts = 0;
  double net = 0;
  for (int index = 0; index < analysis_->Summary.GetCount(); ++index) {
    capitalCosts += analysis_->Summary.GetItem(index).CapitalCosts;
    net += analysis_->Summary.GetItem(index).NetValue;
  }
  EXPECT_NEAR(capitalCosts, valuation.CapitalCosts.Total, 0.01);
  // So do their rents, rental values, reversions and over-rents, which are of the same share:
  // 160,000, 170,000, 20,000 and 10,000 at 100 %.
  const double held = GetParam().share / 100;
  double rent = 0;
  double erv = 0;
  double reversion = 0;
  double overRent = 0;
  for (int index = 0; index < analysis_->Summary.GetCount(); ++index) {
    const VSummaryItem& item = analysis_->Summary.GetItem(index);
    rent += item.Rent;
    erv += item.ERV;
    reversion += item.Reversion;
    overRent += item.OverRent;
  }
  EXPECT_NEAR(rent, 160000 * held, 0.005);
  EXPECT_NEAR(erv, 170000 * held, 0.005);
  EXPECT_NEAR(reversion, 20000 * held, 0.005);
  EXPECT_NEAR(overRent, 10000 * held, 0.005);
  EXPECT_NEAR(net,
              valuation.Gross - valuation.PurchaseCosts.PurchasersCosts.Total +
                  valuation.CapitalCosts.Total,
              0.01);
}

INSTANTIATE_TEST_SUITE_P(Shares, IncomeAnalysisShareTest,
                         ::testing::Values(ShareCase{100,
                                                     "\xC2\xA3"
                                                     "20,000",
                                                     "\xC2\xA3"
                                                     "10,000"},
                                           ShareCase{75,
                                                     "\xC2\xA3"
                                                     "15,000",
                                                     "\xC2\xA3"
                                                     "7,500"},
                                           ShareCase{50,
                                                     "\xC2\xA3"
                                                     "10,000",
                                                     "\xC2\xA3"
                                                     "5,000"}));

// A unit valued by a profile of the portfolio is summed under that profile's name, after the
// property's own profiles and the units on their local ones, instead of stopping the report.
TEST_F(IncomeAnalysisTest, AUnitOnAPortfolioProfileIsSummedUnderItsName) {
  auto* own = new VCapProfile(&Property.CapProfiles);
  Property.CapProfiles.Add(own);
  own->Name = "Offices";
  auto* shared = new VCapProfile(&Portfolio.CapProfiles);
  Portfolio.CapProfiles.Add(shared);
  shared->Name = "Fund retail";
  shared->Rate1.Value = 6;
  shared->Rate2.Value = 7;
  second_.CapProfileRef.SetObject(*shared);
  Analyse();

  const VSummaryData& summary = analysis_->Summary;
  ASSERT_EQ(summary.GetCount(), 3);
  EXPECT_EQ(summary.GetItem(0).Name, "Offices");
  EXPECT_EQ(summary.GetItem(0).Rent, 0);
  EXPECT_EQ(summary.GetItem(1).Name, "Local");
  EXPECT_EQ(summary.GetItem(1).Rent, 100000);
  EXPECT_EQ(summary.GetItem(1).Reversion, 20000);
  // 100,000 x YP(3 years, 6 %) + 120,000 / 7 % x 1.07^-3.
  EXPECT_NEAR(summary.GetItem(1).Value, 1666668.98, 0.005);
  EXPECT_EQ(summary.GetItem(2).Name, "Fund retail");
  EXPECT_EQ(summary.GetItem(2).Profile, shared);
  EXPECT_EQ(summary.GetItem(2).OverRent, 10000);
  EXPECT_NEAR(summary.GetItem(2).OverRentPercent, 100.0 / 6, 1e-9);
  EXPECT_NEAR(summary.GetItem(1).Value + summary.GetItem(2).Value, GetValuation(Property).Gross,
              0.01);
}

}  // namespace
}  // namespace brantor
