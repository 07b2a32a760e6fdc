/*
 * Checks which units a cost applies to, and who owns it. A cost refers to at most one unit; when
 * that reference yields no unit, AppliesTo accepts any unit while IsForUnit accepts none. Copies
 * are matched through SourceID, in both directions.
 */
#include "core/model/costs/cost.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/costs/cost_list.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/profiles/rate_profile.h"

namespace brantor {
namespace {

TEST(CostTest, ANewCostEntersDCFsAndValuationsForTheWholeProperty) {
  VProperty property;
  // NewCost sets the owner but does not add the cost to the list, so the count stays 0 and the
  // caller holds it.
  std::unique_ptr<VCost> cost = property.Costs.NewCost();
  EXPECT_EQ(cost->GetOwner(), &property);
  EXPECT_EQ(property.Costs.GetCount(), 0);
  EXPECT_TRUE(cost->IncludeDCF);
  EXPECT_TRUE(cost->IncludeValuation);
  EXPECT_EQ(cost->Type, TCostType::Income);
  EXPECT_EQ(cost->GetApplyUnit(), nullptr);
  EXPECT_TRUE(cost->IsForProperty());
  VUnit unit;
  EXPECT_FALSE(cost->IsForUnit(unit));
  EXPECT_TRUE(cost->AppliesTo(unit));
}

TEST(CostTest, ACostForOneUnitAppliesToItAndToCopiesOfItOnly) {
  VUnit unit;
  VUnit other;
  VUnit copyOfUnit;
  // Sharing the SourceID is what makes this unit a copy; nothing else is copied.
  copyOfUnit.SourceID.Assign(unit.SourceID);
  VCost cost;
  cost.ApplyUnitRef.SetObject(unit);

  EXPECT_EQ(cost.GetApplyUnit(), &unit);
  EXPECT_FALSE(cost.IsForProperty());
  EXPECT_TRUE(cost.IsForUnit(unit));
  EXPECT_TRUE(cost.AppliesTo(unit));
  EXPECT_TRUE(cost.IsForUnit(copyOfUnit));
  EXPECT_TRUE(cost.AppliesTo(copyOfUnit));
  EXPECT_FALSE(cost.IsForUnit(other));
  EXPECT_FALSE(cost.AppliesTo(other));
}

TEST(CostTest, ACostNamingTheCopyMatchesTheUnitTheCopyWasMadeFrom) {
  VUnit unit;
  VUnit copyOfUnit;
  copyOfUnit.SourceID.Assign(unit.SourceID);
  VCost cost;
  cost.ApplyUnitRef.SetObject(copyOfUnit);
  EXPECT_TRUE(cost.IsForUnit(unit));
}

TEST(CostTest, ACostWhoseUnitIsGoneBecomesAWholePropertyCost) {
  auto unit = std::make_unique<VUnit>();
  VUnit other;
  VCost cost;
  cost.ApplyUnitRef.SetObject(*unit);
  // The reference does not keep the unit alive and must answer null afterwards.
  unit.reset();

  EXPECT_EQ(cost.GetApplyUnit(), nullptr);
  EXPECT_TRUE(cost.IsForProperty());
  EXPECT_FALSE(cost.IsForUnit(other));
  EXPECT_TRUE(cost.AppliesTo(other));
}

TEST(CostTest, ACostNamingSomethingOtherThanAUnitMatchesNoUnit) {
  VRateProfile notAUnit;
  VUnit unit;
  VCost cost;
  // The object exists but is no unit, so the cost is treated as naming none.
  cost.ApplyUnitRef.SetObject(notAUnit);
  EXPECT_EQ(cost.GetApplyUnit(), nullptr);
  EXPECT_FALSE(cost.IsForUnit(unit));
  EXPECT_TRUE(cost.AppliesTo(unit));
}

TEST(CostTest, FreeingThePropertyFreesItsCosts) {
  TGUID id;
  {
    VProperty property;
    std::unique_ptr<VCost> cost = property.Costs.NewCost();
    // Only the ID is kept, because the cost itself may not be touched once the property has freed
    // it.
    id = cost->GetID();
    property.Costs.Add(cost.release());
  }
  EXPECT_EQ(VObject::FindByID(id), nullptr);
}

}  // namespace
}  // namespace brantor
