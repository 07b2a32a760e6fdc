// Text typed into amount, number and date editors: any text gives a value or nothing, and a value
// read is the one its own text gives back.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/runtime/text_conversions.h"
#include "support/fuzz_support.h"
#include "ui/editors/editor_text.h"

using namespace brantor;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the display pattern, as the editors' callers do.
  constexpr std::string_view kPatterns[] = {",0", ",0.00", "\"\xC2\xA3\",0", ",0\" EUR\"",
                                            "0.000%"};
  const std::string_view pattern = kPatterns[data[0] % std::size(kPatterns)];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const FormatSettings& settings = FileFormatSettings();

  if (const std::optional<Money> money = ReadMoneyText(text, pattern, settings))
    Check(ReadMoneyText(CurrToText(*money), "", settings) == money, "an amount reads back exactly");
  if (const std::optional<double> number = ReadNumberText(text, pattern, settings))
    Check(std::isfinite(*number), "a number read is finite");
  if (const std::optional<TDateTime> date = ReadDateText(text, settings);
      date && !IsEmptyDate(*date))
    Check(ReadDateText(ShowDateText(*date, settings), settings) == date, "a date reads back");
  return 0;
}
