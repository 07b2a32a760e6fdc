/*
 * Keeps the list of item fields open to grouping, looked up by name or by position, and builds the
 * one shared instance on first use. Callers get that instance as const, so its columns stay fixed.
 */
#include "engine/dcf/dcf_item_controller.h"

#include "core/runtime/list_index.h"
#include "engine/dcf/find_by_name.h"

namespace brantor {

const VItemColumn& VDCFItemController::AddColumn(std::string name) {
  // Taken before the column is appended, so it equals the new column's position: 0 for the first,
  // 1 for the second.
  const int index = GetCount();
  return *columns_.emplace_back(std::make_unique<VItemColumn>(VItemColumn{std::move(name), index}));
}

const VItemColumn* VDCFItemController::FindColumn(std::string_view name) const {
  return FindByName(columns_, name);
}

const VItemColumn& VDCFItemController::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return *columns_[static_cast<std::size_t>(index)];
}

const VDCFItemController& DCFItemController() {
  // A local static is initialised once, even when threads race to the first call. The controller
  // cannot be copied or moved, so the lambda hands it over by pointer.
  static const std::unique_ptr<const VDCFItemController> controller = [] {
    auto columns = std::make_unique<VDCFItemController>();
    columns->AddColumn("Group");
    columns->AddColumn("Section");
    columns->AddColumn("Property");
    return columns;
  }();
  return *controller;
}

}  // namespace brantor
