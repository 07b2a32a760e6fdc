/*
 * Decides whether typed number text is taken, and words the refusal when it is not. NumberRefusal
 * tests for blank, then unreadable, then unsuitable text, and the first that applies settles the
 * result: nothing, NotANumber or Beyond. Both warnings quote the trimmed text and write their
 * figures with the settings used for reading.
 */
#include "ui/editors/typed_figure.h"

#include <cmath>

#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

// What the warning asks for.
const char* Wanted(TFigureKind kind) {
  switch (kind) {
    case TFigureKind::Amount:
      return "an amount";
    case TFigureKind::WholeNumber:
      return "a whole number";
    case TFigureKind::Rate:
      return "a percentage";
    case TFigureKind::Number:
      break;
  }
  return "a number";
}

// What the warning says the typed text is not.
const char* Refused(TFigureKind kind) {
  return kind == TFigureKind::Rate ? "a rate" : Wanted(kind);
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(TrimText(text)) + "'";
}

std::string NotANumber(std::string_view text, TFigureKind kind, const FormatSettings& settings) {
  const double example = kind == TFigureKind::WholeNumber ? 12 : 7.5;
  return Quoted(text) + " is not a number. Type " + Wanted(kind) + " such as " +
         ShowNumberText(example, "0.#", settings) + ".";
}

std::string Beyond(std::string_view text, const TFigure& figure, const FormatSettings& settings) {
  // Rates are small enough to read without grouping.
  const char* pattern = figure.Kind == TFigureKind::Rate ? "0.##" : ",0.##";
  return Quoted(text) + " is not " + Refused(figure.Kind) + " the program can work with. Type " +
         Wanted(figure.Kind) + " between " + ShowNumberText(figure.Lowest, pattern, settings) +
         " and " + ShowNumberText(figure.Highest, pattern, settings) + ".";
}

}  // namespace

std::optional<std::string> NumberRefusal(std::string_view text, std::string_view pattern,
                                         const TFigure& figure, const FormatSettings& settings) {
  if (TrimText(text).empty()) return std::nullopt;
  std::string typed(text);
  // "5.25%" is judged as 5.25, while the warnings still quote the text with its sign.
  if (figure.Kind == TFigureKind::Rate) std::erase(typed, '%');
  const std::optional<double> number = ReadNumberText(typed, pattern, settings);
  if (!number) return NotANumber(text, figure.Kind, settings);
  bool takes = *number >= figure.Lowest && *number <= figure.Highest;
  // An amount within the bounds is still refused when ReadMoneyText gives nothing for it.
  if (figure.Kind == TFigureKind::Amount)
    takes = takes && ReadMoneyText(text, pattern, settings).has_value();
  // 12.5 differs from its truncated 12, so it is refused through Beyond although it is a number
  // within the bounds.
  if (figure.Kind == TFigureKind::WholeNumber) takes = takes && *number == std::trunc(*number);
  if (!takes) return Beyond(text, figure, settings);
  return std::nullopt;
}

std::string DateRefusal(std::string_view text, const FormatSettings& settings) {
  // 31 can only be a day, so the example shows the order of day and month without doubt.
  return Quoted(text) + " is not a date. Type a date such as " +
         ShowDateText(EncodeDate(2026, 12, 31), settings) + ".";
}

}  // namespace brantor
