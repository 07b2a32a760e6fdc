// How a break schedule meets the five break panels.
#include "dialogs/unit/breaks/break_panel_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/assumptions/break_schedule.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;

// Tenant breaks a year apart, the first on 1/1/2010, so a date tells which break it is: index 6 is
// 1/1/2016. The schedule takes ownership of each.
void AddBreaks(VBreakSchedule& schedule, int count) {
  for (int index = 0; index < count; ++index) {
    auto brk = std::make_unique<VBreak>();
    brk->Date = Day(1, 1, 2010 + index);
    brk->Tenant = true;
    schedule.Add(std::move(brk));
  }
}

TEST(BreakPanelRules, TwoBreaksFillTwoPanelsAndComeBackPaddedToFive) {
  VBreakSchedule schedule;
  AddBreaks(schedule, 2);
  schedule.SetActiveBreakIndex(1);
  TBreakPanelRules::TPanels panels = TBreakPanelRules::PanelsOf(schedule);
  EXPECT_EQ(panels[1].Date, Day(1, 1, 2011));
  EXPECT_EQ(panels[2].Date, kEmptyDate);
  // The highlighted panel is numbered from 1, with 0 for no active break, so active index 1 is
  // panel 2; the panels array itself counts from 0.
  EXPECT_EQ(TBreakPanelRules::HighlightedPanel(schedule), 2);
  panels[0].Landlord = true;
  TBreakPanelRules::Store(panels, schedule);
  // The loop below reads up to index 4, so a shorter schedule has to stop the test here.
  ASSERT_EQ(schedule.GetCount(), 5);
  EXPECT_TRUE(schedule.GetBreak(0).Landlord);
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 1);
  for (int index = 2; index < 5; ++index) {
    const VBreak& empty = schedule.GetBreak(index);
    EXPECT_EQ(empty.BreakType, TBreakType::Absolute);
    EXPECT_EQ(empty.Date, kEmptyDate);
    EXPECT_EQ(empty.Years, 0);
    EXPECT_FALSE(empty.Tenant || empty.Landlord);
  }
}

TEST(BreakPanelRules, BreaksBeyondTheFifthAreKept) {
  VBreakSchedule schedule;
  AddBreaks(schedule, 7);
  schedule.SetActiveBreakIndex(6);
  TBreakPanelRules::TPanels panels = TBreakPanelRules::PanelsOf(schedule);
  // The fifth and last panel, so the write lands right beside the two breaks that have no panel.
  panels[4].Years = 3;
  TBreakPanelRules::Store(panels, schedule);
  ASSERT_EQ(schedule.GetCount(), 7);
  EXPECT_EQ(schedule.GetBreak(4).Years, 3);
  EXPECT_EQ(schedule.GetBreak(6).Date, Day(1, 1, 2016));
  EXPECT_EQ(schedule.GetActiveBreakIndex(), 6);
  // The active break has no panel of its own to colour.
  EXPECT_EQ(TBreakPanelRules::HighlightedPanel(schedule), -1);
}

TEST(BreakPanelRules, AnActiveIndexPastTheBreaksIsCleared) {
  VBreakSchedule schedule;
  AddBreaks(schedule, 1);
  schedule.SetActiveBreakIndex(9);
  TBreakPanelRules::Store(TBreakPanelRules::PanelsOf(schedule), schedule);
  VBreakSchedule copy;
  copy.Assign(schedule);
  // One break padded to five, and six more, make eleven, so index 9 would now be a real break.
  AddBreaks(copy, 6);
  // Had 9 been kept, the breaks added later would have made it name one.
  EXPECT_EQ(copy.GetActiveBreakIndex(), -1);
  // 0 is the number for no active break, unlike the -1 of an active break that has no panel.
  EXPECT_EQ(TBreakPanelRules::HighlightedPanel(schedule), 0);
}

}  // namespace
}  // namespace brantor
