#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brantor {

class TExcelAuto;
class TXMLFileReader;
class VCategoryList;
class Worksheet;

// How one worksheet of a workbook is read: where its headings and data lie, which heading
// holds which field key ("Property" or "Unit" and the field name, as PropertyRef), the texts
// whose rows are skipped, and whether it carries the property rows.
class TExcelWorksheetTemplate {
 public:
  static constexpr int kHeaderColumns = 256;

  explicit TExcelWorksheetTemplate(std::string name);

  // Raises EVError "ID already there!" for a key mapped before.
  void AddColumn(const std::string& key, const std::string& header);
  // Empty when the key is not mapped.
  std::string GetHeaderOfKey(const std::string& key) const;
  // The row value under the key's heading; empty when the key is not mapped or no column has
  // its heading.
  std::string GetValue(const std::string& key, const std::vector<std::string>& values) const;
  // The row value of the first column headed so, ignoring case; empty when none.
  std::string GetValueByHeader(std::string_view header,
                               const std::vector<std::string>& values) const;
  // The row values under the headings of every key beginning with prefix, in mapping order.
  std::vector<std::string> GetValuesOfKeys(std::string_view prefix,
                                           const std::vector<std::string>& values) const;
  // One of the row's values equals an ignore text, ignoring case.
  bool IsIgnoredRow(const std::vector<std::string>& values) const;
  // The key field's value differs from lastKey, ignoring case, and becomes it.
  bool KeyChanged(const std::vector<std::string>& values, std::string& lastKey) const;
  // Sets the category of every column headed "#Category(group)" to the row's value.
  void ReadCategories(VCategoryList& categories, const std::vector<std::string>& values) const;

  // The headings of rowCount rows from firstRow, one per column, the texts of a column's rows
  // joined by "\n" (backslash and n); the columns end at the first gap after a heading.
  void ReadHeaders(const TExcelAuto& workbook, const Worksheet& sheet, int firstRow, int rowCount);
  // Rows and columns as the template file's current description gives them.
  void LoadFromReader(const TXMLFileReader& reader);
  // The built-in layouts of a property and of a unit sheet, headings in row 1.
  void SetPropertyDefaults(const TExcelAuto& workbook, const Worksheet& sheet);
  void SetUnitDefaults(const TExcelAuto& workbook, const Worksheet& sheet);

  const std::string& Name() const { return name_; }
  const std::string& Header(int index) const { return headers_[static_cast<std::size_t>(index)]; }
  int ColumnCount() const { return columnCount_; }

  bool MasterData = false;
  int HeaderStartRow = 1;
  int HeaderRowCount = 1;
  int DataStartRow = 2;
  std::string KeyField;
  std::vector<std::string> IgnoreTexts;

 private:
  void AddColumns(const std::vector<std::pair<std::string, std::string>>& columns,
                  const std::string& prefix);

  std::string name_;
  int columnCount_ = 0;
  std::array<std::string, kHeaderColumns> headers_;
  // Lower-case heading to its first column, so that a row's value is found at once.
  std::unordered_map<std::string, int> headerColumns_;
  std::vector<std::pair<std::string, std::string>> columns_;  // key, header
  std::unordered_map<std::string, std::size_t> columnIndex_;
};

// One of columns 1 to 256 of the sheet's row holds the text (trimmed), ignoring case.
bool HasHeader(const TExcelAuto& workbook, const Worksheet& sheet, int row, std::string_view text);

}  // namespace brantor
