#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/runtime/guid.h"

namespace brantor {

class VProperty;

// Where a row of a detail sheet goes: the master sheet's property its PropertyID names, else
// the one property holding its PropertyRef. Rows names the master rows of the properties that
// share that Ref when several do.
struct TPlacement {
  VProperty* Property = nullptr;
  std::vector<int> Rows;
};

// The properties of a master sheet, with the row each began on and its identity when the
// sheet gives one.
class TMasterProperties {
 public:
  void Clear();
  void Add(VProperty& property, int row);
  void SetIdentity(const VProperty& property, const TGUID& id);
  // Indexes the properties by their Refs as the sheet left them; before any Find.
  void Index();
  // No property and no rows: nothing holds the Ref.
  TPlacement Find(std::string_view propertyID, std::string_view ref) const;

 private:
  struct Entry {
    VProperty* Property;
    int Row;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> byIdentity_;
  std::unordered_map<std::string, std::vector<std::size_t>> byRef_;
};

// The detail rows that could not be placed because their Ref is shared, to be named together.
class TUnplacedRows {
 public:
  void Add(const std::string& sheet, int row, const std::string& ref,
           const std::vector<int>& masterRows);
  bool Empty() const { return groups_.empty(); }
  // The message of an import refused for them; masterSheet names the sheet of the properties.
  std::string Text(const std::string& masterSheet) const;

 private:
  struct Group {
    std::string Sheet;
    std::string Ref;
    std::vector<int> MasterRows;
    std::vector<int> Rows;
  };
  std::vector<Group> groups_;
};

}  // namespace brantor
