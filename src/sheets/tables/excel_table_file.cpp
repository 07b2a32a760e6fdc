// The table's layouts and banding option as its ini file keeps them.
#include <algorithm>
#include <filesystem>

#include "core/runtime/text_compare.h"
#include "core/settings/ini_file.h"
#include "sheets/tables/excel_table.h"

namespace brantor {

namespace {

constexpr std::string_view kOptions = "Options";
constexpr std::string_view kBanding = "Banding";
constexpr std::string_view kLayoutPrefix = "DisplayColumns:";
constexpr const char* kDefaultLayout = "Default";

std::string LayoutSection(std::string_view name) {
  return std::string(kLayoutPrefix) + std::string(name);
}

}  // namespace

bool ExcelTable::LoadFromFile() {
  if (!std::filesystem::exists(FileName)) return false;
  const IniFile ini(FileName);
  // The banding is taken over even when the layout is then not found; a file without the entry
  // turns it on.
  Banding = ini.ReadBool(kOptions, kBanding, true);
  return LoadLayout(LayoutName, Layout);
}

void ExcelTable::SaveToFile() const {
  IniFile ini(FileName);
  ini.WriteBool(kOptions, kBanding, Banding);
  // SaveLayout opens the same file through an IniFile of its own, so the banding is written out
  // first.
  ini.UpdateFile();
  SaveLayout(LayoutName, Layout);
}

bool ExcelTable::LoadLayout(std::string_view name, ExcelTableLayout& layout) const {
  const IniFile ini(FileName);
  const std::string section = LayoutSection(name);
  // Checked before the clear, so a missing section leaves the caller's layout as it was.
  if (!ini.SectionExists(section)) return false;
  layout.Clear();
  for (const std::string& key : ini.ReadSection(section)) {
    if (ExcelColumn* column = FindColumn(key)) layout.Add(*column);
  }
  return true;
}

void ExcelTable::SaveLayout(std::string_view name, const ExcelTableLayout& layout) const {
  IniFile ini(FileName);
  const std::string section = LayoutSection(name);
  // Without the erase, columns taken out of the layout would stay in the section and come back on
  // loading.
  ini.EraseSection(section);
  // The keys alone carry the layout, and their order is the column order; loading never reads the
  // values.
  for (const ExcelColumn* column : layout.Columns()) ini.WriteString(section, column->Key, "");
  ini.UpdateFile();
}

void ExcelTable::DeleteLayout(std::string_view name) const {
  IniFile ini(FileName);
  ini.EraseSection(LayoutSection(name));
  ini.UpdateFile();
}

std::vector<std::string> ExcelTable::GetLayoutNames() const {
  std::vector<std::string> names;
  for (std::string section : IniFile(FileName).ReadSections()) {
    // A section "DisplayColumns:Rent" gives the name "Rent", while "Options" is passed over.
    if (RemoveText(section, kLayoutPrefix)) names.push_back(std::move(section));
  }
  if (names.empty()) names.emplace_back(kDefaultLayout);
  return names;
}

bool ExcelTable::LayoutExists(std::string_view name) const {
  // "Default" counts as existing when the file holds no layouts, since GetLayoutNames supplies it,
  // though LoadLayout would still answer false.
  return std::ranges::any_of(GetLayoutNames(),
                             [name](const std::string& layout) { return SameText(layout, name); });
}

}  // namespace brantor
