#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/dcf/row.h"
#include "engine/dcf/row_list.h"

namespace brantor {

class VObject;

// The rows of one unit, tenure or cost gathered for the grouped DCF view, with the texts of the
// item fields ("Group", "Section", "Property") by which that view groups.
class VGrossRentItemRow : public VRow {
 public:
  // The source is not owned: the item the DCF dialog edits from the row. One empty field per
  // item column.
  explicit VGrossRentItemRow(VObject* source);

  // The row again as made for source, its fields empty, showing nothing, with no cells,
  // payments or sub-rows, in the room they took. Its style stays: a sheet's rows for its units
  // differ only in their currency, which their builder sets.
  void Renew(VObject* source);

  // A name that is not an item column is a programming error (std::logic_error).
  const std::string& GetField(std::string_view name) const;
  void SetField(std::string_view name, std::string text);
  // True when the field, without the blanks around it, is empty or equals value ignoring case.
  // Raises EVError for a name that is not an item column.
  bool MatchesField(std::string_view name, std::string_view value) const;

  // The row shows the period cells of row, a row of the same sheet laid out before it, in
  // place of a copy of its payments: a unit's row in the grouped view is the unit's row of the
  // sheet. row is not owned and outlives this row's cells.
  void ShowCellsOf(const VRow& row) { shown_ = &row; }
  void Layout(const VDCFColumns& columns, int firstIndex) override;

  VCustomRowList SubRows{false};
  VObject* Source;
  std::vector<std::string> Fields;

 private:
  std::size_t FieldIndex(std::string_view name) const;

  const VRow* shown_ = nullptr;
};

using VGrossRentItemRowList = VRowListOf<VGrossRentItemRow>;

}  // namespace brantor
