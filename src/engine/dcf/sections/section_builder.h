#pragma once

#include <string>

#include "engine/dcf/row.h"

namespace brantor {

// A section of a DCF sheet that a builder fills: its caption, its currency, and the total row
// that carries the section's whole cash flow.
class VDCFSectionBuilder {
 public:
  VDCFSectionBuilder(std::string caption, std::string currencyCode);
  virtual ~VDCFSectionBuilder() = default;
  VDCFSectionBuilder(const VDCFSectionBuilder&) = delete;
  VDCFSectionBuilder& operator=(const VDCFSectionBuilder&) = delete;

  const std::string Caption;
  const std::string CurrencyCode;
  VRow TotalRow;  // captioned "Total " and the section's caption
};

}  // namespace brantor
