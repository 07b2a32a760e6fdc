/*
 * Turns a cell into the text an import works with. CellValueText picks the reading by the cell's
 * kind; for numbers and formula results, IsDateFormat decides from the number format between
 * DateText and the plain decimal form. DateText moves the serial to days counted from 30 December
 * 1899, then splits it into day and time. ShowsPercent answers a separate question: the value text
 * stays unscaled, and the caller does any scaling.
 */
#include "sheets/import/cell_value_text.h"

#include <cmath>
#include <cstdio>

#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

// Days from 30 December 1899 to 1 January 1904.
constexpr double k1904Offset = 1462;
// Serials before 1 March 1900 count a 29 February 1900 that never was.
constexpr double kFirstTrueSerial = 61;

// The number format's codes with quoted texts, escaped characters and bracketed parts left out.
std::string FormatCodes(const std::string& format) {
  std::string codes;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '"') {
      const std::size_t end = format.find('"', i + 1);
      // An unclosed quote takes the rest of the format with it, so the codes found before it are
      // the answer.
      if (end == std::string::npos) break;
      i = end;
    } else if (c == '\\' || c == '_' || c == '*') {
      // The next character is consumed along with the sign: the d in "\d" is no day code.
      ++i;
    } else if (c == '[') {
      // Left in, the d of "[Red]0.00" would make a plain number read as a date.
      const std::size_t end = format.find(']', i + 1);
      if (end == std::string::npos) break;
      i = end;
    } else {
      codes += c;
    }
  }
  return codes;
}

std::string TimeOfDayText(long seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

std::string DateText(const Workbook& workbook, double serial) {
  double date = serial;
  if (workbook.Date1904()) {
    date += k1904Offset;
  } else if (serial < kFirstTrueSerial) {
    // Serial 1 becomes 2, which is 1 January 1900 counted from 30 December 1899.
    date += 1;
  }
  // A number that is no day of the calendar reads as the number it is.
  if (!(serial >= 0 && date < kLastDate)) return FloatToStr(serial);
  double day = std::floor(date);
  long seconds = std::lround((date - day) * 86400);
  // A time within half a second of midnight rounds to 86400; the carry gives the next day instead
  // of 24:00:00.
  if (seconds == 86400) {
    day += 1;
    seconds = 0;
  }
  // Tests the serial, not the shifted date: 0.5 gives "12:00:00" with no day before it.
  if (serial < 1 && seconds > 0) return TimeOfDayText(seconds);
  if (seconds == 0) return DateToDMYText(day);
  return DateToDMYText(day) + " " + TimeOfDayText(seconds);
}

}  // namespace

bool IsDateFormat(const std::string& numberFormat) {
  if (numberFormat.empty()) return false;
  for (const char c : FormatCodes(numberFormat)) {
    switch (c) {
      case 'd':
      case 'D':
      case 'm':
      case 'M':
      case 'y':
      case 'Y':
      case 'h':
      case 'H':
      case 's':
      case 'S':
        return true;
      default:
        break;
    }
  }
  return false;
}

std::string CellValueText(const Workbook& workbook, const Worksheet& sheet, int col, int row) {
  const SheetCell* cell = sheet.CellAt(col, row);
  if (cell == nullptr) return "";
  switch (cell->Kind) {
    case TCellKind::Text:
      return std::string(sheet.TextOf(*cell));
    case TCellKind::Formula:
      // Without a stored result there is no number to show; nothing is calculated here.
      if (!cell->HasResult) return "";
      [[fallthrough]];
    case TCellKind::Number:
      if (IsDateFormat(sheet.StyleOf(*cell).NumberFormat)) return DateText(workbook, cell->Number);
      return FloatToStr(cell->Number);
    case TCellKind::Empty:
      break;
  }
  return "";
}

bool ShowsPercent(const Worksheet& sheet, int col, int row) {
  const SheetCell* cell = sheet.CellAt(col, row);
  if (cell == nullptr) return false;
  if (cell->Kind == TCellKind::Text) return sheet.TextOf(*cell).find('%') != std::string::npos;
  if (cell->Kind == TCellKind::Empty) return false;
  // A quoted or escaped "%" shows as well.
  return sheet.StyleOf(*cell).NumberFormat.find('%') != std::string::npos;
}

}  // namespace brantor
