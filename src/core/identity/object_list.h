#pragma once

#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brantor {

class VObject;

// Names with their objects attached, as a list box or combo box is filled.
using TNamedObjects = std::vector<std::pair<std::string, VObject*>>;

// An ordered collection of model objects that knows the model object holding it. An owning
// list frees objects on Remove, Delete, Clear and destruction; Extract and the moves never free.
class VObjectList {
 public:
  using TCompare = std::function<int(const VObject&, const VObject&)>;

  VObjectList(VObject* owner, bool ownsObjects);
  virtual ~VObjectList();

  VObjectList(const VObjectList&) = delete;
  VObjectList& operator=(const VObjectList&) = delete;

  VObject* GetOwner() const { return owner_; }
  bool OwnsObjects() const { return ownsObjects_; }

  // An owning list takes over obj.
  int Add(VObject* obj);
  void Insert(int index, VObject* obj);
  int IndexOf(const VObject* obj) const;
  // The former index, or -1 when obj is not in the list.
  int Remove(VObject* obj);
  void Delete(int index);
  // obj, now owned by the caller, or nullptr when it is not in the list.
  VObject* Extract(VObject* obj);
  void Clear();
  // Appends obj to dest when it is in this list; OwnerList is left to the caller.
  void MoveTo(VObject* obj, VObjectList& dest);
  void MoveAllTo(VObjectList& dest);
  // As MoveTo, and obj then belongs to dest, so that it never refers back to this list once
  // moved (this list may be freed first).
  void TransferTo(VObject* obj, VObjectList& dest);

  // Case-sensitive.
  VObject* FindByName(std::string_view name) const;
  VObject* FindByTag(std::int32_t tag) const;
  // Appends; names already in the list are kept.
  void GetNames(TNamedObjects& names) const;

  int GetCount() const { return static_cast<int>(items_.size()); }
  // Room for count items in all, so that adding them moves none.
  void Reserve(int count) { items_.reserve(static_cast<std::size_t>(count)); }
  VObject* GetItem(int index) const;
  std::span<VObject* const> Items() const { return items_; }
  // Counts every removal of an item, however it left; holders of pointers to the items compare
  // it with the count they last saw to learn that some may be gone.
  std::uint64_t GetRemovalCount() const { return removalCount_; }
  // Equal items keep their order.
  void Sort(const TCompare& compare);

 private:
  void Free(VObject* obj) const;

  VObject* owner_;
  bool ownsObjects_;
  std::vector<VObject*> items_;
  std::uint64_t removalCount_ = 0;
};

// A VObjectList whose items are all T, read back without casts by the caller.
template <class T>
class VObjectListOf : public VObjectList {
 public:
  using VObjectList::VObjectList;

  int Add(T* obj) { return VObjectList::Add(obj); }
  void Insert(int index, T* obj) { VObjectList::Insert(index, obj); }
  T* Extract(T* obj) { return Cast(VObjectList::Extract(obj)); }
  void MoveTo(T* obj, VObjectListOf<T>& dest) { VObjectList::MoveTo(obj, dest); }
  void MoveAllTo(VObjectListOf<T>& dest) { VObjectList::MoveAllTo(dest); }
  void TransferTo(T* obj, VObjectListOf<T>& dest) { VObjectList::TransferTo(obj, dest); }
  T* FindByName(std::string_view name) const { return Cast(VObjectList::FindByName(name)); }
  T* FindByTag(std::int32_t tag) const { return Cast(VObjectList::FindByTag(tag)); }
  T* GetItem(int index) const { return Cast(VObjectList::GetItem(index)); }
  // The items as T*, for range-for.
  auto Items() const { return VObjectList::Items() | std::views::transform(&Cast); }
  void Sort(const std::function<int(const T&, const T&)>& compare) {
    VObjectList::Sort([&compare](const VObject& a, const VObject& b) {
      return compare(static_cast<const T&>(a), static_cast<const T&>(b));
    });
  }

 private:
  static T* Cast(VObject* obj) { return static_cast<T*>(obj); }
};

}  // namespace brantor
