/*
 * Keeps object pointers in order in one vector and frees them only when the list owns them.
 * Delete, Clear and the destructor pass each pointer to Free, which checks ownsObjects_, while
 * Extract and the moves hand it on alive. Paths that take items out step removalCount_, by which a
 * holder of pointers learns that some may be gone. Searches are linear and give the first match.
 */
#include "core/identity/object_list.h"

#include <algorithm>

#include "core/identity/object.h"
#include "core/runtime/list_index.h"

namespace brantor {

VObjectList::VObjectList(VObject* owner, bool ownsObjects)
    : owner_(owner), ownsObjects_(ownsObjects) {}

VObjectList::~VObjectList() {
  Clear();
}

void VObjectList::Free(VObject* obj) const {
  if (ownsObjects_) delete obj;
}

int VObjectList::Add(VObject* obj) {
  items_.push_back(obj);
  return GetCount() - 1;
}

void VObjectList::Insert(int index, VObject* obj) {
  // The limit is one above the count because an index equal to the count appends.
  CheckListIndex(index, GetCount() + 1);
  items_.insert(items_.begin() + index, obj);
}

int VObjectList::IndexOf(const VObject* obj) const {
  const auto item = std::ranges::find(items_, obj);
  return item != items_.end() ? static_cast<int>(item - items_.begin()) : -1;
}

int VObjectList::Remove(VObject* obj) {
  const int index = IndexOf(obj);
  if (index >= 0) Delete(index);
  return index;
}

void VObjectList::Delete(int index) {
  CheckListIndex(index, GetCount());
  VObject* obj = items_[index];
  // Out of the list before it is freed, so its destructor never sees itself listed.
  items_.erase(items_.begin() + index);
  ++removalCount_;
  Free(obj);
}

VObject* VObjectList::Extract(VObject* obj) {
  const int index = IndexOf(obj);
  if (index < 0) return nullptr;
  items_.erase(items_.begin() + index);
  ++removalCount_;
  return obj;
}

void VObjectList::Clear() {
  // Each object leaves the vector before it is freed, last one first, and the vector is looked at
  // afresh on every turn, so no iterator is held across a destructor.
  while (!items_.empty()) {
    VObject* obj = items_.back();
    items_.pop_back();
    ++removalCount_;
    Free(obj);
  }
}

void VObjectList::MoveTo(VObject* obj, VObjectList& dest) {
  // With dest this same list, obj goes to the end and a removal is still counted.
  if (Extract(obj) != nullptr) dest.Add(obj);
}

void VObjectList::MoveAllTo(VObjectList& dest) {
  // Moving into itself would never empty the list.
  if (&dest == this || items_.empty()) return;
  dest.items_.insert(dest.items_.end(), items_.begin(), items_.end());
  items_.clear();
  // One step covers the whole batch: after five items move, the count is up by one, enough to
  // differ from what a holder last saw.
  ++removalCount_;
}

void VObjectList::TransferTo(VObject* obj, VObjectList& dest) {
  // An object not found here keeps its OwnerList.
  if (Extract(obj) == nullptr) return;
  dest.Add(obj);
  obj->OwnerList = &dest;
}

VObject* VObjectList::FindByName(std::string_view name) const {
  const auto item =
      std::ranges::find_if(items_, [name](const VObject* o) { return o->Name == name; });
  return item != items_.end() ? *item : nullptr;
}

VObject* VObjectList::FindByTag(std::int32_t tag) const {
  const auto item = std::ranges::find(items_, tag, &VObject::Tag);
  return item != items_.end() ? *item : nullptr;
}

void VObjectList::GetNames(TNamedObjects& names) const {
  for (VObject* obj : items_) names.emplace_back(obj->Name, obj);
}

VObject* VObjectList::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return items_[index];
}

void VObjectList::Sort(const TCompare& compare) {
  // Positions change but removalCount_ does not, since no item leaves.
  std::ranges::stable_sort(
      items_, [&compare](const VObject* a, const VObject* b) { return compare(*a, *b) < 0; });
}

}  // namespace brantor
