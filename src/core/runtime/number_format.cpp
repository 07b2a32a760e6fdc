#include "core/runtime/number_format.h"

#include <cmath>
#include <vector>

#include "core/runtime/decimal_digits.h"

namespace brantor {

namespace {

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}
bool IsPlaceholder(char c) {
  return c == '0' || c == '#';
}

// Splits a pattern at the ";" that stand outside quotes.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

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
        if (c == '0') MinDecimals = MaxDecimals;
      } else if (IsPlaceholder(c)) {
        ++IntegerPlaceholders;
        seenZero = seenZero || c == '0';
        if (seenZero) ++MinIntegerDigits;
      }
    }
  }
};

// Lays the digits into the section's placeholders, keeping its literals in place.
class SectionWriter {
 public:
  SectionWriter(const SectionLayout& layout, const DecimalDigits& number,
                const FormatSettings& settings)
      : layout_(layout), settings_(settings) {
    integer_ = number.IntegerDigits();
    if (static_cast<int>(integer_.size()) < layout.MinIntegerDigits) {
      integer_.insert(0, layout.MinIntegerDigits - integer_.size(), '0');
    }
    fraction_ = number.FractionDigits(layout.MaxDecimals);
    while (static_cast<int>(fraction_.size()) > layout.MinDecimals && fraction_.back() == '0') {
      fraction_.pop_back();
    }
  }

  std::string Write(std::string_view section) {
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
        if (placeholder == 0) WriteIntegerDigits(0, integer_.size());
        if (!fraction_.empty()) out_ += settings_.DecimalSeparator;
      } else if (IsPlaceholder(c) && afterPoint) {
        if (decimal < static_cast<int>(fraction_.size())) out_ += fraction_[decimal];
        ++decimal;
      } else if (IsPlaceholder(c)) {
        WriteIntegerPlaceholder(placeholder++);
      } else if (c != '.') {
        out_ += c;
      }
    }
    return out_;
  }

 private:
  void WriteIntegerPlaceholder(int index) {
    const long length = static_cast<long>(integer_.size());
    const long excess = length - layout_.IntegerPlaceholders;
    if (index == 0 && excess > 0) WriteIntegerDigits(0, excess);
    const long position = excess + index;
    if (position >= 0) WriteIntegerDigits(position, position + 1);
  }

  void WriteIntegerDigits(long from, long to) {
    const long length = static_cast<long>(integer_.size());
    for (long i = from; i < to; ++i) {
      out_ += integer_[i];
      if (layout_.Grouping && i < length - 1 && (length - 1 - i) % 3 == 0) {
        out_ += settings_.ThousandSeparator;
      }
    }
  }

  const SectionLayout& layout_;
  const FormatSettings& settings_;
  std::string integer_;
  std::string fraction_;
  std::string out_;
};

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatFloat(std::string_view pattern, double value, const FormatSettings& settings) {
  if (pattern.empty() || !std::isfinite(value)) return FloatToStr(value, settings);
  const std::vector<std::string_view> sections = SplitSections(pattern);
  std::string_view section = sections[0];
  bool minus = value < 0;
  if (minus && sections.size() > 1 && !sections[1].empty()) {
    section = sections[1];
    minus = false;
  }
  SectionLayout layout(section);
  DecimalDigits number = DecimalDigits::FromDouble(value);
  number.RoundToDecimals(layout.MaxDecimals);
  if (number.IsZero()) {
    minus = false;
    if (sections.size() > 2 && !sections[2].empty()) {
      section = sections[2];
      layout = SectionLayout(section);
    }
  }
  const std::string text = SectionWriter(layout, number, settings).Write(section);
  return minus ? "-" + text : text;
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  DecimalDigits number = DecimalDigits::FromDouble(value);
  number.RoundToDecimals(decimals);
  std::string integer = number.IntegerDigits();
  std::string text = (number.Negative && !number.IsZero() ? "-" : "") +
                     (integer.empty() ? std::string("0") : integer);
  if (decimals > 0) text += "." + number.FractionDigits(decimals);
  return text;
}

std::string FloatToStr(double value, const FormatSettings& settings) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const DecimalDigits number = DecimalDigits::FromDouble(value);
  if (number.IsZero()) return "0";
  const std::string sign = number.Negative ? "-" : "";
  if (number.Exponent < -4 || number.Exponent > 15) {
    std::string text = sign + number.Digits.substr(0, 1);
    if (number.Digits.size() > 1) text += settings.DecimalSeparator + number.Digits.substr(1);
    return text + "E" + std::to_string(number.Exponent - 1);
  }
  const std::string integer = number.IntegerDigits();
  const int decimals = std::max(0, static_cast<int>(number.Digits.size()) - number.Exponent);
  std::string text = sign + (integer.empty() ? std::string("0") : integer);
  if (decimals > 0) text += settings.DecimalSeparator + number.FractionDigits(decimals);
  return text;
}

}  // namespace brantor
