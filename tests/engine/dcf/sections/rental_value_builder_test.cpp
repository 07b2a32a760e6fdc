#include "engine/dcf/sections/rental_value_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/areas/area.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/value_row.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::D;

// A unit with an ERV of 100,000 on 1,000 square units of retail space, growing at 3 % every year
// from 2008, in a yearly DCF from 1/1/2008 to 1/1/2011. The value dates are 1/1/2009, 1/1/2010 and
// 1/1/2011: whole years from the start, so the growth factors are 1.03, 1.03^2 = 1.0609 and 1.03^3
// = 1.092727.
class RentalValueBuilderTest : public ::testing::Test {
 protected:
  RentalValueBuilderTest() {
    model_.Property.CurrencyCode = "GBP";
    VUnit& unit = model_.Unit;
    unit.ERV.Value = 100000;
    unit.LocalGrowthProfile.StartYear = 2008;
    unit.LocalGrowthProfile.SetRate(0, 3);
    AddSpace(TAreaType::Retail);
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2011, 1, 1);
    dcf_.Settings.Interval = 12;
    dcf_.Columns.Build(dcf_.Settings.Interval, dcf_.Settings.StartDate, dcf_.Settings.ExitDate);
  }

  // 1,000 square units described as zone A at 200 a square unit.
  void AddSpace(TAreaType type) {
    auto space = std::make_unique<VArea>();
    space->Description = "Zone A";
    space->Type = type;
    space->Area = 1000;
    space->Rate = 200;
    model_.Unit.Areas.Add(std::move(space));
  }

  void AddRows() {
    ASSERT_EQ(&model_.Unit.Assumptions.GetGrowth().GetGrowthProfile(),
              &model_.Unit.LocalGrowthProfile);
    VDCFRentalValueBuilder builder(model_.Property, dcf_);
    builder.AddRows(model_.Unit, dcf_.Settings.StartDate, dcf_.Settings.ExitDate);
    dcf_.LayoutRows(dcf_.Rows);
  }

  VValueRow& Row(int index) { return dynamic_cast<VValueRow&>(dcf_.Rows.GetItem(index)); }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < dcf_.GetRowCount(); ++i) {
      captions.push_back(dcf_.Rows.GetItem(i).GetCellText(0));
    }
    return captions;
  }

  testing::LetUnitModel model_;
  VDCFSettings settings_;
  VDCF dcf_{settings_};
};

TEST_F(RentalValueBuilderTest, EachRowIsItsAmountGrownToTheColumnsValueDate) {
  dcf_.Settings.CalcRentalValue = true;
  dcf_.Settings.CalcRentalRate = true;
  dcf_.Settings.CalcZoneARate = true;
  AddRows();
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Rental Value", "Rental Rate", "Zone A Rate"}));

  struct Expected {
    std::vector<double> values;
    std::vector<std::string> texts;  // as the sheet shows them, after the pound sign
    std::string applied;
    std::string result;  // of the first column
    std::string format;
  };
  const Expected expected[] = {
      // 100,000 x each factor; 109,272.70 shows rounded.
      {{103000, 106090, 109272.7},
       {"103,000", "106,090", "109,273"},
       "Applied to Rental Value = 100,000",
       "Result = 103,000",
       ",0"},
      // 100,000 / 1,000 = 100 a square unit.
      {{103, 106.09, 109.2727},
       {"103.00", "106.09", "109.27"},
       "Applied to Rental Rate = 100,000 / 1,000",
       "Result = 103.00",
       ",0.00"},
      // 200 x each factor: 218.5454 shows 218.55.
      {{206, 212.18, 218.5454},
       {"206.00", "212.18", "218.55"},
       "Applied to Zone A Rate = 200.00",
       "Result = 206.00",
       ",0.00"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(Captions()[static_cast<std::size_t>(i)]);
    const Expected& want = expected[i];
    VValueRow& row = Row(i);
    EXPECT_EQ(row.Level, 1);
    EXPECT_EQ(row.CurrencyCode, "GBP");
    EXPECT_EQ(row.DisplayFormat, want.format);
    ASSERT_EQ(row.GetCount(), 3);
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(row.GetValue(j), want.values[static_cast<std::size_t>(j)], 1e-9) << j;
      EXPECT_EQ(row.GetCellText(kFirstValueColumn + j),
                "\xC2\xA3" + want.texts[static_cast<std::size_t>(j)])
          << j;
    }
    // The growth's own working first, then how the amount applies to it.
    const std::vector<std::string>& details = row.GetDetails(0);
    ASSERT_GE(details.size(), 3u);
    EXPECT_EQ(details.front(), "*** Projection Details ***");
    EXPECT_EQ(details[details.size() - 3], "Compounded result is 1.030000");
    EXPECT_EQ(details[details.size() - 2], want.applied);
    EXPECT_EQ(details.back(), want.result);
    EXPECT_EQ(row.GetDetails(2)[row.GetDetails(2).size() - 3], "Compounded result is 1.092727");
  }
  EXPECT_EQ(Row(1).ExcelFormat, "#,##0.00");
  EXPECT_EQ(Row(2).ExcelFormat, "#,##0.00");
}

// Only the rows asked for, and a rate row only where the unit has the measure it divides by or
// the rate it grows.
TEST_F(RentalValueBuilderTest, RateRowsNeedTheirMeasure) {
  struct Case {
    const char* name;
    bool value;
    bool rate;
    bool zoneA;
    TAreaType space;  // only retail space has a zone A
    bool withArea;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"nothing asked", false, false, false, TAreaType::Retail, true, {}},
      {"value only", true, false, false, TAreaType::Retail, true, {"Rental Value"}},
      {"rates only", false, true, true, TAreaType::Retail, true, {"Rental Rate", "Zone A Rate"}},
      {"no zone A", true, true, true, TAreaType::Normal, true, {"Rental Value", "Rental Rate"}},
      {"no area", true, true, true, TAreaType::Retail, false, {"Rental Value"}},
      {"no area, rates only", false, true, true, TAreaType::Retail, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dcf_.Clear();
    model_.Unit.Areas.Clear();
    if (c.withArea) AddSpace(c.space);
    dcf_.Settings.CalcRentalValue = c.value;
    dcf_.Settings.CalcRentalRate = c.rate;
    dcf_.Settings.CalcZoneARate = c.zoneA;
    AddRows();
    EXPECT_EQ(Captions(), c.captions);
  }
}

}  // namespace
}  // namespace brantor
