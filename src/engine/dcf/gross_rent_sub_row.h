#pragma once

#include <string>

#include "engine/dcf/gross_rent_row.h"

namespace brantor {

// A row hanging below a unit's gross-rent row (head rent, costs). Its texts are the parent's
// captions; its own cells hold its own captions.
class VGrossRentSubRow : public VRow {
 public:
  // The parent is not owned.
  explicit VGrossRentSubRow(const VGrossRentRow& parent) : Parent(parent) {}

  std::string GetText(int index) const override { return Parent.GetCellText(index); }

  const VGrossRentRow& Parent;
};

}  // namespace brantor
