/*
 * Bounds-checked access to a group's sums: neither reading nor writing grows the row, so SetCount
 * has to size it first.
 */
#include "engine/dcf/group_row.h"

#include "core/runtime/error.h"
#include "core/runtime/list_index.h"

namespace brantor {

double VGroupRow::GetValue(int index) const {
  CheckListIndex(index, GetCount());
  return values_[static_cast<std::size_t>(index)];
}

void VGroupRow::SetValue(int index, double value) {
  if (index < 0 || index >= GetCount()) RaiseError("Index out of range for VGroupRow.SetValues");
  values_[static_cast<std::size_t>(index)] = value;
}

}  // namespace brantor
