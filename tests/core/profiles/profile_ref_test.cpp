/*
 * Pins how a reference chooses between its owner's local profile and a shared one held elsewhere.
 * Most checks compare the address from Ref.Get(), because two profiles with equal contents must
 * still be told apart. SetObject selects a shared profile; UseLocalCopy and the destruction of the
 * shared profile lead back to Local.
 */
#include "core/profiles/profile_ref.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/profiles/rate_profile.h"

namespace brantor {
namespace {

// An owner of a local profile that may use a shared one instead.
struct Owner {
  // Declared before Ref, whose initialiser takes it: members are built in this order and destroyed
  // in reverse, so Local outlives Ref.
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
  // Were the source's choice copied as a bare address, copy would end up on source.Local here.
  copy.Ref.Assign(source.Ref);
  EXPECT_EQ(&copy.Ref.Get(), &copy.Local);

  VRateProfile shared;
  source.Ref.SetObject(shared);
  copy.Ref.Assign(source.Ref);
  EXPECT_EQ(&copy.Ref.Get(), &shared);
}

TEST(VProfileRefTest, ALocalCopyKeepsTheSharedRatesAfterTheSharedProfileIsFreed) {
  Owner owner;
  owner.Local.Name = "Local";
  auto shared = std::make_unique<VRateProfile>();
  shared->Name = "Retail";
  shared->StartYear = 2010;
  shared->SetRate(0, 3.5);
  shared->SetRate(1, 2.25);
  owner.Ref.SetObject(*shared);

  // Must run while the shared profile is alive. Start year and rates go into Local, which keeps
  // its own name.
  owner.Ref.UseLocalCopy();
  shared.reset();

  EXPECT_TRUE(owner.Ref.UsesLocal());
  const VRateProfile& used = owner.Ref.Get();
  EXPECT_EQ(&used, &owner.Local);
  EXPECT_EQ(used.Name, "Local");
  EXPECT_EQ(used.StartYear, 2010);
  EXPECT_EQ(used.GetRate(0), 3.5);
  EXPECT_EQ(used.GetRate(1), 2.25);
}

TEST(VProfileRefTest, ALocalCopyOfTheLocalProfileChangesNothing) {
  Owner owner;
  owner.Local.Name = "Local";
  owner.Local.SetRate(0, 4);
  owner.Ref.UseLocalCopy();
  EXPECT_TRUE(owner.Ref.UsesLocal());
  EXPECT_EQ(owner.Local.Name, "Local");
  EXPECT_EQ(owner.Local.GetRate(0), 4);
}

}  // namespace
}  // namespace brantor
