// PISCES 1.4 and 1.5 documents: any bytes after the envelope are read without harm.
#include <cstdint>
#include <sstream>
#include <string>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "support/fuzz_support.h"

using namespace brantor;

namespace {

// Drops each message a load gives. The entry point hands this handler to a loader with the real
// reader factory and feeds it the raw bytes as a plain ".pie" file; messages must go to the
// handler, never to the notifier.
class IgnoringHandler : public VPISCESLoadHandler {
 public:
  void Clear() override {}
  void AddError(const std::string&) override {}
  void AddWarning(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietNotifier notifier;
  VSilentProgress progress;
  VPISCESLoader loader(progress, "x.pie", CreatePISCESReader, std::make_unique<IgnoringHandler>());
  VData model;
  std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
  // The result is ignored, as refusing the bytes is as good an outcome as loading them.
  loader.Load(stream, model);
  fuzz::Check(notifier.errors.empty(), "with a load handler nothing reaches the notifier");
  return 0;
}
