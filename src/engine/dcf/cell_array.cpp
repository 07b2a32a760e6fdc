#include "engine/dcf/cell_array.h"

#include "core/runtime/error.h"

namespace brantor {

VCell* VCellArray::GetCell(int aCol) const {
  if (aCol < 0 || aCol >= GetCount()) RaiseError("ACol out of range in VCellArray.GetCells");
  return cells_[static_cast<std::size_t>(aCol)].get();
}

VCell& VCellArray::SetCell(int aCol, std::unique_ptr<VCell> cell) {
  if (aCol < 0) RaiseError("ACol out of range in VCellArray.GetCells");
  if (aCol >= GetCount()) SetCount(aCol + 1);
  auto& slot = cells_[static_cast<std::size_t>(aCol)];
  slot = std::move(cell);
  return *slot;
}

}  // namespace brantor
