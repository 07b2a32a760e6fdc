#include "engine/dcf/gross_rent_item_row.h"

#include <stdexcept>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "engine/dcf/dcf_item_controller.h"

namespace brantor {

VGrossRentItemRow::VGrossRentItemRow(VObject* source)
    : Source(source), Fields(static_cast<std::size_t>(DCFItemController().GetCount())) {}

void VGrossRentItemRow::Renew(VObject* source) {
  Clear();
  Source = source;
  for (std::string& field : Fields) field.clear();
  SubRows.Clear();
  shown_ = nullptr;
}

const std::string& VGrossRentItemRow::GetField(std::string_view name) const {
  return Fields[FieldIndex(name)];
}

void VGrossRentItemRow::SetField(std::string_view name, std::string text) {
  Fields[FieldIndex(name)] = std::move(text);
}

bool VGrossRentItemRow::MatchesField(std::string_view name, std::string_view value) const {
  const VItemColumn* column = DCFItemController().FindColumn(name);
  if (column == nullptr) {
    RaiseError("Unknown column name " + std::string(name) + " in MatchesField");
  }
  // Trimmed as the grouped view registers it, so a padded field still finds its own value.
  const std::string_view text = TrimText(Fields.at(static_cast<std::size_t>(column->Index)));
  return text.empty() || SameText(text, value);
}

void VGrossRentItemRow::Layout(const VDCFColumns& columns, int firstIndex) {
  if (shown_ == nullptr) {
    VRow::Layout(columns, firstIndex);
    return;
  }
  Cells.Show(firstIndex, shown_->Cells);
}

// Callers name the item columns in code, so a miss is a slip of the program, not of the user.
std::size_t VGrossRentItemRow::FieldIndex(std::string_view name) const {
  const VItemColumn* column = DCFItemController().FindColumn(name);
  if (column == nullptr || column->Index >= static_cast<int>(Fields.size())) {
    throw std::logic_error("vipDCFGrossRent: no item field " + std::string(name));
  }
  return static_cast<std::size_t>(column->Index);
}

}  // namespace brantor
