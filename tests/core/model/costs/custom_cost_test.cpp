/*
 * Checks how a cost picks its growth profile, running the same cases against two cost classes. The
 * cost holds a reference by ID: while that resolves to a living rate profile, GetGrowthProfile
 * returns it, otherwise it returns the cost's own local profile. The lookup also writes, since a
 * failed reference is pointed back at the local profile, so the fallback tests call
 * GetGrowthProfile before they read the reference.
 */
#include "core/model/costs/custom_cost.h"

#include <gtest/gtest.h>

#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/profiles/cap_profile.h"

namespace brantor {
namespace {

// Both kinds of cost answer their growth profile the same way.
template <class TCost>
class CustomCostTest : public ::testing::Test {
 protected:
  // Declared before shared_, which takes its address, so it is built first and destroyed last.
  VObject owner_;
  VRateProfileList shared_{&owner_, true};
  TCost cost_;
};

using CostKinds = ::testing::Types<VPortfolioCost, VCost>;
TYPED_TEST_SUITE(CustomCostTest, CostKinds);

TYPED_TEST(CustomCostTest, ANewCostGrowsWithItsLocalProfile) {
  EXPECT_TRUE(this->cost_.GrowthProfileRef.RefersTo(this->cost_.LocalGrowthProfile));
  EXPECT_EQ(&this->cost_.GetGrowthProfile(), &this->cost_.LocalGrowthProfile);
}

TYPED_TEST(CustomCostTest, ASharedProfileIsUsedWhileItLives) {
  VRateProfile* shared = new VRateProfile(&this->shared_);
  this->shared_.Add(shared);
  this->cost_.GrowthProfileRef.SetObject(*shared);
  EXPECT_EQ(&this->cost_.GetGrowthProfile(), shared);
  EXPECT_TRUE(this->cost_.GrowthProfileRef.RefersTo(*shared));
}

TYPED_TEST(CustomCostTest, AFreedSharedProfileFallsBackToTheLocalOneAndRepairsTheReference) {
  VRateProfile* shared = new VRateProfile(&this->shared_);
  this->shared_.Add(shared);
  this->cost_.GrowthProfileRef.SetObject(*shared);
  // Index 0 is the one profile added above, so the shared pointer must not be used after this.
  this->shared_.Delete(0);

  EXPECT_EQ(&this->cost_.GetGrowthProfile(), &this->cost_.LocalGrowthProfile);
  EXPECT_EQ(this->cost_.GrowthProfileRef.GetID(), this->cost_.LocalGrowthProfile.GetID());
}

TYPED_TEST(CustomCostTest, AReferenceToAnotherKindOfObjectFallsBackToTheLocalProfile) {
  VCapProfile notARateProfile;
  this->cost_.GrowthProfileRef.SetObject(notARateProfile);
  EXPECT_EQ(&this->cost_.GetGrowthProfile(), &this->cost_.LocalGrowthProfile);
  EXPECT_TRUE(this->cost_.GrowthProfileRef.RefersTo(this->cost_.LocalGrowthProfile));
}

}  // namespace
}  // namespace brantor
