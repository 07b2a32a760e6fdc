// Number patterns of reports and currency formats, and the general number text of files.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const double value = input.ConsumeFloatingPoint<double>();
  const int decimals = input.ConsumeIntegralInRange(0, 20);
  FormatSettings settings;
  settings.DecimalSeparator = input.ConsumeBool() ? '.' : ',';
  settings.ThousandSeparator = settings.DecimalSeparator == '.' ? ',' : '.';
  const std::string pattern = input.ConsumeRemainingBytesAsString();

  (void)FormatFloat(pattern, value, settings);
  if (!std::isfinite(value)) return 0;

  // The general text reads back to 15 significant digits; rounded so, the very largest doubles
  // would pass the largest one.
  const std::string general = FloatToStr(value);
  double read = 0;
  if (std::fabs(value) < 1e308) {
    Check(TryTextToFloat(general, read), "general text reads: " + general);
    Check(std::fabs(read - value) <= std::fabs(value) * 1e-14,
          "general text reads back: " + general);
  }

  // Fixed decimals read back to within half the last one (and 15 significant digits).
  if (std::fabs(value) < 1e15) {
    const std::string fixed = FormatFixed(value, decimals);
    Check(TryTextToFloat(fixed, read), "fixed text reads: " + fixed);
    Check(std::fabs(read - value) <= 0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-14,
          "fixed text reads back: " + fixed);
  }
  return 0;
}
