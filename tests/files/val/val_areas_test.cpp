#include "files/val/val_areas.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "files/val/val_fixture.h"

namespace brantor {
namespace {

using testing::ReadValModel;
using testing::ValBody;
using testing::ValFileBuilder;

TEST(ValZonePercentage, IsAHundredOverTheNumberAfterTheSlash) {
  struct Case {
    const char* text;
    double percentage;
  };
  const Case cases[] = {{"1/2", 50}, {"1/3", 100.0 / 3}, {" 1 / 4 ", 25}, {"2/2.5", 40},
                        {"A", 100},  {"1/0", 100},       {"1/x", 100},    {"", 100},
                        {"1/", 100}, {"a/b/8", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(ValZonePercentage(c.text), c.percentage);
  }
}

// A tenant record whose area table holds rows, each a floor, description, area, rate and ERV.
struct Row {
  const char* floor;
  const char* description;
  double area;
  double rate;
  double erv;
};

const VAreaSchedule& Import(std::initializer_list<Row> rows, VData& data) {
  ValBody tenant(4350);
  std::size_t row = 0;
  for (const Row& r : rows)
    testing::AreaRow(tenant, row++, r.floor, r.description, r.area, r.rate, r.erv);
  ValFileBuilder file;
  file.Record(0, ValBody(5620).Text(0, "Alpha").Int32(92, 20100315).Bytes())
      .Record(1, tenant.Bytes());
  return ReadValModel(file.Bytes(), data).Units.GetItem(0)->Areas;
}

TEST(ValAreas, ZonesTakeTheFirstRowsRateAtTheirShareAndMakeTheFirstLineRetail) {
  VData data;
  const VAreaSchedule& areas = Import({{" Ground ", "Zone A", 50, 100, 5000},
                                       {"Ground", " Zone B {1/2}", 60, 0, 3000},
                                       {"First", "Zone C { 1/4 } rear", 70, 80, 1750}},
                                      data);
  // Zones B and C keep the text before the brace, its space kept, and take zone A's rate over
  // their own; zones are retail, and so is the first line.
  const struct {
    const char* floor;
    const char* description;
    double area, rate, percentage, erv;
  } expected[] = {{"Ground", "Zone A", 50, 100, 100, 5000},
                  {"Ground", "Zone B ", 60, 100, 50, 3000},
                  {"First", "Zone C ", 70, 100, 25, 1750}};
  ASSERT_EQ(areas.GetCount(), 3);
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    const VArea& zone = areas.GetArea(line);
    EXPECT_EQ(zone.Floor, expected[line].floor);
    EXPECT_EQ(zone.Description, expected[line].description);
    EXPECT_EQ(zone.Type, TAreaType::Retail);
    EXPECT_EQ(zone.Area, expected[line].area);
    EXPECT_EQ(zone.Rate, expected[line].rate);
    EXPECT_EQ(zone.Percentage, expected[line].percentage);
    EXPECT_EQ(zone.ERV, expected[line].erv);
  }
}

TEST(ValAreas, StarredRowsCountCarSpacesAndOtherRowsStayAsTheyAre) {
  VData data;
  const VAreaSchedule& areas = Import({{"", "Offices", 200, 15, 3000},
                                       {"", "Car spaces *", 10.9, 500, 5000},
                                       {"", "", 0, 0, 0},
                                       {"", "# void", 0, 0, 900},
                                       {"", "Store {1/2", 30, 5, 150},
                                       {"B1", "", 0, 0, 0},
                                       {"", "*Bays* rear*", 3, 0, 0}},
                                      data);
  // The empty row and the void cost give no line; a floor alone is a line with data.
  ASSERT_EQ(areas.GetCount(), 5);
  EXPECT_EQ(areas.GetArea(0).Type, TAreaType::Normal);
  const VArea& parking = areas.GetArea(1);
  EXPECT_EQ(parking.Type, TAreaType::Parking);
  EXPECT_EQ(parking.Description, "Car spaces ");
  EXPECT_EQ(parking.Units, 10);
  EXPECT_EQ(parking.Area, 0);
  EXPECT_EQ(parking.Rate, 500);
  EXPECT_EQ(parking.ERV, 5000);
  // A brace without its close is neither a zone nor parking.
  const VArea& store = areas.GetArea(2);
  EXPECT_EQ(store.Type, TAreaType::Normal);
  EXPECT_EQ(store.Description, "Store {1/2");
  EXPECT_EQ(store.Rate, 5);
  EXPECT_EQ(areas.GetArea(3).Floor, "B1");
  EXPECT_EQ(areas.GetArea(4).Description, "Bays rear");
  EXPECT_EQ(areas.GetArea(4).Units, 3);
}

}  // namespace
}  // namespace brantor
