// Periods "y/m/d" of model files and "d/m/y" of exchange files, and the dates they lead to.
#include <cstdint>
#include <string>

#include "core/runtime/date_time.h"
#include "core/runtime/error.h"
#include "core/runtime/period.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

void CheckPeriod(const VPeriod& period, const std::string& text) {
  Check(TextToPeriod(PeriodToText(period)) == period, "a period reads back: " + text);
  Check(DMYTextToPeriod(PeriodToDMYText(period.Years, period.Months, period.Days)) == period,
        "a d/m/y period reads back: " + text);
  (void)PeriodToDisplayText(period);
  (void)PeriodInYears(period);
  for (const TDateTime start : {EncodeDate(2020, 2, 29), EncodeDate(1, 1, 1)}) {
    try {
      (void)PeriodEndDate(period, start);
      (void)PeriodStartDate(period, start);
    } catch (const EVError&) {
      // a date outside the calendar is refused, which is fine
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    CheckPeriod(TextToPeriod(text), text);
  } catch (const EVError&) {
  }
  try {
    CheckPeriod(DMYTextToPeriod(text), text);
  } catch (const EVError&) {
  }
  VPeriod period;
  if (TryDMYTextToPeriod(text, period)) CheckPeriod(period, text);
  return 0;
}
