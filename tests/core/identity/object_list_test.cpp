/*
 * Checks that an owning list frees the objects it removes or still holds while a non-owning one
 * frees nothing, and that inserting, searching, collecting names and sorting follow list order.
 * Each Item adds one to a counter supplied by its test when it is destroyed, so ownership can be
 * read off as a number. The fixture starts from an owning list of three heap items; the ObjectList
 * tests put stack items in non-owning lists, where a free by the list would destroy them twice.
 */
#include "core/identity/object_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/identity/object.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

class Item : public VObject {
 public:
  Item(std::string name, int tag, int* freed = nullptr) : freed_(freed) {
    Name = std::move(name);
    Tag = tag;
  }
  ~Item() override {
    if (freed_ != nullptr) ++*freed_;
  }

 private:
  // May be null for items nobody counts; otherwise the counter must outlive the item, whose
  // destructor writes to it.
  int* freed_;
};

std::vector<std::string> Names(const VObjectList& list) {
  std::vector<std::string> names;
  for (const VObject* item : list.Items()) names.push_back(item->Name);
  return names;
}

using Strings = std::vector<std::string>;

// An owning list of a, b, c that counts how many of its items were freed.
class OwningListTest : public ::testing::Test {
 protected:
  OwningListTest() {
    for (const char* name : {"a", "b", "c"}) list.Add(new Item(name, 0, &freed));
  }
  // Declared before the list so that it is destroyed after it: the items still in the list are
  // freed by its destructor and count here.
  int freed = 0;
  VObjectListOf<Item> list{nullptr, true};
};

TEST_F(OwningListTest, RemoveDeleteAndClearFree) {
  Item* b = list.GetItem(1);
  EXPECT_EQ(list.Remove(b), 1);
  EXPECT_EQ(freed, 1);
  Item stranger("x", 0);
  // An object the list does not hold gives -1 and must not be freed; this one lives on the stack.
  EXPECT_EQ(list.Remove(&stranger), -1);
  list.Delete(0);
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(Names(list), Strings{"c"});
  list.Clear();
  EXPECT_EQ(freed, 3);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(OwningListTest, ExtractAndMovesNeverFree) {
  Item* a = list.GetItem(0);
  const TGUID id = a->GetID();
  EXPECT_EQ(list.Extract(a), a);
  EXPECT_EQ(list.Extract(a), nullptr);
  VObjectListOf<Item> dest(nullptr, true);
  dest.Add(a);
  // With a gone the list is b, c, so c moves first and b follows, which gives a, c, b.
  list.MoveTo(list.GetItem(1), dest);
  list.MoveAllTo(dest);
  EXPECT_EQ(freed, 0);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(Names(dest), (Strings{"a", "c", "b"}));
  EXPECT_EQ(VObject::FindByID(id), a);
}

TEST_F(OwningListTest, MoveToIgnoresAnObjectFromElsewhere) {
  VObjectListOf<Item> dest(nullptr, false);
  Item stranger("x", 0);
  list.MoveTo(&stranger, dest);
  EXPECT_EQ(dest.GetCount(), 0);
  EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(OwningListTest, MoveAllToItselfChangesNothing) {
  list.MoveAllTo(list);
  EXPECT_EQ(Names(list), (Strings{"a", "b", "c"}));
}

TEST_F(OwningListTest, DestroyingTheListFreesItsObjects) {
  {
    VObjectList other(nullptr, true);
    other.Add(new Item("d", 0, &freed));
  }
  EXPECT_EQ(freed, 1);
}

TEST(ObjectList, NonOwningListFreesNothing) {
  int freed = 0;
  Item a("a", 0, &freed);
  Item b("b", 0, &freed);
  {
    VObjectList list(nullptr, false);
    list.Add(&a);
    list.Add(&b);
    list.Remove(&a);
    list.Delete(0);
    list.Add(&a);
    list.Clear();
    // b is still in the list when the scope ends, which covers the destructor too.
    list.Add(&b);
  }
  EXPECT_EQ(freed, 0);
}

TEST(ObjectList, InsertAndIndexOf) {
  Item a("a", 0), b("b", 0), c("c", 0);
  VObjectList list(nullptr, false);
  list.Insert(0, &b);
  list.Insert(0, &a);
  // Index 2 equals the count here and appends; with three items, 4 lies past that limit.
  list.Insert(2, &c);
  EXPECT_EQ(Names(list), (Strings{"a", "b", "c"}));
  EXPECT_EQ(list.IndexOf(&c), 2);
  EXPECT_THROW(list.Insert(4, &c), EVError);
  EXPECT_THROW(list.GetItem(3), EVError);
  EXPECT_THROW(list.Delete(-1), EVError);
}

TEST(ObjectList, FindByNameIsExactAndFindByTagTakesTheFirst) {
  Item shop("Shop", 3), office("Office", 5), annex("Annex", 5);
  VObjectListOf<Item> list(nullptr, false);
  for (Item* item : {&shop, &office, &annex}) list.Add(item);
  EXPECT_EQ(list.FindByName("Office"), &office);
  EXPECT_EQ(list.FindByName("office"), nullptr);
  EXPECT_EQ(list.FindByName("Offic"), nullptr);
  EXPECT_EQ(list.FindByTag(5), &office);
  EXPECT_EQ(list.FindByTag(0), nullptr);
}

TEST(ObjectList, GetNamesAppendsInListOrder) {
  Item a("a", 0), b("b", 0);
  VObjectList list(nullptr, false);
  list.Add(&a);
  list.Add(&b);
  TNamedObjects names{{"earlier", nullptr}};
  list.GetNames(names);
  EXPECT_EQ(names, (TNamedObjects{{"earlier", nullptr}, {"a", &a}, {"b", &b}}));
}

TEST(ObjectList, SortKeepsEqualItemsInOrder) {
  Item b1("b", 1), a("a", 2), b2("b", 3), c("c", 4), b3("b", 5);
  VObjectListOf<Item> list(nullptr, false);
  for (Item* item : {&b1, &a, &b2, &c, &b3}) list.Add(item);
  // Items with equal names keep the order they were added in: a has tag 2, the three b items 1, 3,
  // 5, and c has 4.
  list.Sort([](const Item& x, const Item& y) { return x.Name.compare(y.Name); });
  std::vector<int> tags;
  for (const Item* item : list.Items()) tags.push_back(item->Tag);
  EXPECT_EQ(tags, (std::vector<int>{2, 1, 3, 5, 4}));
}

}  // namespace
}  // namespace brantor
