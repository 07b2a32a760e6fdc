/*
 * Keeps a row's cells as tagged addresses, the tag telling which cells the array must delete
 * itself. Cells of the block, or shown from another array, carry no tag, so Free merely empties
 * their positions. A position is freed before it is overwritten, and positions pointing into a
 * block are emptied before the block goes.
 */
#include "engine/dcf/cell_array.h"

#include <algorithm>

#include "core/runtime/error.h"

namespace brantor {

VCellArray::VCellArray(VCellArray&& other) noexcept
    : cells_(std::move(other.cells_)), block_(std::move(other.block_)) {
  other.cells_.clear();
  // A variant moved from still holds its vector, so without this KeepBlockRoom would find a block
  // here and refuse room.
  other.block_ = std::monostate();
}

VCellArray& VCellArray::operator=(VCellArray&& other) noexcept {
  if (this == &other) return *this;
  // Entries are plain integers, so overwriting them without this would leak the cells set alone.
  Clear();
  cells_ = std::move(other.cells_);
  block_ = std::move(other.block_);
  other.cells_.clear();
  other.block_ = std::monostate();
  return *this;
}

VCell* VCellArray::GetCell(int aCol) const {
  if (aCol < 0 || aCol >= GetCount()) RaiseError("ACol out of range in VCellArray.GetCells");
  return CellOf(cells_[static_cast<std::size_t>(aCol)]);
}

VCell* VCellArray::GetOwnedCell(int aCol) const {
  if (aCol < 0 || aCol >= GetCount()) return nullptr;
  const Entry entry = cells_[static_cast<std::size_t>(aCol)];
  return (entry & kOwned) != 0 ? CellOf(entry) : nullptr;
}

VCell& VCellArray::SetCell(int aCol, std::unique_ptr<VCell> cell) {
  if (aCol < 0) RaiseError("ACol out of range in VCellArray.GetCells");
  if (aCol >= GetCount()) {
    // Cells are set alone mostly as a row's two captions: room for both at once.
    cells_.reserve(std::max<std::size_t>(static_cast<std::size_t>(aCol) + 1, 2));
    SetCount(aCol + 1);
  }
  const auto at = static_cast<std::size_t>(aCol);
  Free(at);
  VCell* set = cell.release();
  if (set != nullptr) cells_[at] = Shown(set) | kOwned;
  return *set;
}

void VCellArray::Show(int first, const VCellArray& source) {
  // Positions before first lose cells of the old block but keep those set alone.
  DropBlock();
  if (source.GetCount() > GetCount()) SetCount(source.GetCount());
  for (int i = std::max(first, 0); i < source.GetCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    Free(at);
    // CellOf strips the source's tag, so that two arrays never delete the same cell.
    cells_[at] = Shown(CellOf(source.cells_[at]));
  }
}

void VCellArray::SetCount(int count) {
  const auto size = static_cast<std::size_t>(count);
  // Runs only when shrinking: going from 5 to 3 frees positions 3 and 4.
  for (std::size_t at = size; at < cells_.size(); ++at) Free(at);
  cells_.resize(size, 0);
}

void VCellArray::Clear() {
  SetCount(0);
  block_ = std::monostate();
}

void VCellArray::Free(std::size_t at) {
  if ((cells_[at] & kOwned) != 0) delete CellOf(cells_[at]);
  cells_[at] = 0;
}

// Positions not set alone are the block's.
void VCellArray::DropBlock() {
  if (std::holds_alternative<std::monostate>(block_)) return;
  for (Entry& entry : cells_) {
    if ((entry & kOwned) == 0) entry = 0;
  }
  block_ = std::monostate();
}

}  // namespace brantor
