/*
 * Estimates the column width a cell needs, counted in characters rather than measured from a font.
 * FittingWidth asks ShownCharacters for the count, then allows for bold and padding. Texts are
 * counted directly, while numbers, formula results among them, go to NumberCharacters, which picks
 * a section of the number format, tallies it with LayoutOf and adds the digits the value itself
 * needs.
 */
#include "sheets/model/column_fit.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "core/runtime/number_format.h"
#include "sheets/model/formula_result.h"
#include "sheets/model/worksheet.h"

namespace brantor {

namespace {

// Bold letters are wider; a column shows a little room either side of its text.
constexpr double kBoldWidening = 1.1;
constexpr double kPadding = 1.5;

// Counts UTF-8 characters by leaving out continuation bytes (10xxxxxx), so "é", two bytes long,
// counts as 1.
double Characters(std::string_view text) {
  double count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The section a number is shown by: the first, or the second for a negative number when there
// is one, else the first with a minus sign in front (minus set). Quoted parts never split
// sections.
std::string_view SectionFor(double value, std::string_view format, bool& minus) {
  minus = false;
  std::size_t start = 0;
  int section = 0;
  const int wanted = value < 0 ? 1 : 0;
  bool quoted = false;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    if (c == '"') quoted = !quoted;
    if (quoted || c != ';') continue;
    if (section == wanted) return format.substr(start, at - start);
    ++section;
    start = at + 1;
  }
  // The last section has no ";" after it, so the loop cannot return it: for -5 under "0;(0)" the
  // loop ends with section at 1 and "(0)" is returned here.
  if (section == wanted) return format.substr(start);
  minus = true;
  return format.substr(0, format.find(';'));
}

struct SectionLayout {
  double literals = 0;  // characters shown as they are
  int decimals = 0;
  bool grouped = false;
  bool percent = false;
  bool date = false;  // a date or time, shown by its letters alone
};

bool IsDatePart(char c) {
  return std::string_view("yYmMdDhHsS").find(c) != std::string_view::npos;
}

// Tallies one section in a single pass. Digit placeholders before the point add nothing, since the
// digits there depend on the value; those after it are counted as decimals.
SectionLayout LayoutOf(std::string_view section) {
  SectionLayout layout;
  bool afterPoint = false;
  for (std::size_t at = 0; at < section.size(); ++at) {
    const char c = section[at];
    if (c == '"') {
      const std::size_t end = section.find('"', at + 1);
      const std::size_t stop = end == std::string_view::npos ? section.size() : end;
      layout.literals += Characters(section.substr(at + 1, stop - at - 1));
      // Leaves at on the closing quote, which the loop's own step then passes; an unclosed quote
      // runs to the end of the section.
      at = stop;
    } else if (c == '[') {
      // A bracketed part such as [Red] adds no width.
      const std::size_t end = section.find(']', at);
      at = end == std::string_view::npos ? section.size() : end;
    } else if (c == '_' || c == '\\') {
      ++layout.literals;  // a space as wide as the next character, or that character itself
      ++at;
    } else if (c == '0' || c == '#' || c == '?') {
      if (afterPoint) ++layout.decimals;
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      layout.grouped = true;
    } else {
      if (c == '%') layout.percent = true;
      if (IsDatePart(c)) layout.date = true;
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++layout.literals;
    }
  }
  return layout;
}

}  // namespace

double NumberCharacters(double value, std::string_view numberFormat) {
  // Infinity and NaN have no digit count to take from the logarithm below, so they get a fixed
  // width.
  if (!std::isfinite(value)) return 6;
  if (numberFormat.empty() || numberFormat == "General" || numberFormat == "@") {
    return Characters(FloatToStr(value));
  }
  bool minus = false;
  const SectionLayout layout = LayoutOf(SectionFor(value, numberFormat, minus));
  // Under "yyyy-mm-dd" the letters and dashes alone give 10, whatever the value.
  if (layout.date) return layout.literals;
  // 0.25 under a percent format is measured as 25; the "%" is already among the literals.
  const double shown = std::fabs(layout.percent ? value * 100 : value);
  // Values below 1 still show one digit, and 0 must not reach log10; 1234.5 gives floor(3.09) + 1
  // = 4.
  const double digits = shown < 1 ? 1 : std::floor(std::log10(shown)) + 1;
  double characters = digits + layout.literals + (minus ? 1 : 0);
  // One separator per full group of three after the first digit. For -1234.5 under "#,##0.00": 4
  // digits and a minus make 5, the separator 6, the point and two decimals 9, as in "-1,234.50".
  if (layout.grouped) characters += std::floor((digits - 1) / 3);
  if (layout.decimals > 0) characters += 1 + layout.decimals;
  return characters;
}

double ShownCharacters(const Worksheet& sheet, const SheetCell& cell, FormulaResults& results) {
  const std::string_view format = sheet.StyleOf(cell).NumberFormat;
  switch (cell.Kind) {
    case TCellKind::Text:
      return Characters(sheet.TextOf(cell));
    case TCellKind::Number:
      return NumberCharacters(cell.Number, format);
    case TCellKind::Formula: {
      const std::optional<FormulaValue> result = results.Of(cell);
      // Without a result, the formula's own text is measured instead.
      if (!result) return Characters(sheet.TextOf(cell));
      if (const double* number = std::get_if<double>(&*result)) {
        return NumberCharacters(*number, format);
      }
      if (const auto* text = std::get_if<std::string>(&*result)) return Characters(*text);
      return std::get<bool>(*result) ? 4 : 5;  // TRUE, FALSE
    }
    case TCellKind::Empty:
      break;
  }
  return 0;
}

double FittingWidth(const Worksheet& sheet, const SheetCell& cell, FormulaResults& results) {
  const double characters = ShownCharacters(sheet, cell, results);
  // Nothing shown means no padding either, which also covers a formula whose result is "".
  if (characters == 0) return 0;
  const bool bold = (sheet.StyleOf(cell).FontStyle & kBold) != 0;
  return characters * (bold ? kBoldWidening : 1) + kPadding;
}

}  // namespace brantor
