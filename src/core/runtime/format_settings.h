#pragma once

#include <string>

namespace brantor {

// Separators and the short date pattern used to format and parse numbers and dates.
struct FormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  char DateSeparator = '/';
  std::string ShortDateFormat = "dd/mm/yyyy";
};

// Files always use these, whatever the user's locale.
const FormatSettings& FileFormatSettings();

// The user's display settings; the application sets them once at start-up.
FormatSettings& DisplayFormatSettings();

}  // namespace brantor
