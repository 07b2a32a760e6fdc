#include <gtest/gtest.h>

#include <string>

#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "support/expect_error.h"
#include "support/unit_facts.h"

namespace brantor {
namespace {

using testing::AddUnit;
using testing::ExpectError;

Money Amount(double value) {
  return Money::FromDouble(value);
}

// Three units at 1/1/2010: one let below its ERV, one whose lease starts later (vacant), one let
// above its ERV with a tenant's break in 2013.
class PropertyTotalsTest : public ::testing::TestWithParam<double> {
 protected:
  PropertyTotalsTest() : property_(portfolio_.Properties.AddProperty()) {
    AddUnit(property_, {.Start = EncodeDate(2005, 1, 1),
                        .Expiry = EncodeDate(2019, 12, 31),
                        .CurrentRent = 100000,
                        .ERV = 120000,
                        .Area = 1000});
    AddUnit(property_, {.Start = EncodeDate(2010, 7, 1),
                        .Expiry = EncodeDate(2020, 6, 30),
                        .ERV = 50000,
                        .Area = 500});
    AddUnit(property_, {.Start = EncodeDate(2008, 1, 1),
                        .Expiry = EncodeDate(2017, 12, 31),
                        .CurrentRent = 80000,
                        .ERV = 60000,
                        .Area = 800,
                        .TenantBreak = EncodeDate(2013, 1, 1)});
  }

  VPortfolio portfolio_;
  VProperty& property_;
  VModelOptions options_;
  const TDateTime date_ = EncodeDate(2010, 1, 1);
};

// Unexpired terms from 1/1/2010 in days / 365.25: 3651 to 31/12/2019, 2921 to 31/12/2017 and
// 1096 to the break, weighted by ERVs of 120,000 and 60,000.
constexpr double kWeightedLease = 3651 / 365.25 * 120000 + 2921 / 365.25 * 60000;
constexpr double kWeightedBreak = 3651 / 365.25 * 120000 + 1096 / 365.25 * 60000;

// Every amount is of the share held, the reversion and the rent subject to break as much as the
// rent they are read against; area, counts and average terms stay those of the whole.
TEST_P(PropertyTotalsTest, ShareScalesWhatIsHeldAndKeepsTheAverages) {
  const double share = GetParam() / 100;
  property_.EquityShare = GetParam();
  property_.CalcTotals(date_, options_);
  const VTotals& totals = property_.Totals;

  EXPECT_EQ(totals.ERV, Amount(230000 * share));
  EXPECT_EQ(totals.LetERV, Amount(180000 * share));
  EXPECT_EQ(totals.VacantERV, Amount(50000 * share));
  EXPECT_EQ(totals.PassingRent, Amount(180000 * share));
  EXPECT_EQ(totals.CurrentRent, Amount(180000 * share));
  EXPECT_EQ(totals.AnticipatedRent, Amount(180000 * share));
  EXPECT_EQ(totals.LetRent, Amount(180000 * share));
  EXPECT_EQ(totals.Reversion, Amount(20000 * share));
  EXPECT_EQ(totals.OverRent, Amount(20000 * share));
  EXPECT_EQ(totals.RentSubjectToBreak, Amount(80000 * share));
  EXPECT_NEAR(totals.WeightedUnexpiredLease, kWeightedLease * share, 1e-6);
  EXPECT_NEAR(totals.WeightedUnexpiredBreak, kWeightedBreak * share, 1e-6);
  EXPECT_NEAR(totals.AverageUnexpiredLease, 9.3296829, 1e-6);
  EXPECT_NEAR(totals.AverageUnexpiredBreak, 7.6641570, 1e-6);
  EXPECT_DOUBLE_EQ(totals.Area, 2300);
  EXPECT_EQ(totals.UnitCount, 3);
  EXPECT_EQ(totals.VacantUnitCount, 1);
}

INSTANTIATE_TEST_SUITE_P(WholeAndHalf, PropertyTotalsTest, ::testing::Values(100.0, 75.0, 50.0));

TEST_F(PropertyTotalsTest, ExcludedUnitsCountForNothing) {
  property_.Units.GetItem(0)->Include = false;
  property_.CalcTotals(date_, options_);
  EXPECT_EQ(property_.Totals.UnitCount, 2);
  EXPECT_EQ(property_.Totals.ERV, Amount(110000));
  EXPECT_EQ(property_.Totals.Reversion, Amount(0));
  EXPECT_NEAR(property_.Totals.AverageUnexpiredLease, 2921 / 365.25, 1e-9);

  for (VUnit* unit : property_.Units.Items()) unit->Include = false;
  property_.CalcTotals(date_, options_);
  const VTotals& totals = property_.Totals;
  EXPECT_EQ(totals.ERV, Money());
  EXPECT_EQ(totals.PassingRent, Money());
  EXPECT_EQ(totals.AverageUnexpiredLease, 0);
  EXPECT_EQ(totals.AverageUnexpiredBreak, 0);
  EXPECT_EQ(totals.Area, 0);
  EXPECT_EQ(totals.UnitCount, 0);
  EXPECT_EQ(totals.VacantUnitCount, 0);
}

TEST(PropertyTotals, RentAtTheERVIsNeitherReversionNorOverRent) {
  VPortfolio portfolio;
  VProperty& property = portfolio.Properties.AddProperty();
  AddUnit(property, {.Start = EncodeDate(2005, 1, 1),
                     .Expiry = EncodeDate(2014, 12, 31),
                     .CurrentRent = 75000,
                     .ERV = 75000});
  property.CalcTotals(EncodeDate(2010, 1, 1), VModelOptions());
  EXPECT_EQ(property.Totals.LetRent, Amount(75000));
  EXPECT_EQ(property.Totals.Reversion, Money());
  EXPECT_EQ(property.Totals.OverRent, Money());
  EXPECT_EQ(property.Totals.RentSubjectToBreak, Money());
  // Without a break, the lease term weighs in the break sum too.
  EXPECT_DOUBLE_EQ(property.Totals.WeightedUnexpiredBreak, property.Totals.WeightedUnexpiredLease);
}

// A property without a name is named by its Ref, and without either as "this property"; a name
// of spaces is none.
TEST(PropertyTotals, TotalsBeyondTheMoneyRangeRaiseNamingTheProperty) {
  const struct {
    const char* name;
    const char* ref;
    const char* named;
  } cases[] = {{"Tower", "T1", "Tower"}, {"", "T1", "T1"}, {"  ", "", "this property"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    VPortfolio portfolio;
    VProperty& property = portfolio.Properties.AddProperty();
    property.Name = c.name;
    property.Ref = c.ref;
    // Each ERV fits money (the range ends near 9.22e14); their sum of 1.2e15 does not.
    for (int i = 0; i < 2; ++i) {
      AddUnit(property,
              {.Start = EncodeDate(2005, 1, 1), .Expiry = EncodeDate(2014, 12, 31), .ERV = 6e14});
    }
    ExpectError([&] { property.CalcTotals(EncodeDate(2010, 1, 1), VModelOptions()); },
                std::string("The figures of ") + c.named +
                    " are too large to work out: a sum or its growth passes what an amount can "
                    "hold.");
  }
}

}  // namespace
}  // namespace brantor
