/*
 * Readies a section's total row, using the members because the parameters have already been moved
 * from.
 */
#include "engine/dcf/sections/section_builder.h"

namespace brantor {

VDCFSectionBuilder::VDCFSectionBuilder(std::string caption, std::string currencyCode)
    : Caption(std::move(caption)), CurrencyCode(std::move(currencyCode)) {
  TotalRow.CurrencyCode = CurrencyCode;
  TotalRow.SetTextCell(0, "Total " + Caption);
}

}  // namespace brantor
