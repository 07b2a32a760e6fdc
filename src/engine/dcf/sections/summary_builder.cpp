/*
 * Adds up section totals by name in one currency. AddSection finds or makes the row of a name;
 * names_ keeps pointers to the rows in alphabetical order for lookups, while owned_ holds the rows
 * themselves in the order made. AddToDCF moves the rows to the sheet but leaves names_ filled, so
 * lookups afterwards depend on the sheet keeping them alive.
 */
#include "engine/dcf/sections/summary_builder.h"

#include <algorithm>

#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"
#include "engine/dcf/dcf.h"

namespace brantor {

VDCFSummaryBuilder::VDCFSummaryBuilder(std::string caption, const VCurrencyConverter& converter,
                                       std::string currencyCode)
    : VDCFSectionBuilder(std::move(caption), std::move(currencyCode)), Converter(converter) {}

VMultiCurrencyRow* VDCFSummaryBuilder::Find(std::string_view name) const {
  const auto found =
      std::ranges::find_if(names_, [&](const Entry& entry) { return SameText(entry.Name, name); });
  return found == names_.end() ? nullptr : found->Row;
}

void VDCFSummaryBuilder::AddSection(const std::string& name, const VDCFSectionBuilder& section) {
  VMultiCurrencyRow* row = Find(name);
  // The first spelling of a name stays: a later "costs" adds to the row captioned "Costs".
  if (row == nullptr) {
    auto owned = std::make_unique<VMultiCurrencyRow>(CurrencyCode, Converter);
    owned->SetTextCell(0, name);
    // Switched on before the first total goes in, so the days of that section are counted too.
    if (countDays_) owned->CountDaysOfTotals();
    row = owned.get();
    owned_.push_back(std::move(owned));
    // Keeps names_ sorted: "Gross Rent" goes between "Costs" and "Head Rent". The insertion may
    // move entries, but the rows are allocated separately and their pointers stay valid.
    const auto at = std::ranges::upper_bound(
        names_, name, [](const auto& a, const auto& b) { return CompareText(a, b) < 0; },
        &Entry::Name);
    names_.insert(at, Entry{name, row});
  }
  row->AddTotalOf(section.TotalRow);
}

void VDCFSummaryBuilder::AddPaymentsTo(std::string_view name, VRow& row) const {
  if (const VMultiCurrencyRow* summaryRow = Find(name)) row.AddPayments(*summaryRow);
}

void VDCFSummaryBuilder::AddRowTo(std::string_view name, VRow& row) const {
  if (VMultiCurrencyRow* summaryRow = Find(name)) row.AddRow(*summaryRow);
}

int VDCFSummaryBuilder::PaymentCount(std::initializer_list<std::string_view> names) const {
  int count = 0;
  for (const std::string_view name : names) {
    // A name given twice is counted twice.
    if (const VMultiCurrencyRow* row = Find(name)) count += row->PaymentCount();
  }
  return count;
}

void VDCFSummaryBuilder::AddToDCF(VDCF& dcf) {
  dcf.AddBandRow(Caption, 0);
  for (std::unique_ptr<VMultiCurrencyRow>& row : owned_) dcf.AddRow(std::move(row));
  // The moved pointers are null, so they are dropped; a later call would hand over only rows made
  // since.
  owned_.clear();
}

const std::string& VDCFSummaryBuilder::GetName(int index) const {
  CheckListIndex(index, GetCount());
  return names_[static_cast<std::size_t>(index)].Name;
}

VMultiCurrencyRow& VDCFSummaryBuilder::GetRow(int index) const {
  CheckListIndex(index, GetCount());
  return *names_[static_cast<std::size_t>(index)].Row;
}

}  // namespace brantor
