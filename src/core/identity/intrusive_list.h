#pragma once

#include <cstddef>

namespace brantor {

// The links an item keeps for its place in one IntrusiveList.
template <class T>
struct IntrusiveLink {
  T* prev = nullptr;
  T* next = nullptr;
};

// A non-owning doubly-linked list threaded through a link member of its items: appending and
// removing are O(1), so freeing a large model does not rescan the list for every object.
template <class T, IntrusiveLink<T> T::*Link>
class IntrusiveList {
 public:
  IntrusiveList() = default;
  IntrusiveList(const IntrusiveList&) = delete;
  IntrusiveList& operator=(const IntrusiveList&) = delete;

  void PushBack(T& item) {
    (item.*Link).prev = last_;
    (item.*Link).next = nullptr;
    if (last_ != nullptr) {
      (last_->*Link).next = &item;
    } else {
      first_ = &item;
    }
    last_ = &item;
    ++count_;
  }

  void Remove(T& item) {
    IntrusiveLink<T>& link = item.*Link;
    (link.prev != nullptr ? (link.prev->*Link).next : first_) = link.next;
    (link.next != nullptr ? (link.next->*Link).prev : last_) = link.prev;
    link = {};
    --count_;
  }

  // Calls action(T&) on every item in order; the current item may be removed by the action.
  template <class Action>
  void ForEach(Action action) const {
    for (T* item = first_; item != nullptr;) {
      T* next = (item->*Link).next;
      action(*item);
      item = next;
    }
  }

  std::size_t Count() const { return count_; }

 private:
  T* first_ = nullptr;
  T* last_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace brantor
