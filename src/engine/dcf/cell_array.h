#pragma once

#include <memory>
#include <vector>

#include "engine/dcf/cell.h"

namespace brantor {

// The cells of a row by position; a position may be empty. Owns its cells.
class VCellArray {
 public:
  int GetCount() const { return static_cast<int>(cells_.size()); }
  // The cell at aCol, nullptr for an empty position; raises EVError outside the array.
  VCell* GetCell(int aCol) const;
  // Grows the array to reach aCol when needed; a cell already there is freed.
  VCell& SetCell(int aCol, std::unique_ptr<VCell> cell);
  // New positions are empty; positions cut off are freed.
  void SetCount(int count) { cells_.resize(static_cast<std::size_t>(count)); }
  void Clear() { cells_.clear(); }

 private:
  std::vector<std::unique_ptr<VCell>> cells_;
};

}  // namespace brantor
