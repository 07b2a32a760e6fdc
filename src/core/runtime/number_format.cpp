/*
 * Turns doubles into text by a pattern, with fixed decimals or in a general form. Finite values
 * first become DecimalDigits, so rounding works on decimal digits and the rest only places
 * characters. For a pattern, Sections splits it, SectionLayout counts what the chosen section asks
 * for, and SectionWriter walks that section again to lay out the digits. Rounding must come before
 * the test for zero and before the writer is built, since both look at the rounded digits.
 */
#include "core/runtime/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/runtime/decimal_digits.h"

namespace brantor {

namespace {

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}
bool IsPlaceholder(char c) {
  return c == '0' || c == '#';
}

// The first three sections of a pattern, split at the ";" that stand outside quotes; any more
// are not used.
struct Sections {
  std::array<std::string_view, 3> Items;
  std::size_t Count = 0;

  explicit Sections(std::string_view pattern) {
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size() && Count < Items.size(); ++i) {
      const char c = pattern[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (IsQuote(c)) {
        quote = c;
      } else if (c == ';') {
        Items[Count++] = pattern.substr(start, i - start);
        start = i + 1;
      }
    }
    // What follows the last separator is a section too, even when empty: "0;" gives a Count of 2.
    if (Count < Items.size()) Items[Count++] = pattern.substr(start);
  }
};

// What a section asks of the number: its digit placeholders and grouping.
struct SectionLayout {
  int IntegerPlaceholders = 0;
  int MinIntegerDigits = 0;
  int MaxDecimals = 0;
  int MinDecimals = 0;
  bool Grouping = false;

  explicit SectionLayout(std::string_view section) {
    bool afterPoint = false;
    bool seenZero = false;
    char quote = 0;
    for (char c : section) {
      if (quote) {
        if (c == quote) quote = 0;
      } else if (IsQuote(c)) {
        quote = c;
      } else if (c == ',') {
        Grouping = true;
      } else if (c == '.') {
        afterPoint = true;
      } else if (IsPlaceholder(c) && afterPoint) {
        ++MaxDecimals;
        // The last '0' sets the minimum, whatever '#' stands before it: "0.0#0" asks for at least
        // three decimals.
        if (c == '0') MinDecimals = MaxDecimals;
      } else if (IsPlaceholder(c)) {
        ++IntegerPlaceholders;
        seenZero = seenZero || c == '0';
        // Placeholders count from the first '0' on: "#,##0" asks for one digit, "#0##" for three.
        if (seenZero) ++MinIntegerDigits;
      }
    }
  }
};

// Lays the digits into the section's placeholders, keeping its literals in place. The integer
// part is the number's digits after as many leading zeros as the section asks for.
class SectionWriter {
 public:
  SectionWriter(const SectionLayout& layout, const DecimalDigits& number,
                const FormatSettings& settings, std::string& out)
      : layout_(layout), number_(number), settings_(settings), out_(out) {
    const int digits = number.IntegerCount();
    integerLength_ = std::max(digits, layout.MinIntegerDigits);
    padding_ = integerLength_ - digits;
    fractionLength_ = layout.MaxDecimals;
    // Trailing zeros go only down to the section's minimum: 1.5 in "0.0##" keeps one decimal.
    while (fractionLength_ > layout.MinDecimals &&
           number.FractionDigit(fractionLength_ - 1) == '0') {
      --fractionLength_;
    }
  }

  void Write(std::string_view section) {
    bool afterPoint = false;
    int placeholder = 0;
    int decimal = 0;
    char quote = 0;
    for (char c : section) {
      if (quote) {
        if (c == quote)
          quote = 0;
        else
          out_ += c;
      } else if (IsQuote(c)) {
        quote = c;
      } else if (c == ',') {
        continue;
      } else if (c == '.' && !afterPoint) {
        afterPoint = true;
        // With no placeholder before the point the integer digits would be lost, so they go in
        // here: 12.5 in ".00" gives "12.50".
        if (placeholder == 0) WriteIntegerDigits(0, integerLength_);
        if (fractionLength_ > 0) out_ += settings_.DecimalSeparator;
      } else if (IsPlaceholder(c) && afterPoint) {
        if (decimal < fractionLength_) out_ += number_.FractionDigit(decimal);
        ++decimal;
      } else if (IsPlaceholder(c)) {
        WriteIntegerPlaceholder(placeholder++);
      } else if (c != '.') {
        out_ += c;
      }
    }
  }

 private:
  char IntegerDigit(long index) const {
    return index < padding_ ? '0' : number_.IntegerDigit(static_cast<int>(index - padding_));
  }

  // Digits beyond the placeholders go in at the first one: 12345 in "0-00" has an excess of 2 and
  // gives "123-45". With too few digits the excess is negative, and the leftmost placeholders
  // write nothing.
  void WriteIntegerPlaceholder(int index) {
    const long excess = static_cast<long>(integerLength_) - layout_.IntegerPlaceholders;
    if (index == 0 && excess > 0) WriteIntegerDigits(0, excess);
    const long position = excess + index;
    if (position >= 0) WriteIntegerDigits(position, position + 1);
  }

  void WriteIntegerDigits(long from, long to) {
    const long length = integerLength_;
    for (long i = from; i < to; ++i) {
      out_ += IntegerDigit(i);
      // A separator follows a digit that has a multiple of three digits to its right: in 1234567,
      // after the 1 (six left) and the 4 (three left). The last digit is excluded, as zero is such
      // a multiple too.
      if (layout_.Grouping && i < length - 1 && (length - 1 - i) % 3 == 0) {
        out_ += settings_.ThousandSeparator;
      }
    }
  }

  // Held by reference, so all four must outlive the writer; FormatFloat uses it within one
  // statement.
  const SectionLayout& layout_;
  const DecimalDigits& number_;
  const FormatSettings& settings_;
  std::string& out_;
  int integerLength_ = 0;
  int padding_ = 0;
  int fractionLength_ = 0;
};

// The digits before the point, "0" for a value below 1.
void AppendIntegerDigits(std::string& text, const DecimalDigits& number) {
  const int count = number.IntegerCount();
  if (count == 0) text += '0';
  for (int i = 0; i < count; ++i) text += number.IntegerDigit(i);
}

void AppendFractionDigits(std::string& text, const DecimalDigits& number, int count) {
  for (int i = 0; i < count; ++i) text += number.FractionDigit(i);
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatFloat(std::string_view pattern, double value, const FormatSettings& settings) {
  if (pattern.empty() || !std::isfinite(value)) return FloatToStr(value, settings);
  const Sections sections(pattern);
  std::string_view section = sections.Items[0];
  bool minus = value < 0;
  if (minus && sections.Count > 1 && !sections.Items[1].empty()) {
    section = sections.Items[1];
    // A negative section brings its own sign: -5 in "0;(0)" gives "(5)".
    minus = false;
  }
  SectionLayout layout(section);
  DecimalDigits number = DecimalDigits::FromDouble(value);
  number.RoundToDecimals(layout.MaxDecimals);
  // Tested after rounding, so -0.4 in "0" gives "0" without a sign, and 0.004 in "0.00;-0.00;nil"
  // gives "nil".
  if (number.IsZero()) {
    minus = false;
    if (sections.Count > 2 && !sections.Items[2].empty()) {
      section = sections.Items[2];
      layout = SectionLayout(section);
    }
  }
  // No room is reserved: most texts fit in the string itself, and the kept ones stay small.
  std::string text;
  if (minus) text += '-';
  SectionWriter(layout, number, settings, text).Write(section);
  return text;
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  DecimalDigits number = DecimalDigits::FromDouble(value);
  number.RoundToDecimals(decimals);
  std::string text;
  // The sign waits for the rounding: -0.001 to two decimals is "0.00".
  if (number.Negative && !number.IsZero()) text += '-';
  AppendIntegerDigits(text, number);
  if (decimals > 0) {
    text += '.';
    AppendFractionDigits(text, number, decimals);
  }
  return text;
}

std::string FloatToStr(double value, const FormatSettings& settings) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const DecimalDigits number = DecimalDigits::FromDouble(value);
  if (number.IsZero()) return "0";
  const std::string_view digits = number.Digits();
  std::string text = number.Negative ? "-" : "";
  // Plain notation covers 0.00001 (Exponent -4) up to just below 1E15 (Exponent 15).
  if (number.Exponent < -4 || number.Exponent > 15) {
    text += digits.front();
    if (digits.size() > 1) {
      text += settings.DecimalSeparator;
      text += digits.substr(1);
    }
    // One less, because a digit now stands before the point: 1E15 is held as 0.1 with Exponent 16.
    return text + "E" + std::to_string(number.Exponent - 1);
  }
  // 12.5 has three digits and Exponent 2, so one decimal; 1200 has two digits and Exponent 4, and
  // the negative result becomes 0.
  const int decimals = std::max(0, static_cast<int>(digits.size()) - number.Exponent);
  AppendIntegerDigits(text, number);
  if (decimals > 0) {
    text += settings.DecimalSeparator;
    AppendFractionDigits(text, number, decimals);
  }
  return text;
}
}  // namespace brantor
