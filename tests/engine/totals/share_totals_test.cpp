#include <gtest/gtest.h>

#include "engine/totals/property_totals.h"
#include "engine/totals/tenure_totals.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

// The let unit (ERV 120,000) and three more units of the property.
class ShareTotalsTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  ShareTotalsTest()
      : second_(AddUnit("Unit 2")), third_(AddUnit("Unit 3")), fourth_(AddUnit("Unit 4")) {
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
  const ShareCase cases[] = {{TApportionMethod::Number, 0.25},
                             {TApportionMethod::Area, 0.25},
                             {TApportionMethod::ERV, 0.5},
                             {TApportionMethod::Default, 0.5}};
  for (const ShareCase& c : cases) {
    EXPECT_EQ(totals.GetShare(Unit, "GBP", c.basis), c.share) << EnumToText(c.basis);
  }
}

TEST_F(ShareTotalsTest, NothingToShareByGivesTheWhole) {
  for (VUnit* unit : Property.Units.Items()) unit->ERV.Value = 0;
  const VPropertyTotals totals(Property);
  for (TApportionMethod basis : {TApportionMethod::Area, TApportionMethod::ERV}) {
    EXPECT_EQ(totals.GetShare(Unit, "GBP", basis), 1) << EnumToText(basis);
  }
  Property.Units.Clear();
  EXPECT_EQ(VPropertyTotals(Property).GetShare(Unit, "GBP", TApportionMethod::Number), 1);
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
  EXPECT_EQ(totals.GetShare(Unit, "GBP", TApportionMethod::ERV), 0.75);
  EXPECT_EQ(totals.GetShare(Unit, "GBP", TApportionMethod::Number), 0.5);

  EXPECT_EQ(VPropertyTotals(Property).GetUnitCount(), 3);
}

}  // namespace
}  // namespace brantor
