/*
 * Checks a schedule of area lines: the totals it works out, the zone A rate and ITZA drawn from
 * its retail or ITZA lines, and the editing of the list itself. Tests describe lines as
 * LineFields, which MakeLine turns into objects that the schedule then owns. Recalculate works out
 * the ERV of the lines and the totals read afterwards, and it must give the same result however
 * often it runs. The list tests cover order, index limits, copying and the replacement of all
 * lines by a single total.
 */
#include "core/model/areas/area_schedule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/error.h"

namespace brantor {
namespace {

// Fields left out of a case take the defaults: the whole rate, no units, no adjustment and no
// typed ERV. A parking line has to state its percentage to reach its units, as in 0, 1000, 100, 10
// for ten spaces at 1000 each.
struct LineFields {
  TAreaType type;
  const char* description;
  double area;
  double rate;
  double percentage = 100;
  int units = 0;
  double adjustment = 0;
  double erv = 0;
};

std::unique_ptr<VArea> MakeLine(const LineFields& fields) {
  auto line = std::make_unique<VArea>();
  line->Type = fields.type;
  line->Description = fields.description;
  line->Area = fields.area;
  line->Rate = fields.rate;
  line->Percentage = fields.percentage;
  line->Units = fields.units;
  line->Adjustment = fields.adjustment;
  line->ERV = fields.erv;
  return line;
}

// Keeps the given order, which matters because the first line decides the zone A rate.
void AddLines(VAreaSchedule& schedule, const std::vector<LineFields>& lines) {
  for (const LineFields& fields : lines) schedule.Add(MakeLine(fields));
}

std::vector<std::string> Descriptions(const VAreaSchedule& schedule) {
  std::vector<std::string> texts;
  for (int i = 0; i < schedule.GetCount(); ++i) texts.push_back(schedule.GetArea(i).Description);
  return texts;
}

// Runs the action on a fresh schedule of two lines, so indexes 0 and 1 exist and 2 is the end.
// Only EVError is caught; another exception escapes and fails the test.
void ExpectError(void (*action)(VAreaSchedule&), const std::string& message) {
  VAreaSchedule schedule;
  AddLines(schedule, {{TAreaType::Normal, "a", 1, 1}, {TAreaType::Normal, "b", 1, 1}});
  try {
    action(schedule);
    ADD_FAILURE() << "no error, expected " << message;
  } catch (const EVError& error) {
    EXPECT_EQ(error.what(), message);
  }
}

TEST(VAreaScheduleTest, TotalsZoneARateAndITZAAfterRecalculate) {
  using enum TAreaType;
  struct Case {
    const char* what;
    std::vector<LineFields> lines;
    // all by hand
    double totalArea;
    double totalERV;
    double retailERV;
    double parkingERV;
    double zoneARate;
    double itza;
  };
  // The adjusted line gives 100 x 200 + 10 % = 22,000, so the total ERV is 22,000 + 10,000 =
  // 32,000, while ITZA is 30,000 / 200 = 150. In the stated ITZA case the zone A rate is 50,000 /
  // 1000 = 50, and the total area counts only the 300 of stores. Without an ITZA area both rate
  // and ITZA are 0 instead of a division by zero. In the last two cases a zone A line exists but
  // is not first, so both are 0 again.
  const Case cases[] = {
      {"empty", {}, 0, 0, 0, 0, 0, 0},
      // ITZA (500 x 100 + 500 x 100 x 50 %) / 100
      {"zone A and a half-rate zone",
       {{Retail, "Ground Zone A", 500, 100}, {Retail, "Zone B", 500, 100, 50}},
       1000,
       75000,
       75000,
       0,
       100,
       750},
      // 60,000 + 30,000 + 20,000 retail, 10,000 parking; ITZA 110,000 / 200
      {"three zones and parking",
       {{Retail, "Zone A", 300, 200},
        {Retail, "Zone B", 300, 200, 50},
        {Retail, "Remainder", 400, 200, 25},
        {Parking, "Car spaces", 0, 1000, 100, 10}},
       1000,
       120000,
       110000,
       10000,
       200,
       550},
      // the stated ITZA line keeps its typed ERV and is no extra space
      {"stated as ITZA",
       {{ITZA, "ITZA", 1000, 0, 100, 0, 0, 50000}, {Normal, "Stores", 300, 10}},
       300,
       53000,
       0,
       0,
       50,
       1000},
      {"stated as ITZA without area",
       {{ITZA, "ITZA", 0, 0, 100, 0, 0, 50000}, {Retail, "Zone A", 100, 10}},
       100,
       51000,
       1000,
       0,
       0,
       0},
      // (200 x 50 + 200 x 50 x 50 %) / 50
      {"zone A found ignoring case",
       {{Retail, "front ZONE a", 200, 50}, {Retail, "back", 200, 50, 50}},
       400,
       15000,
       15000,
       0,
       50,
       300},
      // zoned value at the lines' own rates: (100 x 200 + 100 x 200 x 50 %) / 200, not the
      // adjusted 22,000
      {"adjustment stays out of ITZA",
       {{Retail, "Zone A", 100, 200, 100, 0, 10}, {Retail, "Zone B", 100, 200, 50}},
       200,
       32000,
       32000,
       0,
       200,
       150},
      {"first line decides the zone A rate",
       {{Normal, "Offices", 100, 10}, {Retail, "Zone A", 100, 200}},
       200,
       21000,
       20000,
       0,
       0,
       0},
      {"retail first line not zone A",
       {{Retail, "Shop", 100, 200}, {Retail, "Zone A", 100, 200}},
       200,
       40000,
       40000,
       0,
       0,
       0},
  };
  for (const Case& c : cases) {
    VAreaSchedule schedule;
    AddLines(schedule, c.lines);
    schedule.Recalculate();
    EXPECT_DOUBLE_EQ(schedule.GetTotalArea(), c.totalArea) << c.what;
    EXPECT_DOUBLE_EQ(schedule.GetTotalERV(), c.totalERV) << c.what;
    EXPECT_DOUBLE_EQ(schedule.GetTypeERV(Retail), c.retailERV) << c.what;
    EXPECT_DOUBLE_EQ(schedule.GetTypeERV(Parking), c.parkingERV) << c.what;
    EXPECT_DOUBLE_EQ(schedule.GetZoneARate(), c.zoneARate) << c.what;
    EXPECT_DOUBLE_EQ(schedule.GetITZA(), c.itza) << c.what;
  }
}

TEST(VAreaScheduleTest, ThreeZonesLineByLine) {
  using enum TAreaType;
  VAreaSchedule schedule;
  AddLines(schedule, {{Retail, "Zone A", 300, 200},
                      {Retail, "Zone B", 300, 200, 50},
                      {Retail, "Remainder", 400, 200, 25},
                      {Parking, "Car spaces", 0, 1000, 100, 10}});
  schedule.Recalculate();
  // 300 x 200, half of that, 400 x 200 x 25 %, and 10 spaces x 1000.
  const double expected[] = {60000, 30000, 20000, 10000};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(schedule.GetArea(i).ERV, expected[i]) << i;
  // Retail ERV of 110,000 over the zone A rate of 200; the parking ERV is left out.
  EXPECT_DOUBLE_EQ(schedule.CalcITZA(), 550);
}

TEST(VAreaScheduleTest, RecalculateNeverAdjustsATypedERVAgain) {
  using enum TAreaType;
  VAreaSchedule schedule;
  AddLines(schedule, {{Normal, "Typed, no area", 0, 0, 100, 0, 10, 30000},
                      {Parking, "Typed, no spaces", 0, 400, 100, 0, 10, 8000},
                      {Normal, "From rate", 1000, 20, 100, 0, 10}});
  // Three passes would turn 30,000 into 39,930 if each added the 10 % again. The last line has an
  // area and a rate, so each pass starts afresh from 1000 x 20 and gives 22,000.
  for (int i = 0; i < 3; ++i) schedule.Recalculate();
  EXPECT_DOUBLE_EQ(schedule.GetArea(0).ERV, 30000);
  EXPECT_DOUBLE_EQ(schedule.GetArea(1).ERV, 8000);
  EXPECT_DOUBLE_EQ(schedule.GetArea(2).ERV, 22000);
  EXPECT_DOUBLE_EQ(schedule.GetTotalERV(), 60000);
}

TEST(VAreaScheduleTest, AddInsertAndDeleteKeepTheLineOrder) {
  using enum TAreaType;
  VAreaSchedule schedule;
  EXPECT_EQ(schedule.Add(MakeLine({Normal, "b", 1, 1})), 0);
  EXPECT_EQ(schedule.Add(MakeLine({Normal, "d", 1, 1})), 1);
  schedule.Insert(0, MakeLine({Normal, "a", 1, 1}));
  schedule.Insert(2, MakeLine({Normal, "c", 1, 1}));
  // Index 4 equals the count, so this appends.
  schedule.Insert(4, MakeLine({Normal, "e", 1, 1}));
  EXPECT_EQ(Descriptions(schedule), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  schedule.Delete(1);
  // After the first delete the lines are a, c, d, e, so index 3 is e.
  schedule.Delete(3);
  EXPECT_EQ(Descriptions(schedule), (std::vector<std::string>{"a", "c", "d"}));
  schedule.Clear();
  EXPECT_EQ(schedule.GetCount(), 0);
}

TEST(VAreaScheduleTest, BadIndexesAndMissingLinesRaise) {
  ExpectError([](VAreaSchedule& s) { s.GetArea(2); }, "List index out of bounds (2)");
  ExpectError([](VAreaSchedule& s) { s.GetArea(-1); }, "List index out of bounds (-1)");
  ExpectError([](VAreaSchedule& s) { s.Delete(2); }, "List index out of bounds (2)");
  // Insert takes one index more than GetArea and Delete: with two lines, 2 would append and 3 is
  // refused.
  ExpectError([](VAreaSchedule& s) { s.Insert(3, std::make_unique<VArea>()); },
              "List index out of bounds (3)");
  ExpectError([](VAreaSchedule& s) { s.Insert(-1, std::make_unique<VArea>()); },
              "List index out of bounds (-1)");
  ExpectError([](VAreaSchedule& s) { s.Add(nullptr); }, "VAreaSchedule.Add needs an area line");
  ExpectError([](VAreaSchedule& s) { s.Insert(0, nullptr); },
              "VAreaSchedule.Insert needs an area line");
}

TEST(VAreaScheduleTest, AssignCopiesTheLinesWithDataAndDropsEmptyOnes) {
  using enum TAreaType;
  VAreaSchedule source;
  // The parking line has only a percentage and units, which do not count as data, so Assign leaves
  // it out and the site line moves up to index 1.
  AddLines(source, {{Retail, "Zone A", 300, 200, 100, 0, 5, 63000},
                    {Parking, "", 0, 0, 50, 4},
                    {Site, "", 0, 0, 100, 0, 0, 1500}});
  source.GetArea(0).Floor = "Ground";
  VAreaSchedule target;
  AddLines(target, {{Normal, "old", 1, 1}});

  target.Assign(source);
  ASSERT_EQ(target.GetCount(), 2);
  const VArea& zoneA = target.GetArea(0);
  EXPECT_EQ(zoneA.Floor, "Ground");
  EXPECT_EQ(zoneA.Description, "Zone A");
  EXPECT_EQ(zoneA.Type, Retail);
  EXPECT_EQ(zoneA.Area, 300);
  EXPECT_EQ(zoneA.Rate, 200);
  EXPECT_EQ(zoneA.Adjustment, 5);
  EXPECT_EQ(zoneA.ERV, 63000);
  EXPECT_EQ(target.GetArea(1).Type, Site);
  EXPECT_EQ(target.GetArea(1).ERV, 1500);

  // The lines are copies, so a change in the target does not reach the source.
  target.GetArea(0).Rate = 1;
  EXPECT_EQ(source.GetArea(0).Rate, 200);
  EXPECT_EQ(source.GetCount(), 3);

  // Assigning a schedule to itself must not lose its lines, but it drops the empty one as well:
  // three become two.
  source.Assign(source);
  EXPECT_EQ(source.GetCount(), 2);
  EXPECT_EQ(source.GetArea(0).ERV, 63000);
}

TEST(VAreaScheduleTest, SetTotalAreaLeavesOneTotalLine) {
  using enum TAreaType;
  struct Case {
    double area;
    double erv;
    double rate;  // by hand
  };
  // 50,000 / 2000 = 25; with no area the rate is 0 instead of a division by zero, and with no ERV
  // it is 0 as well.
  const Case cases[] = {{2000, 50000, 25}, {0, 25000, 0}, {400, 0, 0}};
  for (const Case& c : cases) {
    VAreaSchedule schedule;
    // The old first line has its own type, percentage, units and adjustment, so anything carried
    // over into the total line would show in the checks below.
    AddLines(schedule, {{ITZA, "ITZA", 100, 30, 80, 3, 10}, {Retail, "Zone A", 50, 30}});
    schedule.SetTotalArea(c.area, c.erv);
    ASSERT_EQ(schedule.GetCount(), 1) << c.area;
    const VArea& line = schedule.GetArea(0);
    EXPECT_EQ(line.Type, Normal);
    EXPECT_EQ(line.Description, "Total Area");
    EXPECT_TRUE(line.Floor.empty());
    EXPECT_EQ(line.Area, c.area);
    EXPECT_EQ(line.ERV, c.erv);
    EXPECT_DOUBLE_EQ(line.Rate, c.rate) << c.area;
    EXPECT_EQ(line.Percentage, 100);
    EXPECT_EQ(line.Units, 0);
    EXPECT_EQ(line.Adjustment, 0);
    // The totals are right without a call to Recalculate.
    EXPECT_DOUBLE_EQ(schedule.GetTotalArea(), c.area);
    EXPECT_DOUBLE_EQ(schedule.GetTotalERV(), c.erv);
  }
}

}  // namespace
}  // namespace brantor
