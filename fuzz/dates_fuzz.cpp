// Dates in the short form of dialogs, ISO and XML forms, and date patterns.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "core/runtime/date_format.h"
#include "core/runtime/text_conversions.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

// Reads one text as a date in four ways: in the fuzzed short form, as ISO, as XML and in the
// default form. Each date found must survive being written and read again as ISO, XML and d/m/y.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  FormatSettings settings;
  settings.DateSeparator = input.ConsumeIntegralInRange<char>(' ', '~');
  settings.ShortDateFormat = input.ConsumeRandomLengthString(12);
  const std::string pattern = input.ConsumeRandomLengthString(24);
  const std::string text = input.ConsumeRemainingBytesAsString();

  for (const TDateTime date :
       {TextToDate(text, settings), ISOTextToDate(text), XMLTextToDate(text), TextToDate(text)}) {
    // Text that is no date ends here, as an empty date has nothing to read back.
    if (IsEmptyDate(date)) continue;
    Check(ISOTextToDate(DateToISOText(date)) == date, "an ISO date reads back: " + text);
    Check(XMLTextToDate(DateToXMLText(date)) == date, "an XML date reads back: " + text);
    // Reading d/m/y text back needs its own settings, since the fuzzed separator and order may
    // differ.
    FormatSettings dmy;
    dmy.DateSeparator = '/';
    dmy.ShortDateFormat = "dd/mm/yyyy";
    Check(TextToDate(DateToDMYText(date), dmy) == date, "a d/m/y date reads back: " + text);
    (void)FormatDateTime(pattern, date, settings);
  }
  return 0;
}
