#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "core/runtime/error.h"
#include "engine/dcf/cell.h"

namespace brantor {

// Allocates a block of cells and drops them without tearing each down: a block's cells only
// point at their row's style and payments, so a sheet is freed without visiting every cell.
template <typename C>
struct TCellBlockAllocator {
  using value_type = C;

  TCellBlockAllocator() = default;
  template <typename U>
  explicit TCellBlockAllocator(const TCellBlockAllocator<U>& /*other*/) {}

  C* allocate(std::size_t count) { return std::allocator<C>().allocate(count); }
  void deallocate(C* cells, std::size_t count) { std::allocator<C>().deallocate(cells, count); }
  template <typename U>
  void destroy(U* /*cell*/) {}
  bool operator==(const TCellBlockAllocator&) const = default;
};

// The cells a row lays out in one block.
template <typename C>
using VCellBlock = std::vector<C, TCellBlockAllocator<C>>;

// The cells of a row by position; a position may be empty. Owns its cells: each set alone, or a
// run of them put in one block, so that a sheet's many period cells take a few allocations.
class VCellArray {
 public:
  VCellArray() = default;
  VCellArray(const VCellArray&) = delete;
  VCellArray& operator=(const VCellArray&) = delete;
  // The cells and their room go with the array; the one moved from is left empty.
  VCellArray(VCellArray&& other) noexcept;
  VCellArray& operator=(VCellArray&& other) noexcept;
  ~VCellArray() { Clear(); }

  int GetCount() const { return static_cast<int>(cells_.size()); }
  // The cell at aCol, nullptr for an empty position; raises EVError outside the array.
  VCell* GetCell(int aCol) const;
  // The cell at aCol when it was set alone, and so is the array's; nullptr for any other
  // position, beyond the last too.
  VCell* GetOwnedCell(int aCol) const;
  // Grows the array to reach aCol when needed; a cell already there is freed.
  VCell& SetCell(int aCol, std::unique_ptr<VCell> cell);
  // The cells of block at the positions from first on, the array growing to hold them; the
  // block of an earlier call is freed, and so is any cell set alone at those positions. The
  // cells must only refer to what others hold.
  template <typename C>
  void SetBlock(int first, VCellBlock<C> block);
  // The positions from first to source's last show source's cells, which stay source's: they
  // must outlive this array's use of them. Like a block, they replace what was there.
  void Show(int first, const VCellArray& source);
  // New positions are empty; positions cut off are freed.
  void SetCount(int count);
  // Room for count positions, so that growing to them moves nothing.
  void Reserve(int count) { cells_.reserve(static_cast<std::size_t>(count)); }
  void Clear();
  // The block, empty, in the room it took, for a block to be made for this array: the positions
  // that showed it are emptied. A new one when the array holds no block of C.
  template <typename C>
  VCellBlock<C> TakeBlockRoom();
  // Takes room, an empty block another array let go, for the next block of C this array makes,
  // unless the array holds a block or shows cells already; true when it was taken.
  template <typename C>
  bool KeepBlockRoom(VCellBlock<C>& room);

 private:
  // A position holds a cell's address, its lowest bit set when the cell was set alone and so
  // is the array's to free: cells are aligned, so the bit is otherwise clear. A row takes no
  // second list for what it owns.
  using Entry = std::uintptr_t;
  static constexpr Entry kOwned = 1;

  static VCell* CellOf(Entry entry) { return reinterpret_cast<VCell*>(entry & ~kOwned); }
  static Entry Shown(const VCell* cell) { return reinterpret_cast<Entry>(cell); }
  void Free(std::size_t at);
  void DropBlock();

  std::vector<Entry> cells_;
  // Held in place rather than behind a pointer of its own: one allocation a row fewer.
  std::variant<std::monostate, VCellBlock<VPaymentCell>, VCellBlock<VValueCell>> block_;
};

template <typename C>
void VCellArray::SetBlock(int first, VCellBlock<C> block) {
  if (!std::all_of(block.begin(), block.end(), [](const C& cell) { return cell.RefersOnly(); })) {
    // The block itself would only free their memory.
    std::destroy(block.begin(), block.end());
    RaiseError("A block of cells can only hold cells that refer to their row's style and payments");
  }
  DropBlock();
  const int count = static_cast<int>(block.size());
  if (first + count > GetCount()) SetCount(first + count);
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(first + i);
    Free(at);
    cells_[at] = Shown(&block[static_cast<std::size_t>(i)]);
  }
  // Moving a vector keeps its elements where they are.
  block_ = std::move(block);
}

template <typename C>
VCellBlock<C> VCellArray::TakeBlockRoom() {
  VCellBlock<C> room;
  if (auto* block = std::get_if<VCellBlock<C>>(&block_)) room = std::move(*block);
  DropBlock();
  room.clear();
  return room;
}

template <typename C>
bool VCellArray::KeepBlockRoom(VCellBlock<C>& room) {
  if (!std::holds_alternative<std::monostate>(block_)) return false;
  // Dropping the room would empty the positions showing another array's cells.
  if (std::any_of(cells_.begin(), cells_.end(),
                  [](Entry entry) { return entry != 0 && (entry & kOwned) == 0; })) {
    return false;
  }
  room.clear();
  block_ = std::move(room);
  return true;
}

}  // namespace brantor
