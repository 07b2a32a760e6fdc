#include "core/profiles/profile_ref.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/profiles/rate_profile.h"

namespace brantor {
namespace {

// An owner of a local profile that may use a shared one instead.
struct Owner {
  VRateProfile Local;
  VProfileRef<VRateProfile> Ref{Local};
};

TEST(VProfileRefTest, StartsOnTheLocalProfile) {
  Owner owner;
  EXPECT_TRUE(owner.Ref.UsesLocal());
  EXPECT_EQ(&owner.Ref.Get(), &owner.Local);
}

TEST(VProfileRefTest, AFreedSharedProfileFallsBackToTheLocalOneAndRepairsTheReference) {
  Owner owner;
  auto shared = std::make_unique<VRateProfile>();
  owner.Ref.SetObject(*shared);
  EXPECT_EQ(&owner.Ref.Get(), shared.get());
  shared.reset();
  EXPECT_EQ(&owner.Ref.Get(), &owner.Local);
  EXPECT_TRUE(owner.Ref.UsesLocal());
}

TEST(VProfileRefTest, CopiesUseTheirOwnLocalProfileOrTheSameSharedOne) {
  Owner source;
  Owner copy;
  copy.Ref.Assign(source.Ref);
  EXPECT_EQ(&copy.Ref.Get(), &copy.Local);

  VRateProfile shared;
  source.Ref.SetObject(shared);
  copy.Ref.Assign(source.Ref);
  EXPECT_EQ(&copy.Ref.Get(), &shared);
}

}  // namespace
}  // namespace brantor
