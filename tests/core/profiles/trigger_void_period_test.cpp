/*
 * Checks two small profiles that keep a set of choices as bits in one number, triggers and void
 * periods. Include sets or clears a bit, Contains reads it, and Assign copies the fields. The
 * tests fix the numbers themselves because they are the stored form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "core/profiles/trigger.h"
#include "core/profiles/void_period.h"

namespace brantor {
namespace {

TEST(VTriggerTest, EventsAreTheStoredBitValues) {
  using enum TTriggerEvent;
  const std::pair<TTriggerEvent, std::uint8_t> bits[] = {
      {Review, 1}, {Relet, 2}, {Vacant, 4}, {TenantBreak, 8}, {LandlordBreak, 16}};
  for (const auto& [event, bit] : bits) {
    VTrigger trigger;
    trigger.Include(event, true);
    EXPECT_EQ(trigger.Events, bit) << EnumToText(event);
    EXPECT_TRUE(trigger.Contains(event)) << EnumToText(event);
  }
}

TEST(VTriggerTest, IncludeSetsAndClearsOneEventOnly) {
  VTrigger trigger;
  // 1 + 4 + 16 = 21 becomes 1 + 2 + 16 = 19, so the neighbouring bits must survive both calls.
  trigger.Events = 1 | 4 | 16;
  trigger.Include(TTriggerEvent::Vacant, false);
  trigger.Include(TTriggerEvent::Relet, true);
  EXPECT_EQ(trigger.Events, 1 | 2 | 16);
  EXPECT_FALSE(trigger.Contains(TTriggerEvent::TenantBreak));

  VTrigger copy;
  copy.Assign(trigger);
  EXPECT_EQ(copy.Events, trigger.Events);
}

TEST(VVoidPeriodTest, PeriodsAreTheStoredBitValues) {
  VVoidPeriod voids;
  // The bits do not follow the order of the calls: rent free is 4, the initial void 1 and the
  // final void 2.
  voids.Include(TVoidPeriodKind::RentFree, true);
  EXPECT_EQ(voids.Periods, 4);
  voids.Include(TVoidPeriodKind::InitialVoid, true);
  EXPECT_EQ(voids.Periods, 1 | 4);
  voids.Include(TVoidPeriodKind::FinalVoid, true);
  voids.Include(TVoidPeriodKind::RentFree, false);
  EXPECT_EQ(voids.Periods, 1 | 2);
  EXPECT_TRUE(voids.Contains(TVoidPeriodKind::FinalVoid));
  EXPECT_FALSE(voids.Contains(TVoidPeriodKind::RentFree));
}

TEST(VVoidPeriodTest, AssignCopiesEveryField) {
  VVoidPeriod source;
  source.Periods = 2 | 4;
  source.Frequency = 5;
  source.StartDelay = 3;
  // A delay may be negative, and the copy must keep its sign.
  source.EndDelay = -2;
  VVoidPeriod target;
  target.Assign(source);
  EXPECT_EQ(target.Periods, source.Periods);
  EXPECT_EQ(target.Frequency, source.Frequency);
  EXPECT_EQ(target.StartDelay, source.StartDelay);
  EXPECT_EQ(target.EndDelay, source.EndDelay);
}

}  // namespace
}  // namespace brantor
