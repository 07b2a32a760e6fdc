/*
 * Maintains the known categories and their offered values, and moves them to and from an ini file.
 * The ":Names" section lists the table names in order, and each table's values sit in a section
 * called after it. Name-based edits go through IndexOfTable, which finds the first match. Loading
 * replaces the tables, while saving rewrites the name list and the section of each current table.
 */
#include "core/settings/category_registry.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/runtime/error.h"
#include "core/runtime/list_index.h"
#include "core/runtime/notifier.h"
#include "core/runtime/text_compare.h"
#include "core/settings/category_list.h"
#include "core/settings/default_categories.h"
#include "core/settings/ini_file.h"

namespace brantor {

namespace {

constexpr std::string_view kNamesSection = ":Names";

// The non-empty values of a section in file order, whatever the keys are called.
std::vector<std::string> SectionTexts(const IniFile& ini, std::string_view section) {
  std::vector<std::string> texts;
  for (const IniValue& entry : ini.ReadSectionValues(section)) {
    if (!entry.Value.empty()) texts.push_back(entry.Value);
  }
  return texts;
}

// Replaces a section by keys prefix1 .. prefixN holding texts.
void WriteSectionTexts(IniFile& ini, std::string_view section, std::string_view prefix,
                       const std::vector<std::string>& texts) {
  // Erasing first drops the keys of a longer earlier list: going from five values to three would
  // otherwise leave Value4 and Value5 to be loaded again.
  ini.EraseSection(section);
  for (size_t i = 0; i < texts.size(); ++i) {
    // Keys are numbered from 1, but reading ignores them and relies on the order in the file.
    ini.WriteString(section, std::string(prefix) + std::to_string(i + 1), texts[i]);
  }
}

}  // namespace

const VCategoryTable& VCategoryRegistry::GetTable(int index) const {
  CheckListIndex(index, TableCount());
  return *tables_[index];
}

VCategoryTable& VCategoryRegistry::AddTable(std::string_view name) {
  // Tables are held by pointer, so the returned reference survives later additions.
  return *tables_.emplace_back(std::make_unique<VCategoryTable>(std::string(name)));
}

int VCategoryRegistry::IndexOfTable(std::string_view name) const {
  const auto found =
      std::ranges::find_if(tables_, [&](const auto& table) { return SameText(table->Name, name); });
  return found == tables_.end() ? -1 : static_cast<int>(found - tables_.begin());
}

VCategoryTable* VCategoryRegistry::FindTable(std::string_view name) {
  const int index = IndexOfTable(name);
  return index < 0 ? nullptr : tables_[index].get();
}

void VCategoryRegistry::DeleteTable(std::string_view name) {
  const int index = IndexOfTable(name);
  if (index >= 0) tables_.erase(tables_.begin() + index);
}

void VCategoryRegistry::RenameTable(std::string_view oldName, std::string_view newName) {
  if (VCategoryTable* table = FindTable(oldName)) table->Name = newName;
}

void VCategoryRegistry::AddValue(std::string_view tableName, std::string_view value) {
  VCategoryTable* table = FindTable(tableName);
  if (table == nullptr) table = &AddTable(tableName);
  table->Values.Add(value);
}

void VCategoryRegistry::RenameValue(std::string_view tableName, std::string_view oldValue,
                                    std::string_view newValue) {
  VCategoryTable* table = FindTable(tableName);
  // Removing and adding, rather than editing in place, puts the new text at its sorted position.
  // An unknown old value adds nothing.
  if (table != nullptr && table->Values.Remove(oldValue)) table->Values.Add(newValue);
}

void VCategoryRegistry::DeleteValue(std::string_view tableName, std::string_view value) {
  if (VCategoryTable* table = FindTable(tableName)) table->Values.Remove(value);
}

std::vector<std::string> VCategoryRegistry::GetTableNames() const {
  std::vector<std::string> names;
  for (const auto& table : tables_) names.push_back(table->Name);
  return names;
}

std::vector<std::string> VCategoryRegistry::GetValues(std::string_view tableName) const {
  const int index = IndexOfTable(tableName);
  return index < 0 ? std::vector<std::string>() : tables_[index]->Values.Items();
}

void VCategoryRegistry::FillCategoryList(VCategoryList& list) const {
  // Categories the object already has keep their values; missing ones are appended with an empty
  // value.
  for (const auto& table : tables_) list.AddCategory(table->Name);
}

void VCategoryRegistry::AddDefaultValues(std::string_view tableName, const VCustomCategories& set) {
  // Collected in a local vector first, then added one by one, so the table is created by the first
  // value and an empty set creates none.
  std::vector<std::string> values;
  set.GetValues(values);
  for (const std::string& value : values) AddValue(tableName, value);
}

void VCategoryRegistry::Assign(const VCategoryRegistry& source) {
  // Without this check, clearing the tables would also empty the source.
  if (&source == this) return;
  // The file name is copied as well, so a later save goes to the source's file.
  fileName_ = source.fileName_;
  tables_.clear();
  for (const auto& table : source.tables_) {
    VCategoryTable& copy = AddTable(table->Name);
    for (const std::string& value : table->Values.Items()) copy.Values.Add(value);
  }
}

bool VCategoryRegistry::LoadFromFile() {
  // A file that cannot even be looked for is not taken as missing: reading it says why.
  std::error_code error;
  // Returns quietly for a missing file, the normal case before the first save; an unreadable one
  // is reported below.
  if (!std::filesystem::exists(fileName_, error) && !error) return false;
  const IniFile ini(fileName_);
  if (!ini.LoadError().empty()) {
    Notifier().Error(ini.LoadError() + "\nThe built-in categories are used.");
    return false;
  }
  // Reached after the file has been read without error, so a failed load keeps the current tables.
  LoadTables(ini);
  return true;
}

void VCategoryRegistry::LoadTables(const IniFile& ini) {
  tables_.clear();
  // Sections not listed under ":Names" are ignored. A listed table without values is still
  // created, empty.
  for (const std::string& name : SectionTexts(ini, kNamesSection)) {
    VCategoryTable& table = AddTable(name);
    for (const std::string& value : SectionTexts(ini, name)) table.Values.Add(value);
  }
}

void VCategoryRegistry::SaveToFile() const {
  const std::vector<std::string> names = GetTableNames();
  // A table of that name would overwrite the list of names itself.
  for (const std::string& name : names) {
    // Checked before the file is opened for changes, so a rejected name leaves the stored
    // categories as they were.
    if (SameText(name, kNamesSection)) RaiseError("A category cannot be named \":Names\"");
  }
  IniFile ini(fileName_);
  WriteSectionTexts(ini, kNamesSection, "Section", names);
  for (const auto& table : tables_) {
    WriteSectionTexts(ini, table->Name, "Value", table->Values.Items());
  }
  ini.UpdateFile();
}

}  // namespace brantor
