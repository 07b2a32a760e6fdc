/*
 * Moves the view preferences between memory and an ini file, with the font and the column layout
 * under separate section names. Without a file name, Load gives the default font and Save does
 * nothing.
 */
#include "ui/system/brantor_prefs.h"

#include <filesystem>

#include "core/runtime/text_conversions.h"
#include "core/settings/ini_file.h"

namespace brantor {

namespace {

constexpr const char* kViews = "Views";
constexpr const char* kDefaultFont = "Arial";
constexpr int kDefaultSize = 9;
constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 14;
constexpr int kOutOfRangeSize = 10;

}  // namespace

void TBrantorPrefs::SetDefaults() {
  FontName = kDefaultFont;
  FontSize = kDefaultSize;
}

void TBrantorPrefs::Load() {
  std::error_code error;
  // With the error code passed, a failed check does not throw and counts as a missing file.
  if (fileName_.empty() || !std::filesystem::exists(fileName_, error)) {
    SetDefaults();
    return;
  }
  const IniFile ini(fileName_);
  FontName = ini.ReadString(kViews, "FontName", kDefaultFont);
  FontSize = ini.ReadInteger(kViews, "FontSize", kDefaultSize);
  ViewTable.Load(ini, kViewName);
}

void TBrantorPrefs::Save() const {
  if (fileName_.empty()) return;
  IniFile ini(fileName_);
  ini.WriteString(kViews, "FontName", FontName);
  ini.WriteInteger(kViews, "FontSize", FontSize);
  ViewTable.Save(ini, kViewName);
  ini.UpdateFile();
}

void TBrantorPrefs::SetFontSize(int size) {
  // Both limits are allowed: 6 and 14 stay, while 5 and 15 become 10.
  FontSize = size < kSmallestSize || size > kLargestSize ? kOutOfRangeSize : size;
}

void TBrantorPrefs::SetFontSizeText(const std::string& text) {
  int size = 0;
  // Text such as "abc" gives 9, while "20" is a number out of range and gives 10.
  SetFontSize(TryTextToInt(text, size) ? size : kDefaultSize);
}

}  // namespace brantor
