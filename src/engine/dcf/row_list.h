#pragma once

#include <memory>
#include <vector>

#include "core/runtime/error.h"
#include "core/runtime/list_index.h"

namespace brantor {

class VCustomRow;
class VRow;

// A list of DCF rows that either owns them or only refers to rows owned elsewhere, as chosen
// at creation.
template <typename T>
class VRowListOf {
 public:
  explicit VRowListOf(bool ownsRows) : ownsRows_(ownsRows) {}
  VRowListOf(const VRowListOf&) = delete;
  VRowListOf& operator=(const VRowListOf&) = delete;

  bool OwnsRows() const { return ownsRows_; }

  // An owning list takes the row over.
  template <typename R>
  R& Add(std::unique_ptr<R> row) {
    Require(ownsRows_, "A row list that does not own its rows cannot take one over");
    R& added = *row;
    rows_.emplace_back(nullptr, RowDeleter{true}).reset(row.release());
    return added;
  }
  // A list that does not own its rows refers to this one.
  void Add(T& row) {
    Require(!ownsRows_, "An owning row list cannot refer to a row owned elsewhere");
    rows_.emplace_back(&row, RowDeleter{false});
  }
  // Frees the rows of an owning list.
  void Clear() { rows_.clear(); }
  // The same, visit(row) seeing each row just before it goes: one walk over a large sheet
  // instead of a walk to look at the rows and another to free them.
  template <typename Visit>
  void Clear(const Visit& visit) {
    for (auto& row : rows_) {
      visit(*row);
      row.reset();
    }
    rows_.clear();
  }
  // Hands an owning list's rows over in order, leaving the list empty.
  std::vector<std::unique_ptr<T>> TakeRows() {
    Require(ownsRows_, "A row list that does not own its rows cannot hand them over");
    std::vector<std::unique_ptr<T>> taken;
    taken.reserve(rows_.size());
    for (auto& row : rows_) taken.emplace_back(row.release());
    rows_.clear();
    return taken;
  }

  int GetCount() const { return static_cast<int>(rows_.size()); }
  T& GetItem(int index) const {
    CheckListIndex(index, GetCount());
    return *rows_[static_cast<std::size_t>(index)];
  }

 private:
  struct RowDeleter {
    bool owns;
    void operator()(T* row) const {
      if (owns) delete row;
    }
  };

  std::vector<std::unique_ptr<T, RowDeleter>> rows_;
  bool ownsRows_;
};

using VCustomRowList = VRowListOf<VCustomRow>;
using VRowList = VRowListOf<VRow>;

}  // namespace brantor
