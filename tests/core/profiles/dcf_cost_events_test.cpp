/*
 * Checks that VDCFCostEvents sorts by date with ties left in insertion order, and that it reports
 * an index past the end.
 */
#include "core/profiles/dcf_cost_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/error.h"

namespace brantor {
namespace {

// The two breaks share 24/06/2008 and are added landlord first, so an unstable sort could swap
// them.
TEST(DCFCostEventsTest, SortOrdersByDateKeepingTheOrderOfEqualDates) {
  VDCFCostEvents events;
  const TDateTime review = EncodeDate(2010, 1, 1);
  const TDateTime breakDate = EncodeDate(2008, 6, 24);
  events.AddEvent(TTriggerEvent::Review, review);
  events.AddEvent(TTriggerEvent::LandlordBreak, breakDate);
  events.AddEvent(TTriggerEvent::TenantBreak, breakDate);
  events.AddEvent(TTriggerEvent::Relet, EncodeDate(2007, 1, 1));
  events.Sort();
  const std::vector<TTriggerEvent> kinds = {TTriggerEvent::Relet, TTriggerEvent::LandlordBreak,
                                            TTriggerEvent::TenantBreak, TTriggerEvent::Review};
  ASSERT_EQ(events.Count(), 4);
  for (int i = 0; i < events.Count(); ++i) EXPECT_EQ(events.GetEvent(i).Kind, kinds[i]) << i;
  EXPECT_EQ(events.GetEvent(1).Date, breakDate);
  EXPECT_EQ(events.GetEvent(3).Date, review);
}

TEST(DCFCostEventsTest, GetEventChecksTheIndex) {
  VDCFCostEvents events;
  events.AddEvent(TTriggerEvent::Vacant, EncodeDate(2007, 1, 1));
  try {
    events.GetEvent(1);
    // Reached only when GetEvent does not throw; the hand-written try block is there so that the
    // message can be compared too.
    ADD_FAILURE() << "no error";
  } catch (const EVError& e) {
    EXPECT_EQ(std::string(e.what()), "List index out of bounds (1)");
  }
}

}  // namespace
}  // namespace brantor
