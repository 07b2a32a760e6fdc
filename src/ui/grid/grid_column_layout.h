#pragma once

#include <string>
#include <vector>

namespace brantor {

class IniFile;
class TGridView;

// Where one grid column stands, found by the column's stable name.
struct TGridColumnEntry {
  std::string Name;
  int Index = 0;         // position in the grid
  int DefaultIndex = 0;  // the designed position
  bool Visible = true;
  int Width = 0;  // 0 keeps the grid's own width
};

// The order, widths and visibility of a grid's columns, captured from the grid as designed,
// read back from it as the user left it, kept in an ini file under the sections
// view + ":Columns:" + column name, and applied to the grid again.
class TGridColumnLayout {
 public:
  // One entry per column, in the grid's current order: that layout becomes the default one.
  void CaptureColumns(const TGridView& view);
  // The entry named name, ignoring case, or nullptr.
  TGridColumnEntry* FindColumn(const std::string& name);
  // Every column's place, width and visibility as the grid shows them now, the width only where
  // it was not fitted by the grid; a column without an entry raises EVError "Could not find
  // column!".
  void ReadFromView(const TGridView& view);
  // Puts the columns in the entries' order: by ascending index, a position beyond the grid
  // taken as its last, a column named twice placed once; columns without an entry follow in
  // their current order.
  void ApplyToView(TGridView& view) const;
  // Every entry back to its designed place, shown.
  void ResetColumns();

  // Sections of other views, and those naming no column, are left alone; an entry without a
  // section keeps its values.
  void Load(const IniFile& ini, const std::string& viewName);
  void Save(IniFile& ini, const std::string& viewName) const;

  const std::vector<TGridColumnEntry>& Columns() const { return columns_; }

 private:
  std::vector<TGridColumnEntry> columns_;
};

}  // namespace brantor
