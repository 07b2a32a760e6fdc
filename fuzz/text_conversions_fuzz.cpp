// Numbers from files and dialogs: integers, floats and exact money.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/runtime/text_conversions.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  int integer = 0;
  if (TryTextToInt(text, integer)) {
    Check(TextToInt(std::to_string(integer)) == integer, "an integer reads back");
  }
  (void)TextToBool(text);
  (void)LenientWholeNumber(text);
  (void)PercentTextToFloat(text);
  (void)TextToFloat3(text);

  const Money money = TextToCurr(text);
  if (money.Raw() != INT64_MIN) {
    Check(TextToCurr(CurrToText(money)) == money, "money written reads back: " + text);
  }
  // Both readers take the same grammar, so within the money range they agree to the rounding
  // of the fourth decimal.
  double value = 0;
  if (TryTextToFloat(text, value) && std::fabs(value) < 9e14) {
    Check(std::fabs(money.ToDouble() - value) <= 0.00005 + std::fabs(value) * 1e-15,
          "money and float readings agree: " + text);
  }
  return 0;
}
