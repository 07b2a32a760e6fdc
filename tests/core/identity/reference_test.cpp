#include "core/identity/reference.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/identity/object.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

class Property : public VObject {};
class Unit : public VObject {};
class ShopUnit : public Unit {};

TEST(Reference, NewReferenceRefersToNothing) {
  VRef<Unit> reference;
  EXPECT_TRUE(reference.GetID().IsNull());
  EXPECT_EQ(reference.GetObject(), nullptr);
}

TEST(Reference, ResolvesToItsTargetOrADerivedClass) {
  ShopUnit shop;
  VRef<Unit> reference(shop);
  EXPECT_EQ(reference.GetObject(), &shop);
  EXPECT_TRUE(reference.RefersTo(shop));
  Unit unit;
  reference.SetObject(unit);
  EXPECT_EQ(reference.GetObject(), &unit);
  EXPECT_FALSE(reference.RefersTo(shop));
}

TEST(Reference, ReferenceToAFreedObjectResolvesToNilAndIsCleared) {
  auto property = std::make_unique<Property>();
  VRef<Property> reference(*property);
  property.reset();
  EXPECT_EQ(reference.GetObject(), nullptr);
  EXPECT_TRUE(reference.GetID().IsNull());
}

// A reference keeps the object it found, so each case resolves it first and then changes what is
// registered under its ID.
TEST(Reference, AResolvedReferenceFindsWhatIsRegisteredUnderItsIDNow) {
  std::optional<Unit> target;
  VRef<Unit> reference(target.emplace());
  ASSERT_EQ(reference.GetObject(), &*target);
  EXPECT_EQ(reference.GetObject(), &*target);
  const TGUID id = target->GetID();

  // Freed, and another made in its place under a fresh ID.
  target.reset();
  target.emplace();
  EXPECT_EQ(reference.GetObject(), nullptr);
  EXPECT_TRUE(reference.GetID().IsNull());

  // Replaced by another object under the same ID.
  reference.SetID(id);
  target->SetID(id);
  ASSERT_EQ(reference.GetObject(), &*target);
  target.reset();
  Unit replacement;
  replacement.SetID(id);
  EXPECT_EQ(reference.GetObject(), &replacement);

  // Its ID given up, then taken by an object of another class, then by one of the class.
  const TGUID other = NewGUID();
  replacement.SetID(other);
  Property property;
  property.SetID(id);
  EXPECT_EQ(reference.GetObject(), nullptr);
  EXPECT_TRUE(reference.GetID().IsNull());
  reference.SetID(other);
  ASSERT_EQ(reference.GetObject(), &replacement);
  replacement.SetID(NewGUID());
  ShopUnit shop;
  shop.SetID(other);
  EXPECT_EQ(reference.GetObject(), &shop);
}

TEST(Reference, ReferenceToAnotherClassResolvesToNilAndIsCleared) {
  Property property;
  VRef<Unit> reference;
  reference.SetObject(property);
  EXPECT_TRUE(reference.RefersTo(property));
  EXPECT_EQ(reference.GetObject(), nullptr);
  EXPECT_TRUE(reference.GetID().IsNull());
  EXPECT_EQ(VObject::FindByID(property.GetID()), &property);  // the target itself is untouched
}

TEST(Reference, SetIDTextTakesOnlyAValidGuid) {
  Unit unit;
  VRef<Unit> reference;
  reference.SetIDText(GUIDToText(unit.GetID()));
  EXPECT_EQ(reference.GetObject(), &unit);
  for (const char* junk : {"", "not a guid", "12345678-9ABC-DEF0-1234-56789ABCDEF0"}) {
    reference.SetIDText(junk);
    EXPECT_TRUE(reference.RefersTo(unit)) << junk;
  }
  reference.Clear();
  EXPECT_TRUE(reference.GetID().IsNull());
}

TEST(Reference, ResolveAllClearsEveryBrokenReference) {
  Unit unit;
  auto freed = std::make_unique<Unit>();
  VRef<Unit> live(unit);
  VRef<Unit> dangling(*freed);
  VRef<Property> wrongClass;
  wrongClass.SetObject(unit);
  freed.reset();
  VReference::ResolveAll();
  EXPECT_TRUE(live.RefersTo(unit));
  EXPECT_TRUE(dangling.GetID().IsNull());
  EXPECT_TRUE(wrongClass.GetID().IsNull());
}

// A model of many objects, some freed, with references to some of them: renewing the IDs must
// keep every live link and drop every broken one.
TEST(RenewAllIDs, KeepsLiveReferencesAndClearsBrokenOnes) {
  constexpr int kObjects = 10000;
  std::vector<std::unique_ptr<Unit>> objects;
  std::vector<TGUID> oldIDs;
  for (int i = 0; i < kObjects; ++i) {
    objects.push_back(std::make_unique<Unit>());
    oldIDs.push_back(objects.back()->GetID());
  }
  struct Link {
    std::unique_ptr<VRef<Unit>> reference;
    int target;
  };
  std::vector<Link> links;
  for (int i = 0; i < kObjects; i += 7) {
    links.push_back({std::make_unique<VRef<Unit>>(*objects[i]), i});
  }
  for (int i = 0; i < kObjects; i += 3) objects[i].reset();

  VObject::RenewAllIDs();

  for (const TGUID& id : oldIDs) EXPECT_EQ(VObject::FindByID(id), nullptr);
  for (int i = 0; i < kObjects; ++i) {
    if (objects[i]) {
      EXPECT_EQ(VObject::FindByID(objects[i]->GetID()), objects[i].get());
    }
  }
  for (Link& link : links) {
    if (objects[link.target]) {
      EXPECT_EQ(link.reference->GetObject(), objects[link.target].get());
    } else {
      EXPECT_TRUE(link.reference->GetID().IsNull());
      EXPECT_EQ(link.reference->GetObject(), nullptr);
    }
  }
  Unit& survivor = *objects[1];
  Unit& other = *objects[2];
  const TGUID survivorID = survivor.GetID();
  EXPECT_THAT([&] { survivor.SetID(other.GetID()); },
              ThrowsMessage<EVError>(StrEq("ID already there!")));
  EXPECT_EQ(VObject::FindByID(survivorID), &survivor);
}

}  // namespace
}  // namespace brantor
