#pragma once

#include <string>
#include <string_view>

#include "core/runtime/date_time.h"
#include "core/runtime/format_settings.h"

namespace brantor {

// Formats with a date pattern: d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn, s, ss
// (letters in either case), "/" the settings' date separator, quoted literals; the rest literal.
std::string FormatDateTime(std::string_view pattern, TDateTime date,
                           const FormatSettings& settings = FileFormatSettings());

}  // namespace brantor
