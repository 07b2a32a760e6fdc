#include "engine/dcf/cell_array.h"

#include <algorithm>

#include "core/runtime/error.h"

namespace brantor {

VCell* VCellArray::GetCell(int aCol) const {
  if (aCol < 0 || aCol >= GetCount()) RaiseError("ACol out of range in VCellArray.GetCells");
  return cells_[static_cast<std::size_t>(aCol)];
}

VCell& VCellArray::SetCell(int aCol, std::unique_ptr<VCell> cell) {
  if (aCol < 0) RaiseError("ACol out of range in VCellArray.GetCells");
  if (aCol >= GetCount()) SetCount(aCol + 1);
  const auto at = static_cast<std::size_t>(aCol);
  Free(at);
  cells_[at] = cell.release();
  owned_[at] = cells_[at] != nullptr;
  return *cells_[at];
}

void VCellArray::Show(int first, const VCellArray& source) {
  DropBlock();
  if (source.GetCount() > GetCount()) SetCount(source.GetCount());
  for (int i = std::max(first, 0); i < source.GetCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    Free(at);
    cells_[at] = source.cells_[at];
  }
}

void VCellArray::SetCount(int count) {
  const auto size = static_cast<std::size_t>(count);
  for (std::size_t at = size; at < cells_.size(); ++at) Free(at);
  cells_.resize(size, nullptr);
  owned_.resize(size, false);
}

void VCellArray::Clear() {
  SetCount(0);
  block_.reset();
}

void VCellArray::Free(std::size_t at) {
  if (owned_[at]) delete cells_[at];
  cells_[at] = nullptr;
  owned_[at] = false;
}

// Positions not set alone are the block's.
void VCellArray::DropBlock() {
  if (!block_) return;
  for (std::size_t at = 0; at < cells_.size(); ++at) {
    if (!owned_[at]) cells_[at] = nullptr;
  }
  block_.reset();
}

}  // namespace brantor
