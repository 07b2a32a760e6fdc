/*
 * Checks how a unit's share of a whole is worked out, where the whole is a property or a tenure.
 * The totals objects count the included units and add up their areas and ERVs, and a share is the
 * unit's part of the total for the chosen basis. When that total is nil, the included units share
 * evenly.
 */
#include <gtest/gtest.h>

#include "engine/totals/property_totals.h"
#include "engine/totals/tenure_totals.h"
#include "support/let_unit_model.h"
#include "support/unit_facts.h"

namespace brantor {
namespace {

// The let unit (ERV 120,000) and three more units of the property.
class ShareTotalsTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  ShareTotalsTest()
      : second_(AddUnit("Unit 2")), third_(AddUnit("Unit 3")), fourth_(AddUnit("Unit 4")) {
    // Three times 40,000 beside the let unit's 120,000 makes 240,000, so the let unit holds
    // exactly half by ERV but a quarter by number.
    second_.ERV.Value = 40000;
    third_.ERV.Value = 40000;
    fourth_.ERV.Value = 40000;
  }

  VUnit& second_;
  VUnit& third_;
  VUnit& fourth_;
};

struct ShareCase {
  TApportionMethod basis;
  double share;
};

TEST_F(ShareTotalsTest, AUnitsShareOfThePropertyByEachBasis) {
  Unit.Areas.SetTotalArea(300, 0);
  second_.Areas.SetTotalArea(900, 0);
  const VPropertyTotals totals(Property);
  EXPECT_EQ(totals.GetUnitCount(), 4);
  EXPECT_EQ(totals.GetTotalArea(), 1200);
  EXPECT_EQ(totals.GetTotalERV("EUR"), 240000);  // the property's own currency whatever asked
  // By area the let unit has 300 of 1,200, the last two units having none. Default gives the same
  // share as ERV here.
  const ShareCase cases[] = {{TApportionMethod::Number, 0.25},
                             {TApportionMethod::Area, 0.25},
                             {TApportionMethod::ERV, 0.5},
                             {TApportionMethod::Default, 0.5}};
  for (const ShareCase& c : cases) {
    EXPECT_EQ(totals.GetShare(Unit, "GBP", c.basis), c.share) << EnumToText(c.basis);
  }
}

// With nothing to share by, the included units share evenly: one of N units bears 1/N, so a
// cost apportioned over them is charged once, not N times. An excluded unit is not counted.
TEST(ShareTotals, NothingToShareBySharesEvenly) {
  for (const int count : {1, 2, 3}) {
    VProperty property;
    for (int i = 0; i < count; ++i) testing::AddUnit(property, {});
    // Has both an ERV and an area, so counting it by mistake would make the totals more than nil
    // and the even split would not come about.
    testing::AddUnit(property, {.ERV = 50000, .Area = 500, .Include = false});
    const VPropertyTotals totals(property);
    for (const TApportionMethod basis :
         {TApportionMethod::Area, TApportionMethod::ERV, TApportionMethod::Number}) {
      SCOPED_TRACE(::testing::Message() << count << " units by " << EnumToText(basis));
      double sum = 0;
      for (const VUnit* unit : property.Units.Items()) {
        if (!unit->Include) continue;
        const double share = totals.GetShare(*unit, "GBP", basis);
        EXPECT_DOUBLE_EQ(share, 1.0 / count);
        sum += share;
      }
      EXPECT_DOUBLE_EQ(sum, 1);
    }
  }
}

TEST_F(ShareTotalsTest, ExcludedUnitsAndUnitsOfOtherTenuresAreNotCounted) {
  VTenure& leasehold = AddLeasehold("Leasehold");
  VTenure& other = AddLeasehold("Other");
  for (VUnit* unit : {&Unit, &second_, &third_}) unit->TenureRef.SetObject(leasehold);
  fourth_.TenureRef.SetObject(other);
  third_.Include = false;
  Unit.Areas.SetTotalArea(300, 0);
  const VTenureTotals totals(leasehold);
  EXPECT_EQ(totals.GetUnitCount(), 2);
  EXPECT_EQ(totals.GetTotalERV("GBP"), 160000);
  EXPECT_EQ(totals.GetTotalArea(), 300);
  // Only the let unit and the second count for this tenure: 120,000 of 160,000 by ERV, one of two
  // by number.
  EXPECT_EQ(totals.GetShare(Unit, "GBP", TApportionMethod::ERV), 0.75);
  EXPECT_EQ(totals.GetShare(Unit, "GBP", TApportionMethod::Number), 0.5);

  // The property counts units of either tenure, so the fourth is in and only the excluded third is
  // out.
  EXPECT_EQ(VPropertyTotals(Property).GetUnitCount(), 3);
}

}  // namespace
}  // namespace brantor
