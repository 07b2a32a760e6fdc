/*
 * Checks the registry that leads from an ID to the live object holding it, through construction,
 * SetID, TrySetID and destruction. An ID belongs to one live object at a time: asking for a held
 * one throws from SetID, returns false from TrySetID and gives a fresh ID in the constructor.
 * Further tests cover what Assign copies and how an object reaches its owner through its list.
 * Lookups are compared by address, so a registration that points to the wrong object fails.
 */
#include "core/identity/object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/identity/object_list.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(Object, NewObjectsHaveDistinctRegisteredIDs) {
  VObject a;
  VObject b;
  EXPECT_FALSE(a.GetID().IsNull());
  EXPECT_NE(a.GetID(), b.GetID());
  EXPECT_EQ(VObject::FindByID(a.GetID()), &a);
  EXPECT_EQ(VObject::FindByID(b.GetID()), &b);
  EXPECT_EQ(a.Tag, 0);
  EXPECT_EQ(a.OwnerList, nullptr);
}

TEST(Object, FreedObjectIsNoLongerFound) {
  auto object = std::make_unique<VObject>();
  // Copied first, because the object is gone by the time its ID is looked up.
  const TGUID id = object->GetID();
  object.reset();
  EXPECT_EQ(VObject::FindByID(id), nullptr);
}

TEST(Object, SetIDMovesTheRegistration) {
  VObject object;
  const TGUID oldID = object.GetID();
  const TGUID newID = NewGUID();
  object.SetID(newID);
  EXPECT_EQ(object.GetID(), newID);
  EXPECT_EQ(VObject::FindByID(newID), &object);
  EXPECT_EQ(VObject::FindByID(oldID), nullptr);
  object.SetID(newID);  // its own ID is no clash
  EXPECT_EQ(VObject::FindByID(newID), &object);
}

TEST(Object, SetIDToALiveObjectsIDFailsAndKeepsTheOldRegistration) {
  VObject holder;
  VObject object;
  const TGUID oldID = object.GetID();
  // A refused ID changes nothing: the object keeps its old one, and both registrations stay.
  EXPECT_THAT([&] { object.SetID(holder.GetID()); },
              ThrowsMessage<EVError>(StrEq("ID already there!")));
  EXPECT_EQ(object.GetID(), oldID);
  EXPECT_EQ(VObject::FindByID(oldID), &object);
  EXPECT_EQ(VObject::FindByID(holder.GetID()), &holder);
}

TEST(Object, TrySetIDAnswersWhetherTheObjectTookTheID) {
  VObject holder;
  VObject object;
  const TGUID oldID = object.GetID();
  EXPECT_FALSE(object.TrySetID(holder.GetID()));
  EXPECT_EQ(object.GetID(), oldID);
  EXPECT_EQ(VObject::FindByID(oldID), &object);
  EXPECT_EQ(VObject::FindByID(holder.GetID()), &holder);
  const TGUID newID = NewGUID();
  EXPECT_TRUE(object.TrySetID(newID));
  EXPECT_EQ(VObject::FindByID(newID), &object);
  EXPECT_EQ(VObject::FindByID(oldID), nullptr);
}

// A reader makes objects under the identities written for them; one already held, or none, gives
// a fresh identity and leaves the holder as it was.
TEST(Object, IsMadeUnderTheIdentityAskedForOnlyWhenNoLiveObjectHoldsIt) {
  VObject holder;
  const TGUID free = NewGUID();
  VObjectList list(nullptr, false);
  const VObject made(&list, free);
  EXPECT_EQ(made.GetID(), free);
  EXPECT_EQ(made.OwnerList, &list);
  EXPECT_EQ(VObject::FindByID(free), &made);
  // Both refused cases, a held ID and the null one, end in a fresh non-null ID rather than an
  // error.
  for (const TGUID& asked : {holder.GetID(), kNullGUID}) {
    const VObject fresh(nullptr, asked);
    EXPECT_NE(fresh.GetID(), asked);
    EXPECT_FALSE(fresh.GetID().IsNull());
    EXPECT_NE(fresh.GetID(), free);
    EXPECT_EQ(VObject::FindByID(fresh.GetID()), &fresh);
    EXPECT_EQ(VObject::FindByID(holder.GetID()), &holder);
  }
}

// Objects made in bulk under written identities, as a reader makes a model's: more than the
// registry handles at once, with an identity repeated, one held by a live object, and objects
// freed soon after being made. The first holder keeps each identity; the others get fresh ones.
TEST(Object, MadeInBulkUnderWrittenIdentitiesTheFirstHolderKeepsEach) {
  VObject holder;
  std::vector<TGUID> written(300);
  for (TGUID& id : written) id = NewGUID();
  // Index 10 repeats the ID of 3, 20 takes the holder's and 200 repeats 150, so these three must
  // end up with fresh IDs.
  const std::set<std::size_t> refused = {10, 20, 200};
  written[10] = written[3];
  written[20] = holder.GetID();
  written[200] = written[150];
  std::vector<std::unique_ptr<VObject>> made;
  for (const TGUID& id : written) made.push_back(std::make_unique<VObject>(nullptr, id));
  // None of these is a refused index or the first holder of a repeated ID, so once they are freed
  // nothing may be registered under their written IDs.
  const std::set<std::size_t> freed = {5, 63, 64, 250, 299};
  for (const std::size_t i : freed) made[i].reset();
  for (std::size_t i = 0; i < made.size(); ++i) {
    if (freed.contains(i)) {
      EXPECT_EQ(VObject::FindByID(written[i]), nullptr) << i;
      continue;
    }
    const TGUID& id = made[i]->GetID();
    EXPECT_EQ(id == written[i], !refused.contains(i)) << i;
    EXPECT_FALSE(id.IsNull()) << i;
    EXPECT_EQ(VObject::FindByID(id), made[i].get()) << i;
  }
  EXPECT_EQ(VObject::FindByID(holder.GetID()), &holder);
  // An ID given up by a freed object can be taken again.
  const VObject again(nullptr, written[63]);
  EXPECT_EQ(again.GetID(), written[63]);
  EXPECT_EQ(VObject::FindByID(written[63]), &again);
}

TEST(Object, SetIDRefusesTheNullGuid) {
  VObject object;
  const TGUID oldID = object.GetID();
  // Null is ignored without an error, unlike a held ID, which throws.
  object.SetID(kNullGUID);
  EXPECT_EQ(object.GetID(), oldID);
  EXPECT_EQ(VObject::FindByID(kNullGUID), nullptr);
}

TEST(Object, AssignCopiesTheDescriptionButNotTheIdentity) {
  // The source has an owner list, so the null OwnerList of the copy shows that the list is not
  // copied.
  VObjectList list(nullptr, false);
  VObject source(&list);
  source.Name = "Unit 1";
  source.PISCESID = "U1";
  source.PISCESSystem = "SYS";
  source.Tag = 7;
  VObject copy;
  const TGUID copyID = copy.GetID();
  copy.Assign(source);
  EXPECT_EQ(copy.Name, "Unit 1");
  EXPECT_EQ(copy.PISCESID, "U1");
  EXPECT_EQ(copy.PISCESSystem, "SYS");
  EXPECT_EQ(copy.Tag, 7);
  EXPECT_EQ(copy.GetID(), copyID);
  EXPECT_EQ(copy.OwnerList, nullptr);
}

TEST(Object, OwnerIsTheHolderOfItsList) {
  VObject property;
  // Declared after property, so the list and the unit it owns are destroyed before their holder.
  // GetOwner leads from the unit to this list and on to property.
  VObjectList units(&property, true);
  auto* unit = new VObject(&units);
  units.Add(unit);
  EXPECT_EQ(unit->GetOwner(), &property);
  EXPECT_EQ(property.GetOwner(), nullptr);
  EXPECT_EQ(units.IndexOf(unit), 0);  // the constructor alone does not add it twice
  EXPECT_EQ(units.GetCount(), 1);
}

}  // namespace
}  // namespace brantor
