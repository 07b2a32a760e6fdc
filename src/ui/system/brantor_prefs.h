#pragma once

#include <string>

#include "ui/grid/grid_column_layout.h"

namespace brantor {

// The user's view preferences: the font of the views' grids and the column layout of the Units
// grid, kept in "Prefs.ini" in the per-user settings folder.
class TBrantorPrefs {
 public:
  static constexpr const char* kViewName = "UnitView";

  // An empty file name keeps the preferences in memory only.
  explicit TBrantorPrefs(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }

  // "Arial" at 9 points; the column layout is left alone.
  void SetDefaults();
  // The file's font, as written there, and its column layout; the defaults when it is missing.
  void Load();
  void Save() const;
  // A size below 6 or above 14 becomes 10.
  void SetFontSize(int size);
  // A size typed as text: not a whole number gives 9, then as SetFontSize.
  void SetFontSizeText(const std::string& text);

  std::string FontName = "Arial";
  int FontSize = 9;
  TGridColumnLayout ViewTable;

 private:
  std::string fileName_;
};

}  // namespace brantor
