/*
 * Checks when a cost counts as filled in and what Assign carries from one cost to another. Plain
 * fields, rules and local growth rates are copied by value, while the copy keeps its own ID. The
 * growth profile reference needs more care, because a source that points at its own local profile
 * must not leave the copy pointing into the source; the fixture sets up a shared profile to tell
 * these cases apart.
 */
#include "core/model/costs/portfolio_cost.h"

#include <gtest/gtest.h>

#include <string>

#include "core/identity/object_list.h"

namespace brantor {
namespace {

TEST(PortfolioCostTest, HasDataNeedsANameOrANonZeroAmount) {
  struct Case {
    std::string name;
    double amount;
    bool hasData;
  };
  // A name alone or an amount alone is enough. The amount is compared with exactly zero, so -250
  // and 0.0001 both count as data.
  for (const Case& c : {Case{"", 0, false}, Case{"Insurance", 0, true}, Case{"", -250, true},
                        Case{"", 0.0001, true}}) {
    VPortfolioCost cost;
    cost.Name = c.name;
    cost.Amount = c.amount;
    EXPECT_EQ(cost.HasData(), c.hasData) << "'" << c.name << "' " << c.amount;
  }
}

// The source fields are given distinct values, so that a field left out of Assign shows up as a
// difference in the copy.
TEST(PortfolioCostTest, AssignCopiesTheFieldsAndRules) {
  VPortfolioCost source;
  source.Name = "Management";
  source.Basis = TCostBasis::ERV;
  source.Amount = 2.5;
  source.Receipt = true;
  source.ApportionMethod = TApportionMethod::Area;
  source.Date = EncodeDate(2009, 3, 25);
  source.Spread = 4;
  source.Schedule = TCostSchedule::VoidPeriod;
  source.ApplyInflation = true;
  source.Recurrence.Type = TRecurrenceType::Monthly;
  source.Recurrence.Frequency = 3;
  source.Recurrence.StartDate = EncodeDate(2009, 1, 1);
  source.Trigger.Include(TTriggerEvent::Relet, true);
  source.VoidPeriod.Include(TVoidPeriodKind::RentFree, true);
  source.VoidPeriod.StartDelay = 2;
  source.LocalGrowthProfile.StartYear = 2009;
  // The count comes first so that index 2, the last of three rates, exists when it is set.
  source.LocalGrowthProfile.SetCount(3);
  source.LocalGrowthProfile.SetRate(2, 3.5);

  VPortfolioCost copy;
  copy.Assign(source);

  EXPECT_EQ(copy.Name, "Management");
  EXPECT_EQ(copy.Basis, TCostBasis::ERV);
  EXPECT_EQ(copy.Amount, 2.5);
  EXPECT_TRUE(copy.Receipt);
  EXPECT_EQ(copy.ApportionMethod, TApportionMethod::Area);
  EXPECT_EQ(copy.Date, EncodeDate(2009, 3, 25));
  EXPECT_EQ(copy.Spread, 4);
  EXPECT_EQ(copy.Schedule, TCostSchedule::VoidPeriod);
  EXPECT_TRUE(copy.ApplyInflation);
  EXPECT_EQ(copy.Recurrence.Type, TRecurrenceType::Monthly);
  EXPECT_EQ(copy.Recurrence.Frequency, 3);
  EXPECT_EQ(copy.Recurrence.StartDate, EncodeDate(2009, 1, 1));
  EXPECT_EQ(copy.Trigger.Events, source.Trigger.Events);
  EXPECT_EQ(copy.VoidPeriod.Periods, source.VoidPeriod.Periods);
  EXPECT_EQ(copy.VoidPeriod.StartDelay, 2);
  EXPECT_EQ(copy.LocalGrowthProfile.StartYear, 2009);
  ASSERT_EQ(copy.LocalGrowthProfile.GetCount(), 3);
  EXPECT_EQ(copy.LocalGrowthProfile.GetRate(2), 3.5);
  EXPECT_NE(copy.GetID(), source.GetID());
}

// Holds a source, a copy and a shared profile owned by the list. The shared_ pointer is valid
// until a test deletes entry 0 of profiles_.
class PortfolioCostGrowthCopyTest : public ::testing::Test {
 protected:
  PortfolioCostGrowthCopyTest() {
    shared_ = new VRateProfile(&profiles_);
    profiles_.Add(shared_);
  }

  VObject owner_;
  VRateProfileList profiles_{&owner_, true};
  VRateProfile* shared_;
  VPortfolioCost source_;
  VPortfolioCost copy_;
};

// Copying the referenced ID as it stands would tie the copy to the source's local profile, so
// Assign has to redirect it to the copy's own.
TEST_F(PortfolioCostGrowthCopyTest, ACopyOfACostOnItsLocalProfileUsesItsOwnLocalProfile) {
  copy_.GrowthProfileRef.SetObject(*shared_);  // what the copy used before must not stay
  copy_.Assign(source_);
  EXPECT_TRUE(copy_.GrowthProfileRef.RefersTo(copy_.LocalGrowthProfile));
  EXPECT_EQ(&copy_.GetGrowthProfile(), &copy_.LocalGrowthProfile);
  EXPECT_NE(&copy_.GetGrowthProfile(), &source_.LocalGrowthProfile);
}

TEST_F(PortfolioCostGrowthCopyTest, ACopyOfACostOnASharedProfileUsesTheSameSharedProfile) {
  source_.GrowthProfileRef.SetObject(*shared_);
  copy_.Assign(source_);
  EXPECT_EQ(&copy_.GetGrowthProfile(), shared_);
}

TEST_F(PortfolioCostGrowthCopyTest, ACopyTakesAnUnresolvedReferenceAsItIsAndFallsBackLater) {
  source_.GrowthProfileRef.SetObject(*shared_);
  // The ID is read before the delete, as the profile cannot be asked for it afterwards.
  const TGUID freedID = shared_->GetID();
  profiles_.Delete(0);

  copy_.Assign(source_);
  // Assign does not repair the dead ID; the lookup on the next line does. This check must
  // therefore run first.
  EXPECT_EQ(copy_.GrowthProfileRef.GetID(), freedID);
  EXPECT_EQ(&copy_.GetGrowthProfile(), &copy_.LocalGrowthProfile);
}

}  // namespace
}  // namespace brantor
