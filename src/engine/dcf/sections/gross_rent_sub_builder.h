#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "engine/dcf/gross_rent_item_row.h"
#include "engine/dcf/sections/section_builder.h"

namespace brantor {

class VDCF;
class VGrossRentRow;
class VObject;

// A section whose rows hang under each unit's gross-rent row (head rent, costs) and are gathered,
// one item row per tenure or cost, into an item section after the units.
class VDCFGrossRentSubBuilder : public VDCFSectionBuilder {
 public:
  VDCFGrossRentSubBuilder(std::string caption, std::string currencyCode, VDCF& dcf);

  // Adds this section's rows for the unit of grossRentRow, whose payments are still unscaled by
  // the equity share.
  virtual void AddRows(VGrossRentRow& grossRentRow, TDateTime startDate, TDateTime endDate) = 0;

  // The item row of source; nullptr when there is none.
  VGrossRentItemRow* FindItemRow(const VObject& source) const;
  // Hands the item rows to the sheet under a band of the section's caption, when there are
  // any, and registers them with the grouped view. A row without a group is "Ungrouped" and one
  // without a property "(none)", so that no grouping counts it under every value.
  void AddItemSection();

  VGrossRentItemRowList ItemRows{false};

 protected:
  // A new item row of source in the section's currency, its fields and captions set before it
  // goes anywhere.
  VGrossRentItemRow& NewItemRow(VObject& source, const std::string& group,
                                const std::string& property, std::int32_t level);

  VDCF& DCF;

 private:
  // The item rows until the sheet takes them.
  std::vector<std::unique_ptr<VGrossRentItemRow>> owned_;
};

// The text a grouping field of an item row shows: without the blanks around it, fallback when
// that leaves nothing.
std::string ItemFieldText(const std::string& text, const std::string& fallback);

}  // namespace brantor
