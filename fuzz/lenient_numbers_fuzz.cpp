// Numbers of PISCES files read leniently: any text gives a finite number or none.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "files/pisces/lenient_numbers.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

// Reads the same text as a float and as an int and holds the second to the first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> value = TryLenientTextToFloat(text);
  Check(!value || std::isfinite(*value), "a read number is finite");
  const std::optional<int> whole = TryLenientTextToInt(text);
  // The int range is uneven: -2147483648.5 truncates to -2147483648 and fits, while 2147483648 is
  // one too many.
  Check(whole.has_value() == (value && std::fabs(std::trunc(*value)) <= 2147483648.0 &&
                              std::trunc(*value) != 2147483648.0),
        "a whole number is read when its value fits");
  // So -2.7 gives -2; the cast is defined because the range was checked above.
  if (whole) Check(*whole == static_cast<int>(std::trunc(*value)), "truncated towards zero");
  return 0;
}
