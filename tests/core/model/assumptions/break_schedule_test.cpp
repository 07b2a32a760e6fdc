/*
 * Checks how a schedule of lease breaks picks one by rule, dates it, and keeps track of the active
 * one while the list changes. A rule is first turned into an index, by list order and not by date,
 * and the break found there gives the date: its own if absolute, or the lease start plus whole
 * years if relative. The active break is held as an index, which inserts and deletes must shift so
 * that it goes on naming the same break. An index that names no break reads as -1, and its date as
 * kEmptyDate.
 */
#include "core/model/assumptions/break_schedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/runtime/error.h"

namespace brantor {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Stands for the two flags of a break, Tenant and Landlord, in one word: Both sets the two and
// Neither sets none.
enum class Party { Tenant, Landlord, Both, Neither };

VBreak OnDate(TDateTime date, Party party) {
  VBreak brk;
  brk.Date = date;
  brk.Tenant = party == Party::Tenant || party == Party::Both;
  brk.Landlord = party == Party::Landlord || party == Party::Both;
  return brk;
}

// The stale date stays in the Date field of a relative break, where it must have no effect on the
// result.
VBreak AfterYears(int years, Party party, TDateTime staleDate = kEmptyDate) {
  VBreak brk = OnDate(staleDate, party);
  brk.BreakType = TBreakType::Relative;
  brk.Years = years;
  return brk;
}

std::unique_ptr<VBreak> Own(const VBreak& brk) {
  return std::make_unique<VBreak>(brk);
}

// Adds in the given order and then sets the active index, which counts from 0 in that order; -1
// means no active break.
void Fill(VBreakSchedule& schedule, const std::vector<VBreak>& breaks, int active) {
  for (const VBreak& brk : breaks) schedule.Add(Own(brk));
  schedule.SetActiveBreakIndex(active);
}

// A leap day, so adding whole years can land on a date that does not exist: five years on gives 28
// February 2013.
const TDateTime kLeaseStart = EncodeDate(2008, 2, 29);

// Every kind of break, listed so that list order and date order disagree.
void MixedSchedule(VBreakSchedule& s) {
  Fill(
      s,
      {OnDate(EncodeDate(2011, 6, 24), Party::Both), OnDate(EncodeDate(2012, 3, 25), Party::Tenant),
       OnDate(EncodeDate(2013, 9, 29), Party::Neither),
       OnDate(EncodeDate(2014, 12, 25), Party::Landlord),
       OnDate(EncodeDate(2010, 3, 25), Party::Tenant),
       OnDate(EncodeDate(2009, 3, 25), Party::Landlord)},
      3);
}

void TenantOnly(VBreakSchedule& s) {
  Fill(s, {OnDate(EncodeDate(2012, 3, 25), Party::Tenant)}, -1);
}

void LandlordOnly(VBreakSchedule& s) {
  Fill(s, {OnDate(EncodeDate(2014, 12, 25), Party::Landlord)}, 0);
}

void NeitherParty(VBreakSchedule& s) {
  Fill(s, {OnDate(EncodeDate(2013, 9, 29), Party::Neither)}, -1);
}

// A relative break whose date field still holds an old absolute date.
void RelativeFiveYears(VBreakSchedule& s) {
  Fill(s, {AfterYears(5, Party::Tenant, EncodeDate(2009, 1, 1))}, 0);
}

// One schedule and rule with the index and date they should give; a rule that finds nothing gives
// -1 and kEmptyDate.
struct RuleCase {
  const char* name;
  void (*build)(VBreakSchedule&);
  TBreakRule rule;
  int index;
  TDateTime date;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

class BreakRulesTest : public ::testing::TestWithParam<RuleCase> {};

// Checks the index and the date apart, so a failure shows whether the choice or the dating went
// wrong. The lease start matters only to relative breaks.
TEST_P(BreakRulesTest, RulePicksTheFirstMatchingBreakInListOrderAndDatesIt) {
  const RuleCase& c = GetParam();
  VBreakSchedule schedule;
  c.build(schedule);
  EXPECT_EQ(schedule.IndexOfRuleBreak(c.rule), c.index);
  EXPECT_EQ(schedule.GetBreakDate(c.rule, kLeaseStart), c.date);
}

// In the mixed schedule NextTenant gives index 1: index 0 is open to both parties and so counts as
// mutual, and the 2010 tenant break is earlier in date but stands later, at index 4. NextLandlord
// likewise takes index 3 over the 2009 break at index 5. A break open to neither party also
// matches NextMutual. A rule value outside the known ones finds nothing, like None. The case names
// become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Schedules, BreakRulesTest,
    ::testing::Values(
        RuleCase{"MixedSelected", MixedSchedule, TBreakRule::Selected, 3, EncodeDate(2014, 12, 25)},
        RuleCase{"MixedNextTenant", MixedSchedule, TBreakRule::NextTenant, 1,
                 EncodeDate(2012, 3, 25)},
        RuleCase{"MixedNextLandlord", MixedSchedule, TBreakRule::NextLandlord, 3,
                 EncodeDate(2014, 12, 25)},
        RuleCase{"MixedNextMutual", MixedSchedule, TBreakRule::NextMutual, 0,
                 EncodeDate(2011, 6, 24)},
        RuleCase{"MixedNone", MixedSchedule, TBreakRule::None, -1, kEmptyDate},
        RuleCase{"TenantOnlySelectedWithoutActive", TenantOnly, TBreakRule::Selected, -1,
                 kEmptyDate},
        RuleCase{"TenantOnlyNextTenant", TenantOnly, TBreakRule::NextTenant, 0,
                 EncodeDate(2012, 3, 25)},
        RuleCase{"TenantOnlyNextLandlord", TenantOnly, TBreakRule::NextLandlord, -1, kEmptyDate},
        RuleCase{"TenantOnlyNextMutual", TenantOnly, TBreakRule::NextMutual, -1, kEmptyDate},
        RuleCase{"LandlordOnlySelected", LandlordOnly, TBreakRule::Selected, 0,
                 EncodeDate(2014, 12, 25)},
        RuleCase{"LandlordOnlyNextTenant", LandlordOnly, TBreakRule::NextTenant, -1, kEmptyDate},
        RuleCase{"LandlordOnlyNextLandlord", LandlordOnly, TBreakRule::NextLandlord, 0,
                 EncodeDate(2014, 12, 25)},
        RuleCase{"NeitherPartyIsMutual", NeitherParty, TBreakRule::NextMutual, 0,
                 EncodeDate(2013, 9, 29)},
        RuleCase{"NeitherPartyNextTenant", NeitherParty, TBreakRule::NextTenant, -1, kEmptyDate},
        RuleCase{"NeitherPartyNextLandlord", NeitherParty, TBreakRule::NextLandlord, -1,
                 kEmptyDate},
        RuleCase{"RelativeSelected", RelativeFiveYears, TBreakRule::Selected, 0,
                 EncodeDate(2013, 2, 28)},
        RuleCase{"RelativeNextTenant", RelativeFiveYears, TBreakRule::NextTenant, 0,
                 EncodeDate(2013, 2, 28)},
        RuleCase{"RelativeNone", RelativeFiveYears, TBreakRule::None, -1, kEmptyDate},
        RuleCase{"UnknownRule", MixedSchedule, static_cast<TBreakRule>(9), -1, kEmptyDate}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BreakDateTest, RelativeBreaksCountCalendarYearsFromTheLeaseStart) {
  struct Case {
    TDateTime start;
    int years;
    TDateTime expected;
  };
  // From 29 February 2008, five years give 28 February 2013, while four reach another leap year
  // and keep the 29th. Zero years give the start itself.
  const Case cases[] = {
      {EncodeDate(2008, 2, 29), 5, EncodeDate(2013, 2, 28)},
      {EncodeDate(2008, 2, 29), 4, EncodeDate(2012, 2, 29)},
      {EncodeDate(2010, 3, 25), 3, EncodeDate(2013, 3, 25)},
      {EncodeDate(2010, 3, 25), 0, EncodeDate(2010, 3, 25)},
  };
  for (const Case& c : cases) {
    // The 2001 date is stale and must not show in the result.
    const auto brk = AfterYears(c.years, Party::Tenant, EncodeDate(2001, 1, 1));
    EXPECT_EQ(brk.GetBreakDate(c.start), c.expected) << c.years << " years";
  }
  const auto absolute = OnDate(EncodeDate(2011, 6, 24), Party::Landlord);
  EXPECT_EQ(absolute.GetBreakDate(kLeaseStart), EncodeDate(2011, 6, 24));
}

TEST(BreakDateTest, TheActiveBreakIsDatedByItsType) {
  VBreakSchedule schedule;
  Fill(schedule,
       {OnDate(EncodeDate(2010, 3, 25), Party::Tenant),
        AfterYears(5, Party::Both, EncodeDate(2009, 1, 1))},
       1);
  const VBreak* active = schedule.GetActiveBreak();
  // The pointer leads to the schedule's own break, not to a copy.
  ASSERT_EQ(active, &schedule.GetBreak(1));
  EXPECT_EQ(active->GetBreakDate(kLeaseStart), EncodeDate(2013, 2, 28));
}

// Builds breaks A, B, C with B active.
class ActiveBreakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fill(schedule,
         {OnDate(EncodeDate(2010, 1, 1), Party::Tenant),
          OnDate(EncodeDate(2011, 1, 1), Party::Landlord),
          OnDate(EncodeDate(2012, 1, 1), Party::Both)},
         1);
  }

  // Dates the active break through the Selected rule, so the tests see which break is active as
  // well as its index.
  TDateTime ActiveDate() const { return schedule.GetBreakDate(TBreakRule::Selected, kLeaseStart); }

  const TDateTime dateB = EncodeDate(2011, 1, 1);
  VBreakSchedule schedule;
};

TEST_F(ActiveBreakTest, DeletingAnEarlierBreakKeepsTheSameBreakActive) {
  // A goes and B moves from index 1 to 0, so the active index has to drop by one; left at 1 it
  // would name C.
  schedule.Delete(0);
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 0);
  EXPECT_EQ(ActiveDate(), dateB);
}

TEST_F(ActiveBreakTest, DeletingALaterBreakLeavesTheIndexAlone) {
  schedule.Delete(2);
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 1);
  EXPECT_EQ(ActiveDate(), dateB);
}

TEST_F(ActiveBreakTest, DeletingTheActiveBreakLeavesNoneActive) {
  // C moves into index 1, the place B had, so the active index must be reset and not merely left
  // alone.
  schedule.Delete(1);
  EXPECT_EQ(schedule.GetActiveBreakIndex(), -1);
  EXPECT_EQ(schedule.GetActiveBreak(), nullptr);
  EXPECT_EQ(ActiveDate(), kEmptyDate);
  // Another break taking its place must not become active.
  schedule.Add(Own(OnDate(EncodeDate(2015, 1, 1), Party::Tenant)));
  EXPECT_EQ(schedule.GetActiveBreakIndex(), -1);
}

TEST_F(ActiveBreakTest, InsertingAtOrBeforeTheActiveBreakFollowsIt) {
  // Inserting at B's own index pushes B to 2, and the insert at 0 then pushes it to 3.
  schedule.Insert(1, Own(OnDate(EncodeDate(2020, 1, 1), Party::Tenant)));
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 2);
  EXPECT_EQ(ActiveDate(), dateB);
  schedule.Insert(0, Own(OnDate(EncodeDate(2021, 1, 1), Party::Tenant)));
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 3);
  EXPECT_EQ(ActiveDate(), dateB);
}

TEST_F(ActiveBreakTest, InsertingAfterTheActiveBreakLeavesTheIndexAlone) {
  schedule.Insert(2, Own(OnDate(EncodeDate(2020, 1, 1), Party::Tenant)));
  // With four breaks in the list, index 4 is the end and this appends.
  schedule.Insert(4, Own(OnDate(EncodeDate(2021, 1, 1), Party::Tenant)));
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 1);
  EXPECT_EQ(ActiveDate(), dateB);
}

TEST_F(ActiveBreakTest, AnIndexNamingNoBreakReadsAsNone) {
  // 3 is the count, the first index past the end; the negative one reads as none just like -1.
  for (int index : {3, 7, -2}) {
    schedule.SetActiveBreakIndex(index);
    EXPECT_EQ(schedule.GetActiveBreakIndex(), -1) << index;
    EXPECT_EQ(schedule.GetActiveBreak(), nullptr) << index;
    EXPECT_EQ(schedule.IndexOfRuleBreak(TBreakRule::Selected), -1) << index;
    EXPECT_EQ(ActiveDate(), kEmptyDate) << index;
  }
}

TEST_F(ActiveBreakTest, BreaksAddedAgainAfterClearKeepTheActiveChoice) {
  // Clear empties the list but keeps the stored index 1, which reads as -1 until a break stands
  // there again. This differs from deleting the active break, after which the choice is gone for
  // good.
  schedule.Clear();
  EXPECT_EQ(schedule.GetCount(), 0);
  EXPECT_EQ(schedule.GetActiveBreakIndex(), -1);
  for (int i = 0; i < 5; ++i) schedule.Add(std::make_unique<VBreak>());
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 1);
}

TEST(BreakScheduleTest, AnActiveIndexSetBeforeItsBreaksTakesEffectOnceTheyAreAdded) {
  VBreakSchedule schedule;
  // The index is stored although the list is empty. It reads as -1 while only index 0 exists and
  // takes effect with the second break, so a caller may set it before or after adding the breaks.
  schedule.SetActiveBreakIndex(1);
  schedule.Add(Own(OnDate(EncodeDate(2010, 1, 1), Party::Tenant)));
  EXPECT_EQ(schedule.GetActiveBreakIndex(), -1);
  schedule.Add(Own(OnDate(EncodeDate(2011, 1, 1), Party::Tenant)));
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 1);
}

TEST(BreakScheduleTest, AssignCopiesEveryBreakAndTheActiveIndex) {
  VBreakSchedule source;
  Fill(source, {OnDate(EncodeDate(2010, 3, 25), Party::Neither), AfterYears(7, Party::Landlord)},
       1);
  VBreakSchedule copy;
  // The target starts with a break of its own and none active, so the checks show that Assign
  // replaces the list instead of adding to it.
  Fill(copy, {OnDate(EncodeDate(2030, 1, 1), Party::Tenant)}, -1);
  copy.Assign(source);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetActiveBreakIndex(), 1);
  const VBreak& relative = copy.GetBreak(1);
  EXPECT_EQ(relative.BreakType, TBreakType::Relative);
  EXPECT_EQ(relative.Years, 7);
  EXPECT_TRUE(relative.Landlord);
  EXPECT_FALSE(relative.Tenant);
  EXPECT_EQ(copy.GetBreak(0).Date, EncodeDate(2010, 3, 25));
  // The copies are the copy's own.
  copy.GetBreak(0).Tenant = true;
  EXPECT_FALSE(source.GetBreak(0).Tenant);

  // Assigning a schedule to itself must keep its breaks; clearing the target before reading the
  // source would lose them.
  copy.Assign(copy);
  EXPECT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetActiveBreakIndex(), 1);
}

TEST(BreakScheduleTest, IndexesOutsideTheListRaise) {
  VBreakSchedule schedule;
  schedule.Add(std::make_unique<VBreak>());
  EXPECT_THAT([&] { schedule.GetBreak(1); },
              ThrowsMessage<EVError>(StrEq("List index out of bounds (1)")));
  EXPECT_THAT([&] { schedule.Delete(-1); },
              ThrowsMessage<EVError>(StrEq("List index out of bounds (-1)")));
  // With one break, index 1 is the end: GetBreak refuses it, but Insert accepts it as an append,
  // as below. Insert refuses only from 2 on.
  EXPECT_THAT([&] { schedule.Insert(2, std::make_unique<VBreak>()); },
              ThrowsMessage<EVError>(StrEq("List index out of bounds (2)")));
  schedule.Insert(1, std::make_unique<VBreak>());
  EXPECT_EQ(schedule.GetCount(), 2);
}

}  // namespace
}  // namespace brantor
