#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// An item field by which the grouped DCF view can group: its name and the position of its text
// in an item row's fields.
struct VItemColumn {
  std::string Name;
  int Index = 0;
};

// The item fields every gross-rent item row carries.
class VDCFItemController {
 public:
  VDCFItemController() = default;
  VDCFItemController(const VDCFItemController&) = delete;
  VDCFItemController& operator=(const VDCFItemController&) = delete;

  // A column whose Index is its position.
  const VItemColumn& AddColumn(std::string name);
  // The first column with that name ignoring case, or nullptr.
  const VItemColumn* FindColumn(std::string_view name) const;
  int GetCount() const { return static_cast<int>(columns_.size()); }
  const VItemColumn& GetItem(int index) const;

 private:
  std::vector<std::unique_ptr<VItemColumn>> columns_;
};

// The program's one controller, holding "Group", "Section" and "Property" in that order.
const VDCFItemController& DCFItemController();

}  // namespace brantor
