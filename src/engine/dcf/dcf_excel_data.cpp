/*
 * Keeps named entries that point at DCF rows, each with a number format worked out when the row is
 * added. Later changes to a row's ExcelFormat or CurrencyCode do not reach its entry, and the
 * entries must be cleared before their rows are freed.
 */
#include "engine/dcf/dcf_excel_data.h"

#include "core/options/currency_format.h"
#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"
#include "engine/dcf/find_by_name.h"

namespace brantor {

namespace {

std::string SpreadsheetNumberFormat(const VCustomRow& row) {
  // The percent test comes first so that a format such as "0.00%" never gets a currency pattern.
  if (ContainsText(row.ExcelFormat, "%")) return row.ExcelFormat;
  if (row.ExcelFormat.empty()) return "";
  return GetCurrencyExcelFormat(row.CurrencyCode, row.ExcelFormat);
}

}  // namespace

const VDCFExcelRow& VDCFExcelData::Add(std::string name, const VCustomRow& row) {
  // Each entry has its own allocation, so the returned reference stays valid while rows_ grows,
  // until Clear.
  return *rows_.emplace_back(std::make_unique<VDCFExcelRow>(
      VDCFExcelRow{std::move(name), &row, SpreadsheetNumberFormat(row)}));
}

const VDCFExcelRow* VDCFExcelData::FindByName(std::string_view name) const {
  return brantor::FindByName(rows_, name);
}

const VDCFExcelRow& VDCFExcelData::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return *rows_[static_cast<std::size_t>(index)];
}

}  // namespace brantor
