/*
 * Formats dates and numbers for the user by reading the shared display settings on each call, so a
 * changed setting shows in the next text made.
 */
#include "core/runtime/display_text.h"

#include "core/runtime/date_format.h"
#include "core/runtime/number_format.h"

namespace brantor {

std::string DisplayDateText(TDateTime date) {
  const FormatSettings& settings = DisplayFormatSettings();
  return FormatDateTime(settings.ShortDateFormat, date, settings);
}

std::string DisplayNumberText(std::string_view pattern, double value) {
  return FormatFloat(pattern, value, DisplayFormatSettings());
}

std::string DisplayAmountText(double amount) {
  return DisplayNumberText(",0", amount);
}

}  // namespace brantor
