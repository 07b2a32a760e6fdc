/*
 * Checks the two calculations of a single area line, ERV from rate and rate from ERV, along with
 * its starting values, its test for data and its copying. The quantity depends on the type:
 * parking and site lines use units, while normal, retail and ITZA lines use area. CalcERV applies
 * the percentage and the adjustment and CalcRate ignores both, so the two undo each other when the
 * percentage is 100 and the adjustment 0.
 */
#include "core/model/areas/area.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

struct LineValues {
  TAreaType type;
  double area;
  double rate;
  double percentage;
  int units;
  double adjustment;
  double erv;
};

// A line and the value one calculation should give for it, worked out by hand.
struct LineCase {
  const char* what;
  LineValues line;
  double expected;
};

void Fill(VArea& line, const LineValues& values) {
  line.Type = values.type;
  line.Area = values.area;
  line.Rate = values.rate;
  line.Percentage = values.percentage;
  line.Units = values.units;
  line.Adjustment = values.adjustment;
  line.ERV = values.erv;
}

TEST(VAreaTest, NewLineAppliesTheWholeRateAndHoldsNoData) {
  const VArea line;
  EXPECT_EQ(line.Percentage, 100);
  EXPECT_EQ(line.Type, TAreaType::Normal);
  EXPECT_TRUE(line.Floor.empty());
  EXPECT_TRUE(line.Description.empty());
  EXPECT_EQ(line.Area, 0);
  EXPECT_EQ(line.Rate, 0);
  EXPECT_EQ(line.Units, 0);
  EXPECT_EQ(line.Adjustment, 0);
  EXPECT_EQ(line.ERV, 0);
  EXPECT_FALSE(line.HasData());
}

TEST(VAreaTest, HasDataCountsTextsAndAmountsButNotTypePercentageOrUnits) {
  struct Case {
    const char* what;
    // Sets one field on a fresh line, so the answer depends on that field alone.
    void (*set)(VArea&);
    bool hasData;
  };
  const Case cases[] = {
      {"floor", [](VArea& a) { a.Floor = "Ground"; }, true},
      {"description", [](VArea& a) { a.Description = "Zone A"; }, true},
      {"area", [](VArea& a) { a.Area = 0.5; }, true},
      {"rate", [](VArea& a) { a.Rate = -1; }, true},
      {"adjustment", [](VArea& a) { a.Adjustment = 5; }, true},
      {"erv", [](VArea& a) { a.ERV = 100; }, true},
      {"type", [](VArea& a) { a.Type = TAreaType::Parking; }, false},
      {"percentage", [](VArea& a) { a.Percentage = 50; }, false},
      {"units", [](VArea& a) { a.Units = 12; }, false},
  };
  for (const Case& c : cases) {
    VArea line;
    c.set(line);
    EXPECT_EQ(line.HasData(), c.hasData) << c.what;
  }
}

TEST(VAreaTest, AssignCopiesEveryField) {
  // Each value differs from that of a new line, so a field left out of the copy would show. The
  // fractions are exact in binary, which lets EXPECT_EQ compare them.
  VArea source;
  source.Floor = "First";
  source.Description = "Zone B";
  source.Type = TAreaType::Site;
  source.Area = 1.5;
  source.Rate = 2.5;
  source.Percentage = 50;
  source.Units = 7;
  source.Adjustment = -3;
  source.ERV = 123.25;
  VArea target;
  target.Assign(source);
  EXPECT_EQ(target.Floor, "First");
  EXPECT_EQ(target.Description, "Zone B");
  EXPECT_EQ(target.Type, TAreaType::Site);
  EXPECT_EQ(target.Area, 1.5);
  EXPECT_EQ(target.Rate, 2.5);
  EXPECT_EQ(target.Percentage, 50);
  EXPECT_EQ(target.Units, 7);
  EXPECT_EQ(target.Adjustment, -3);
  EXPECT_EQ(target.ERV, 123.25);
}

TEST(VAreaTest, CalcERVWorksFromTheRateAndAdjustsOnlyWhatItWorkedOut) {
  using enum TAreaType;
  // A percentage of 0 is a valid input and replaces the typed 7 by 0. A zero area, number of
  // spaces or rate instead means there is nothing to work from, so the typed ERV stays and its
  // adjustment is not applied: 7000 does not become 7700.
  const LineCase cases[] = {
      {"area line with adjustment", {Normal, 1000, 20, 100, 0, 10, 0}, 22000},  // 20000 + 10 %
      {"zoned retail", {Retail, 500, 100, 50, 0, 0, 0}, 25000},
      {"ITZA line", {ITZA, 1000, 50, 100, 0, 0, 0}, 50000},
      {"parking counts spaces, not area", {Parking, 300, 500, 100, 20, 0, 0}, 10000},
      {"site with share and cut", {Site, 0, 12000, 50, 3, -10, 0}, 16200},  // 18000 - 1800
      {"no share of the rate", {Normal, 1000, 20, 0, 0, 10, 7}, 0},
      {"area line without area keeps a typed ERV", {Normal, 0, 20, 100, 5, 10, 7000}, 7000},
      {"parking without spaces keeps a typed ERV", {Parking, 100, 20, 100, 0, 10, 4000}, 4000},
      {"no rate keeps a typed ERV", {Retail, 1000, 0, 100, 0, 10, 9000}, 9000},
  };
  for (const LineCase& c : cases) {
    VArea line;
    Fill(line, c.line);
    line.CalcERV();
    EXPECT_DOUBLE_EQ(line.ERV, c.expected) << c.what;
    // A second call must start from the rate again: 22,000 stays and does not become 24,200.
    line.CalcERV();
    EXPECT_DOUBLE_EQ(line.ERV, c.expected) << c.what << ", second time";
    EXPECT_EQ(line.Rate, c.line.rate) << c.what;
  }
}

TEST(VAreaTest, CalcRateDividesTheERVByAreaOrSpacesAlone) {
  using enum TAreaType;
  const LineCase cases[] = {
      {"parking", {Parking, 0, 0, 100, 20, 0, 10000}, 500},
      {"site ignores area", {Site, 999, 0, 100, 4, 0, 10000}, 2500},
      {"share and adjustment ignored", {Normal, 1000, 0, 50, 0, 10, 22000}, 22},
      {"ITZA", {ITZA, 1000, 0, 100, 0, 0, 50000}, 50},
      {"retail without area", {Retail, 0, 35, 100, 8, 0, 5000}, 0},
      {"site without plots", {Site, 500, 7, 100, 0, 0, 5000}, 0},
  };
  for (const LineCase& c : cases) {
    VArea line;
    Fill(line, c.line);
    line.CalcRate();
    EXPECT_DOUBLE_EQ(line.Rate, c.expected) << c.what;
    EXPECT_EQ(line.ERV, c.line.erv) << c.what;
  }
}

TEST(VAreaTest, ParkingRateAndERVRoundTrip) {
  VArea line;
  line.Type = TAreaType::Parking;
  line.Units = 20;
  line.Rate = 500;
  line.CalcERV();
  EXPECT_DOUBLE_EQ(line.ERV, 10000);
  // Cleared so that the 500 below can only come from 10,000 / 20.
  line.Rate = 0;
  line.CalcRate();
  EXPECT_DOUBLE_EQ(line.Rate, 500);
}

}  // namespace
}  // namespace brantor
