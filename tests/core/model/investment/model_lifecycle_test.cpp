/*
 * Follows the links between a property's objects while they are moved, deleted and given new
 * identities. The lists own the tenures, units and costs, whereas a unit refers to its tenure, and
 * a cost to its unit, through reference members that own nothing. The tests change one side and
 * then ask the other what it still finds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/model/investment/portfolio.h"

namespace brantor {
namespace {

// A property with two tenures and a unit let under the first, with a cost for the unit.
class ModelLifecycleTest : public ::testing::Test {
 protected:
  ModelLifecycleTest() : property_(portfolio_.Properties.AddProperty()) {
    freehold_ = Add(property_.Tenures, property_.Tenures.NewTenure());
    leasehold_ = Add(property_.Tenures, property_.Tenures.NewTenure());
    leasehold_->CreateHeadLease();
    unit_ = Add(property_.Units, property_.Units.NewUnit());
    // Picks the freehold, the first tenure listed, so the tenures have to be added before this
    // call.
    unit_->SetDefaultTenure();
    cost_ = Add(property_.Costs, property_.Costs.NewCost());
    cost_->ApplyUnitRef.SetObject(*unit_);
  }

  template <class List, class T>
  static T* Add(List& list, std::unique_ptr<T> object) {
    // The pointer is kept before release() hands the object to the list; it stays valid only while
    // the list holds the object.
    T* added = object.get();
    list.Add(object.release());
    return added;
  }

  VPortfolio portfolio_;
  // Refers to a property inside portfolio_, which must therefore be declared first.
  VProperty& property_;
  VTenure* freehold_;
  VTenure* leasehold_;
  VUnit* unit_;
  VCost* cost_;
};

TEST_F(ModelLifecycleTest, MovingAUnitBetweenTenures) {
  EXPECT_TRUE(freehold_->ContainsUnit(*unit_));
  unit_->TenureRef.SetObject(*leasehold_);
  EXPECT_FALSE(freehold_->ContainsUnit(*unit_));
  EXPECT_TRUE(leasehold_->ContainsUnit(*unit_));
}

TEST_F(ModelLifecycleTest, DeletingATenureOrAUnitLeavesReferencesToThemEmpty) {
  property_.Tenures.Remove(freehold_);
  EXPECT_EQ(unit_->GetTenure(), nullptr);
  EXPECT_FALSE(leasehold_->ContainsUnit(*unit_));

  property_.Units.Remove(unit_);
  EXPECT_EQ(cost_->GetApplyUnit(), nullptr);
  // Once its unit is gone, the cost counts as one for the whole property.
  EXPECT_TRUE(cost_->IsForProperty());
}

TEST_F(ModelLifecycleTest, RenewingIdentitiesKeepsEveryLinkAndEditedCopiesStillFindTheirUnits) {
  // These copies are never added to the property's lists, yet they must still be matched with the
  // originals after the identities change.
  std::unique_ptr<VTenure> editedTenure = property_.Tenures.NewTenureCopy(*freehold_);
  std::unique_ptr<VUnit> editedUnit = property_.Units.NewUnitCopy(*unit_);
  const TGUID oldUnitID = unit_->GetID();

  VObject::RenewAllIDs();
  EXPECT_NE(unit_->GetID(), oldUnitID);
  EXPECT_EQ(unit_->GetTenure(), freehold_);
  EXPECT_TRUE(freehold_->ContainsUnit(*unit_));
  EXPECT_TRUE(editedTenure->ContainsUnit(*unit_));
  EXPECT_EQ(cost_->GetApplyUnit(), unit_);
  EXPECT_TRUE(cost_->IsForUnit(*editedUnit));
  EXPECT_EQ(&leasehold_->HeadLease->GetCapProfile(), &leasehold_->HeadLease->LocalCapProfile);
}

TEST_F(ModelLifecycleTest, DeletingThePropertyFreesEverythingItHolds) {
  // The identities are copied out first because the pointers dangle once the property is removed.
  const TGUID unitID = unit_->GetID();
  const TGUID tenureID = leasehold_->GetID();
  const TGUID costID = cost_->GetID();
  portfolio_.Properties.Remove(&property_);
  EXPECT_EQ(VObject::FindByID(unitID), nullptr);
  EXPECT_EQ(VObject::FindByID(tenureID), nullptr);
  EXPECT_EQ(VObject::FindByID(costID), nullptr);
}

}  // namespace
}  // namespace brantor
