#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/sorted_text_list.h"

namespace brantor {

class IniFile;
class VCategoryList;
class VCustomCategories;

// A known category and the values the dialogs offer for it, sorted ignoring case, each once.
class VCategoryTable {
 public:
  explicit VCategoryTable(std::string name) : Name(std::move(name)) {}
  VCategoryTable(const VCategoryTable&) = delete;
  VCategoryTable& operator=(const VCategoryTable&) = delete;

  std::string Name;
  SortedTextList Values;
};

// The categories known to an installation for properties or for units, in the order the dialogs
// offer them, stored in an ini file. Table names match ignoring case.
class VCategoryRegistry {
 public:
  // No tables until LoadFromFile or the defaults fill it.
  explicit VCategoryRegistry(std::string fileName) : fileName_(std::move(fileName)) {}
  VCategoryRegistry(const VCategoryRegistry&) = delete;
  VCategoryRegistry& operator=(const VCategoryRegistry&) = delete;

  const std::string& FileName() const { return fileName_; }
  int TableCount() const { return static_cast<int>(tables_.size()); }
  const VCategoryTable& GetTable(int index) const;

  // Appends a table even when one of that name exists.
  VCategoryTable& AddTable(std::string_view name);
  int IndexOfTable(std::string_view name) const;
  void DeleteTable(std::string_view name);
  void RenameTable(std::string_view oldName, std::string_view newName);

  // Creates the table at the end when it is missing.
  void AddValue(std::string_view tableName, std::string_view value);
  // Only when both the table and the old value exist.
  void RenameValue(std::string_view tableName, std::string_view oldValue,
                   std::string_view newValue);
  void DeleteValue(std::string_view tableName, std::string_view value);

  std::vector<std::string> GetTableNames() const;
  // Empty for an unknown table.
  std::vector<std::string> GetValues(std::string_view tableName) const;
  // Offers every registered category on the object.
  void FillCategoryList(VCategoryList& list) const;
  void AddDefaultValues(std::string_view tableName, const VCustomCategories& set);

  void Clear() { tables_.clear(); }
  void Assign(const VCategoryRegistry& source);

  // False, leaving the registry unchanged, when the file is missing or cannot be read (the reason
  // then goes to the notifier); the caller fills in the defaults.
  bool LoadFromFile();
  // Raises EVError when the file cannot be written or a table name cannot be stored.
  void SaveToFile() const;

 private:
  VCategoryTable* FindTable(std::string_view name);
  void LoadTables(const IniFile& ini);

  std::string fileName_;
  std::vector<std::unique_ptr<VCategoryTable>> tables_;
};

}  // namespace brantor
