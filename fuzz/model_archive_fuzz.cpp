// Zipped model files: the archive reader over any bytes, and archives written then read back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "files/container/zip_archive.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string password = input.ConsumeRandomLengthString(16);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  const VUnzipped read = UnzipFirstEntry(bytes, password);
  Check(read.Status == VUnzipped::TStatus::Extracted || read.Content.empty(),
        "only an extracted entry gives content");

  // What is written reads back with its password, and never with another.
  if (password.find('\0') != std::string::npos) return 0;
  const std::string archive = ZipSingleEntry("x.brx", bytes, password);
  const VUnzipped back = UnzipFirstEntry(archive, password);
  Check(back.Status == VUnzipped::TStatus::Extracted && back.Content == bytes,
        "a written archive reads back");
  if (!password.empty()) {
    const VUnzipped wrong = UnzipFirstEntry(archive, password + "x");
    // An empty entry has no checksum to catch the one wrong password in 256 that passes the
    // one-byte check; it still yields nothing.
    Check(wrong.Status == VUnzipped::TStatus::BadPassword ? wrong.Content.empty()
                                                          : bytes.empty() && wrong.Content.empty(),
          "a wrong password yields nothing");
  }
  return 0;
}
