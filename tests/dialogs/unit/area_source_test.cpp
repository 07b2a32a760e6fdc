// The area grid's source and the area summary, without widgets.
#include "dialogs/unit/areas/area_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/areas/area_schedule.h"
#include "dialogs/unit/areas/area_summary.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

// Each test starts from an empty schedule with the source already set on it, so a change made
// through the source can be read back from the schedule.
class AreaSource : public ::testing::Test {
 protected:
  AreaSource() {
    testing::KnowPounds();
    source.SetSchedule(&schedule);
  }

  // A new line with the cells set in order.
  int Line(std::vector<std::pair<int, QVariant>> cells) {
    const int record = source.Append();
    // The cells go in one at a time and in the order given, since a later one may work on what an
    // earlier one left: a case below sets kERV, then clears it.
    for (const auto& [column, value] : cells) source.SetValue(record, column, value);
    return record;
  }
  // Read from the schedule and not through the source, so the tests see what was stored.
  double ERV(int record) const { return schedule.GetArea(record).ERV; }

  // Declared before the source, which is given its address, so it is destroyed after it.
  VAreaSchedule schedule;
  TdsArea source;
};

TEST_F(AreaSource, EachChangeWorksTheLinesERVOutFromItsRate) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, QVariant>> cells;
    double erv;
    double rate;
  };
  // By hand: 20 x 1,500 = 30,000, and 10 % more is 33,000; a typed 50,000 / 2,000 = 25, and 25 x
  // 2,000 gives the cleared ERV back; 100 x 10 x 50 % = 500.
  const Case cases[] = {
      {"parking 20 spaces at 1,500",
       {{TdsArea::kType, 2}, {TdsArea::kUnits, 20}, {TdsArea::kRate, 1500.0}},
       30000,
       1500},
      {"with a 10 % adjustment",
       {{TdsArea::kType, 2},
        {TdsArea::kUnits, 20},
        {TdsArea::kRate, 1500.0},
        {TdsArea::kAdjustment, 10.0}},
       33000,
       1500},
      {"an ERV typed on 2,000 of area gives the rate",
       {{TdsArea::kArea, 2000.0}, {TdsArea::kERV, 50000.0}},
       50000,
       25},
      {"a cleared ERV comes back from the rate",
       {{TdsArea::kArea, 2000.0}, {TdsArea::kERV, 50000.0}, {TdsArea::kERV, QVariant()}},
       50000,
       25},
      {"half the area at the rate",
       {{TdsArea::kArea, 100.0}, {TdsArea::kRate, 10.0}, {TdsArea::kPercentage, 50.0}},
       500,
       10},
  };
  for (const Case& c : cases) {
    // The schedule is emptied directly, not through the source, so DataChanged has to tell the
    // source before the next line is appended.
    schedule.Clear();
    source.DataChanged();
    const int record = Line(c.cells);
    EXPECT_DOUBLE_EQ(ERV(record), c.erv) << c.what;
    // The 10 % goes into the ERV alone: the rate stays at 1,500 and is not raised to 1,650.
    EXPECT_DOUBLE_EQ(schedule.GetArea(record).Rate, c.rate) << c.what;
  }
}

TEST_F(AreaSource, AnAdjustmentNeverCompoundsATypedERV) {
  // No rate: the ERV is the user's own figure, so neither the adjustment nor Recalc raise it.
  const int record = Line({{TdsArea::kERV, 10000.0}, {TdsArea::kAdjustment, 10.0}});
  // Each of these calls is one more chance to apply the 10 %: an application would show as 11,000,
  // a second one as 12,100, instead of 10,000.
  source.SetValue(record, TdsArea::kFloor, "Ground");
  source.SetValue(record, TdsArea::kAdjustment, 10.0);
  schedule.Recalculate();
  schedule.Recalculate();
  EXPECT_DOUBLE_EQ(ERV(record), 10000);
}

TEST_F(AreaSource, ANewLineIsWhollyLetAndModifiedIsSetBeforeOnChange) {
  std::vector<bool> modifiedWhenTold;
  // Modified is read inside the callback, since a look at it afterwards could not tell which came
  // first.
  source.OnChange = [&](TGridDataSource& changed) { modifiedWhenTold.push_back(changed.Modified); };
  const int record = source.Append();
  source.SetValue(record, TdsArea::kRate, 5.0);
  EXPECT_EQ(source.GetValue(record, TdsArea::kPercentage).toDouble(), 100);
  // Two entries, one for Append and one for SetValue, so a missing or a doubled call fails as
  // well.
  EXPECT_EQ(modifiedWhenTold, (std::vector<bool>{true, true}));
}

TEST_F(AreaSource, OnlyARetailLineOffersTheZones) {
  const int normal = Line({});
  const int retail = Line({{TdsArea::kType, 1}});
  EXPECT_TRUE(source.Suggestions(normal, TdsArea::kDescription).empty());
  EXPECT_EQ(source.Suggestions(retail, TdsArea::kDescription),
            (std::vector<std::string>{"Zone A", "Zone B", "Zone C", "Zone D", "Remainder"}));
  // Record 99 does not exist; asking for it gives an empty list.
  EXPECT_TRUE(source.Suggestions(99, TdsArea::kDescription).empty());
}

TEST_F(AreaSource, TheSummaryOfAShopWithStorageAndParking) {
  Line({{TdsArea::kType, 1},
        {TdsArea::kDescription, "Zone A"},
        {TdsArea::kArea, 100.0},
        {TdsArea::kRate, 500.0}});
  Line({{TdsArea::kType, 1},
        {TdsArea::kDescription, "Zone B"},
        {TdsArea::kArea, 100.0},
        {TdsArea::kRate, 250.0}});
  Line({{TdsArea::kDescription, "Storage"}, {TdsArea::kArea, 50.0}, {TdsArea::kRate, 100.0}});
  Line({{TdsArea::kType, 2}, {TdsArea::kUnits, 10}, {TdsArea::kRate, 1000.0}});
  // The pound sign's two UTF-8 bytes stand below in a literal of their own, since a hex escape
  // takes in the hex digits that follow it and would swallow the 5 of 5,000.
  const TAreaSummary summary = TAreaSummary::Of(schedule, "GBP");
  // 100 x 500 + 100 x 250 retail; 50 x 100 storage; 10 x 1,000 parking.
  const std::array<std::pair<std::string, std::string>, 5> groups{{{"Normal",
                                                                    "\xC2\xA3"
                                                                    "5,000"},
                                                                   {"Retail",
                                                                    "\xC2\xA3"
                                                                    "75,000"},
                                                                   {"Parking",
                                                                    "\xC2\xA3"
                                                                    "10,000"},
                                                                   {"Site",
                                                                    "\xC2\xA3"
                                                                    "0"},
                                                                   {"Total",
                                                                    "\xC2\xA3"
                                                                    "90,000"}}};
  EXPECT_EQ(summary.GroupERVs, groups);
  // 100 + 100 + 50; the parking line has units and no area.
  EXPECT_EQ(summary.TotalArea, "250.00");
  // Zone B at half the zone A rate counts half its area.
  EXPECT_EQ(summary.AreaITZA, "150.00");
  EXPECT_EQ(summary.ZoneARate, "500.000");
}

TEST_F(AreaSource, AFirstITZALineGivesTheZoneARateAndArea) {
  Line({{TdsArea::kType, 4}, {TdsArea::kArea, 500.0}, {TdsArea::kERV, 40000.0}});
  const TAreaSummary summary = TAreaSummary::Of(schedule, "GBP");
  // 40,000 / 500 = 80: the rate is worked out from the typed ERV.
  EXPECT_EQ(summary.ZoneARate, "80.000");
  EXPECT_EQ(summary.AreaITZA, "500.00");
  // Entry 4 is the Total, after Normal, Retail, Parking and Site.
  EXPECT_EQ(summary.GroupERVs[4].second,
            "\xC2\xA3"
            "40,000");
}

}  // namespace
}  // namespace brantor
