#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/format_settings.h"
#include "ui/editors/editor_text.h"

namespace brantor {

// What a field or cell takes when a number is typed into it, and the warnings that refuse
// anything else, worded here alone. A refused text leaves the value held before; it is never
// read as 0 or as another number.

enum class TFigureKind { Amount, Number, WholeNumber, Rate };

// The largest number, either way, a field takes: a million million.
inline constexpr double kMaxFigure = 1e12;
// The largest amount, either way: a hundred million million, so that a price in a currency of
// small units can be typed while sums of such amounts still fit what money holds (about
// 922 million million). A calculation that passes that all the same stops with a message.
inline constexpr double kMaxAmount = 1e14;
// The largest area: a hundred million, more than any holding measures, so that an area at its
// rate is still an amount.
inline constexpr double kMaxArea = 1e8;

struct TFigure {
  TFigureKind Kind = TFigureKind::Number;
  double Lowest = -kMaxFigure;
  double Highest = kMaxFigure;

  friend bool operator==(const TFigure&, const TFigure&) = default;
};

inline constexpr TFigure kAmountFigure{
    .Kind = TFigureKind::Amount, .Lowest = -kMaxAmount, .Highest = kMaxAmount};
inline constexpr TFigure kNumberFigure{};
inline constexpr TFigure kRateFigure{
    .Kind = TFigureKind::Rate, .Lowest = -kMaxPercent, .Highest = kMaxPercent};
inline constexpr TFigure kAreaFigure{.Lowest = 0, .Highest = kMaxArea};

// The warning refusing text typed for figure with the display pattern, such as "'7,5' is not a
// number. Type a number such as 7.5."; nothing when the figure takes it. Blank text is taken:
// it empties the field.
std::optional<std::string> NumberRefusal(std::string_view text, std::string_view pattern,
                                         const TFigure& figure,
                                         const FormatSettings& settings = DisplayFormatSettings());

// The warning refusing text that is no date.
std::string DateRefusal(std::string_view text,
                        const FormatSettings& settings = DisplayFormatSettings());

}  // namespace brantor
