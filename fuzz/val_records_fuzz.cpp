// Older ".val" record files: any bytes are scanned without reading past them, and every field
// of every collected record reads within its body.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "core/model/container/data.h"
#include "core/model/investment/portfolio.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "files/val/val_dates.h"
#include "files/val/val_loader.h"
#include "files/val/val_records.h"
#include "support/fuzz_support.h"

using namespace brantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  VValRecords records;
  if (!ReadValRecords(bytes, records)) {
    fuzz::Check(records.Properties.empty(), "a file read false holds no property record");
    return 0;
  }
  for (const auto* list : {&records.Properties, &records.Tenants, &records.Leases, &records.Costs,
                           &records.Captypes}) {
    for (const VValRecord& record : *list) {
      // Offsets count back from the body's end so that each read finishes on its last byte: in a
      // body of 200 bytes the text covers 136 to 199 and the double 192 to 199. The subtraction is
      // unsigned, so it presumes a body of at least 64 bytes.
      const std::size_t bodySize = ValBodySize(record.Type());
      record.Name();
      record.Text(bodySize - 64, 64);
      record.Double(bodySize - 8);
      try {
        ZDateToDate(record.Int32(bodySize - 4));
      } catch (const EVError&) {
        // Years beyond 9999 are refused by design.
      }
      TextToZDate(record.Text(64, 32));
    }
  }
  fuzz::QuietNotifier notifier;
  VSilentProgress progress;
  VData model;
  // The same bytes now go through the whole loader, which is reached only when the scan above
  // accepted them.
  std::istringstream stream{std::string(bytes)};
  try {
    VValLoader(progress, "x.val").Load(stream, model);
  } catch (const EVError&) {
    // The model was empty before the load, so any property found after a refusal would be left
    // over from a partial import.
    fuzz::Check(model.Model.Portfolio.Properties.GetCount() == 0,
                "a refused import leaves no model");
  }
  return 0;
}
