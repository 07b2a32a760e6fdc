#include "engine/analysis/income_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/assumptions/break.h"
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
