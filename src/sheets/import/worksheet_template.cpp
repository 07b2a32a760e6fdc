/*
 * Finds the values of a worksheet row by field key in two steps: a key leads to a heading, and a
 * heading to a column. AddColumn and its callers fill the first map, ReadHeaders fills the second
 * from the sheet, and GetValue joins the two as rows are read. The built-in layouts fill both at
 * once, while LoadFromReader fills only the key map, so ReadHeaders has to run as well before its
 * rows yield values by key. An unmapped key, an absent heading and a row that is too short read as
 * empty text rather than failing.
 */
#include "sheets/import/worksheet_template.h"

#include <algorithm>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "core/settings/category_list.h"
#include "sheets/import/excel_auto.h"
#include "sheets/import/import_template_file.h"
#include "sheets/model/worksheet.h"

namespace brantor {

namespace {

// Fills headers_ where a column has no heading. It is never entered in headerColumns_, so no
// lookup lands on such a column.
constexpr const char* kBlankHeader = " ";
// The two characters a heading of several rows is joined with, as template files write it.
constexpr std::string_view kHeaderJoin = "\\n";

const std::vector<std::pair<std::string, std::string>> kPropertyDefaults = {
    {"PropertyRef", "Ref"},
    {"PropertyName", "Name"},
    {"PropertyAddress", "Address"},
    {"PropertyTown", "Town"},
    {"PropertyCounty", "County"},
    {"PropertyPostcode", "Postcode"},
    {"PropertyCurrencyCode", "CurrencyCode"},
    {"PropertyValuationDate", "ValuationDate"}};

// PropertyRef has no entry here, so on this layout TExcelImport::ImportRow gets nothing for that
// key and looks for a column headed PropertyRef instead.
const std::vector<std::pair<std::string, std::string>> kUnitDefaults = {
    {"UnitRef", "Ref"},
    {"UnitName", "Name"},
    {"UnitTenant", "Tenant"},
    {"UnitLeaseStartDate", "LeaseStartDate"},
    {"UnitLeaseExpiryDate", "LeaseExpiryDate"},
    {"UnitCurrentRent", "CurrentRent"},
    {"UnitERV", "ERV"},
    {"UnitBreakDate", "BreakDate"},
    {"UnitBreakOption", "BreakOption"},
    {"UnitNextReviewDate", "NextReviewDate"},
    {"UnitTotalArea", "TotalArea"},
    {"UnitCapRate1", "CapRate1"},
    {"UnitCapRate2", "CapRate2"},
    {"UnitExcessCapRate", "ExcessCapRate"},
    {"UnitGrowthRate", "GrowthRate"},
    {"UnitRentFreePeriod", "RentFreePeriod"},
    {"UnitInitialVoidPeriod", "InitialVoidPeriod"},
    {"UnitFinalVoidPeriod", "FinalVoidPeriod"},
    {"UnitReletRentFreePeriod", "ReletRentFreePeriod"},
    {"UnitZoneARate", "ZoneARate"},
    {"UnitAreaITZA", "AreaITZA"}};

}  // namespace

TExcelWorksheetTemplate::TExcelWorksheetTemplate(std::string name) : name_(std::move(name)) {
  headers_.fill(kBlankHeader);
}

void TExcelWorksheetTemplate::AddColumn(const std::string& key, const std::string& header) {
  // The stored position is the size before the push and stays good because entries are only
  // appended. A repeated key raises before columns_ grows, which keeps list and index in step.
  if (!columnIndex_.emplace(key, columns_.size()).second) RaiseError("ID already there!");
  columns_.emplace_back(key, header);
}

void TExcelWorksheetTemplate::AddColumns(
    const std::vector<std::pair<std::string, std::string>>& columns, const std::string& prefix) {
  for (const auto& [name, header] : columns) AddColumn(prefix + name, header);
}

std::string TExcelWorksheetTemplate::GetHeaderOfKey(const std::string& key) const {
  const auto found = columnIndex_.find(key);
  return found == columnIndex_.end() ? "" : columns_[found->second].second;
}

std::string TExcelWorksheetTemplate::GetValue(const std::string& key,
                                              const std::vector<std::string>& values) const {
  // A key mapped to nothing but blanks counts as unmapped.
  const std::string header(TrimText(GetHeaderOfKey(key)));
  return header.empty() ? "" : GetValueByHeader(header, values);
}

std::string TExcelWorksheetTemplate::GetValueByHeader(
    std::string_view header, const std::vector<std::string>& values) const {
  const auto found = headerColumns_.find(LowerCaseText(header));
  if (found == headerColumns_.end()) return "";
  const auto index = static_cast<std::size_t>(found->second);
  // The stored index counts from 0, as the row's values do: column C is values[2].
  return index < values.size() ? values[index] : "";
}

std::vector<std::string> TExcelWorksheetTemplate::GetValuesOfKeys(
    std::string_view prefix, const std::vector<std::string>& values) const {
  std::vector<std::string> found;
  for (const auto& [key, header] : columns_) {
    if (key.starts_with(prefix)) found.push_back(GetValue(key, values));
  }
  return found;
}

bool TExcelWorksheetTemplate::IsIgnoredRow(const std::vector<std::string>& values) const {
  return std::any_of(IgnoreTexts.begin(), IgnoreTexts.end(), [&](const std::string& text) {
    return std::any_of(values.begin(), values.end(),
                       [&](const std::string& value) { return SameText(value, text); });
  });
}

bool TExcelWorksheetTemplate::KeyChanged(const std::vector<std::string>& values,
                                         std::string& lastKey) const {
  // A blank key after "A1" is a change and empties lastKey; a second blank one is not. Where only
  // the case differs, lastKey keeps its earlier spelling.
  std::string key = GetValue(KeyField, values);
  // Keys compare as the detail sheets find their property: ignoring case.
  if (SameText(key, lastKey)) return false;
  lastKey = std::move(key);
  return true;
}

void TExcelWorksheetTemplate::ReadCategories(VCategoryList& categories,
                                             const std::vector<std::string>& values) const {
  for (std::size_t i = 0; i < headers_.size() && i < values.size(); ++i) {
    const std::string_view header = headers_[i];
    // The length is tested first, so front() is never called on an empty heading; columns without
    // a heading drop out here too.
    if (header.size() <= 3 || header.front() != '#') continue;
    const std::string_view heading = header.substr(1);
    // For "#Category(Region)" the heading is "Category(Region)", open is 8 and close is 15, so the
    // group is the 6 characters from position 9. A blank value is passed on like any other.
    const std::size_t open = heading.find('(');
    const std::size_t close = heading.find(')');
    // A heading without a group closed after its opening names no category.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      continue;
    }
    if (!SameText(heading.substr(0, open), "Category")) continue;
    categories.SetValue(heading.substr(open + 1, close - open - 1), values[i]);
  }
}

void TExcelWorksheetTemplate::ReadHeaders(const TExcelAuto& workbook, const Worksheet& sheet,
                                          int firstRow, int rowCount) {
  // Clearing first lets a template be read again without headings left over from the earlier read.
  headers_.fill(kBlankHeader);
  headerColumns_.clear();
  columnCount_ = 0;
  bool seen = false;
  // Rows past the sheet's last are empty, however many headings rows a template names.
  const long long lastRow =
      std::min<long long>(static_cast<long long>(firstRow) + rowCount - 1, sheet.LastRow());
  // Blank columns before the first heading are passed over, yet they still count in the positions.
  // With headings in B to D only, the loop stops at E: the indexes are 1 to 3 and the column count
  // is 5.
  for (int col = 1; col <= kHeaderColumns; ++col) {
    std::string heading;
    for (long long row = firstRow; row <= lastRow; ++row) {
      const std::string text = workbook.ValueText(sheet, col, static_cast<int>(row));
      if (text.empty()) continue;
      if (!heading.empty()) heading += kHeaderJoin;
      heading += text;
    }
    if (heading.empty()) {
      if (!seen) continue;
      columnCount_ = col;
      break;
    }
    seen = true;
    // emplace leaves an existing entry alone, so of two columns with the same heading the first is
    // the one found. It must come before the move below, which empties heading.
    headerColumns_.emplace(LowerCaseText(heading), col - 1);
    headers_[static_cast<std::size_t>(col - 1)] = std::move(heading);
  }
}

void TExcelWorksheetTemplate::LoadFromReader(const TXMLFileReader& reader) {
  DataStartRow = reader.GetDataStartRow();
  HeaderRowCount = reader.GetHeaderRowCount();
  HeaderStartRow = reader.GetHeaderStartRow();
  MasterData = reader.IsMaster();
  // The prefixes keep the two records apart: a "Ref" field in both gives UnitRef and PropertyRef,
  // where the bare name would raise as a repeated key.
  AddColumns(reader.ReadRecordFields("tenant"), "Unit");
  AddColumns(reader.ReadRecordFields("property"), "Property");
  IgnoreTexts = reader.ReadIgnoreRows();
}

void TExcelWorksheetTemplate::SetPropertyDefaults(const TExcelAuto& workbook,
                                                  const Worksheet& sheet) {
  DataStartRow = 2;
  HeaderRowCount = 1;
  HeaderStartRow = 1;
  MasterData = true;
  // Replaces the headings of an earlier read, but the keys below are added to those already
  // mapped, so a second call on the same template raises.
  ReadHeaders(workbook, sheet, 1, 1);
  for (const auto& [key, header] : kPropertyDefaults) AddColumn(key, header);
}

// MasterData is not touched, so a new template keeps its false and the sheet is read as a detail
// sheet.
void TExcelWorksheetTemplate::SetUnitDefaults(const TExcelAuto& workbook, const Worksheet& sheet) {
  DataStartRow = 2;
  HeaderRowCount = 1;
  HeaderStartRow = 1;
  ReadHeaders(workbook, sheet, 1, 1);
  for (const auto& [key, header] : kUnitDefaults) AddColumn(key, header);
}

bool HasHeader(const TExcelAuto& workbook, const Worksheet& sheet, int row, std::string_view text) {
  // Unlike ReadHeaders, this does not stop at a gap, so a heading beyond a blank column is found
  // too.
  for (int col = 1; col <= TExcelWorksheetTemplate::kHeaderColumns; ++col) {
    if (SameText(workbook.ValueText(sheet, col, row), text)) return true;
  }
  return false;
}

}  // namespace brantor
