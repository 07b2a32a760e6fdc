// Workbook update: the lock file a spreadsheet program left beside the workbook, any bytes; an
// owner read from it names a user and a host.
#include <cstdint>
#include <optional>
#include <string>

#include "sheets/update/workbook_lock.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<VLockOwner> owner = ParseLockOwner(text)) {
    Check(!owner->User.empty() && !owner->Host.empty(), "an owner has a user and a host");
    Check(owner->User.size() + owner->Host.size() <= text.size(), "an owner comes from the text");
  }
  return 0;
}
