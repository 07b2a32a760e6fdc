/*
 * Keeps a section's item rows from their creation until the sheet takes them. NewItemRow lists a
 * row in ItemRows and holds it in owned_; derived builders reach it through FindItemRow while the
 * units are processed; AddItemSection then moves the rows into the sheet and registers them with
 * the grouped view. ItemRows refers to the same objects throughout, so it still works after the
 * move.
 */
#include "engine/dcf/sections/gross_rent_sub_builder.h"

#include "core/runtime/text_compare.h"
#include "engine/dcf/dcf.h"

namespace brantor {

std::string ItemFieldText(const std::string& text, const std::string& fallback) {
  // " Retail " gives "Retail" and a text of blanks gives the fallback.
  const std::string_view trimmed = TrimText(text);
  return trimmed.empty() ? fallback : std::string(trimmed);
}

VDCFGrossRentSubBuilder::VDCFGrossRentSubBuilder(std::string caption, std::string currencyCode,
                                                 VDCF& dcf)
    : VDCFSectionBuilder(std::move(caption), std::move(currencyCode)), DCF(dcf) {}

VGrossRentItemRow* VDCFGrossRentSubBuilder::FindItemRow(const VObject& source) const {
  for (int i = 0; i < ItemRows.GetCount(); ++i) {
    VGrossRentItemRow& itemRow = ItemRows.GetItem(i);
    // Sources are matched by address, so two costs of the same name keep separate rows.
    if (itemRow.Source == &source) return &itemRow;
  }
  return nullptr;
}

VGrossRentItemRow& VDCFGrossRentSubBuilder::NewItemRow(VObject& source,
                                                       const std::string& group,
                                                       const std::string& property,
                                                       std::int32_t level) {
  auto itemRow = std::make_unique<VGrossRentItemRow>(&source);
  itemRow->CurrencyCode = CurrencyCode;
  itemRow->Level = level;
  itemRow->SetField("Group", ItemFieldText(group, "Ungrouped"));
  itemRow->SetField("Section", Caption);
  itemRow->SetField("Property", ItemFieldText(property, "(none)"));
  VGrossRentItemRow& result = *itemRow;
  ItemRows.Add(result);
  owned_.push_back(std::move(itemRow));
  return result;
}

void VDCFGrossRentSubBuilder::AddItemSection() {
  if (!owned_.empty()) {
    // The band takes the first row's level, which has to be read before the loop moves that row
    // away.
    DCF.AddBandRow(Caption, owned_.front()->Level);
    for (std::unique_ptr<VGrossRentItemRow>& itemRow : owned_) DCF.AddRow(std::move(itemRow));
    owned_.clear();
  }
  DCF.TreeData.AddGroupValue("Section", Caption);
  // The grouped view takes each field the row carries as a value of its group.
  for (int i = 0; i < ItemRows.GetCount(); ++i) DCF.TreeData.AddItemRow(ItemRows.GetItem(i));
}

}  // namespace brantor
