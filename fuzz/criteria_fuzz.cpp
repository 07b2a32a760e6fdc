// Criteria typed in the property finder: values split at commas, quoted values holding commas.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/finder/criteria.h"
#include "core/runtime/text_compare.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string text = input.ConsumeRandomLengthString(32);
  const std::string operation =
      input.PickValueInArray({"equals", "Contains", "starts with", "other"});
  VCriteriaRow row("Field", operation, input.ConsumeRemainingBytesAsString());
  row.ParseExpr();
  (void)row.Matches(text);

  // Every value quoted, quotes doubled, splits back into the same values.
  std::string quoted;
  for (std::size_t i = 0; i < row.Values.size(); ++i) {
    if (i > 0) quoted += ",";
    quoted += '"';
    for (char c : row.Values[i]) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += '"';
  }
  VCriteriaRow again("Field", operation, quoted);
  again.ParseExpr();
  Check(again.Values == row.Values, "quoted values split back: " + quoted);

  // A text equal to a value, blanks aside, matches whatever the operation.
  for (const std::string& value : row.Values) {
    Check(row.Matches(TrimText(value)), "a value matches itself: " + value);
  }
  return 0;
}
