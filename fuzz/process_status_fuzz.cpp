// The process status text the memory usage figures are read from.
#include <cstdint>
#include <string_view>

#include "core/runtime/process_memory.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

// A non-zero Overhead must bring Efficiency below 100, while an Overhead of 0 still allows exactly
// 100. Text that gives no summary is a valid outcome and has nothing to check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto summary = ParseProcessStatus(text)) {
    Check(summary->Efficiency >= 0 && summary->Efficiency <= 100,
          "the share in use is a percentage");
    Check(summary->Overhead == 0 || summary->Efficiency < 100, "an overhead lowers the share");
  }
  return 0;
}
