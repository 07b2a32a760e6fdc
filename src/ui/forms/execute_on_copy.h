#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace brantor {

// Objects that copy themselves from another of their kind, as model objects do.
template <typename T>
concept Assignable = requires(T& target, const T& source) {
  target.Assign(source);
};

// A working copy of object: through its copy constructor, else a new one given object's Assign.
template <typename T>
std::unique_ptr<T> WorkingCopy(const T& object) {
  if constexpr (std::copy_constructible<T>) {
    return std::make_unique<T>(object);
  } else {
    auto copy = std::make_unique<T>();
    copy->Assign(object);
    return copy;
  }
}

// Runs a dialog on copy, a working copy of object, and gives it back to object only when the
// dialog answers true (OK); Cancel leaves object as it was. runDialog(T&) returns whether OK.
template <typename T, typename RunDialog>
bool ExecuteOnCopy(T& object, std::unique_ptr<T> copy, RunDialog&& runDialog) {
  if (!std::forward<RunDialog>(runDialog)(*copy)) return false;
  if constexpr (Assignable<T>) {
    object.Assign(*copy);
  } else {
    object = *copy;
  }
  return true;
}

// As above on the copy WorkingCopy makes; objects that need an owner pass their own copy.
template <typename T, typename RunDialog>
bool ExecuteOnCopy(T& object, RunDialog&& runDialog) {
  return ExecuteOnCopy(object, WorkingCopy(object), std::forward<RunDialog>(runDialog));
}

}  // namespace brantor
