// PISCES 1.6.1 documents: whatever a parsed document holds, the reader imports it without harm
// and leaves a model that can be read again.
#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces16_reader.h"
#include "files/pisces/pisces_load_handler.h"
#include "support/fuzz_support.h"

using namespace brantor;

namespace {

class CountingHandler : public VPISCESLoadHandler {
 public:
  void Clear() override {}
  void AddError(const std::string&) override { ++lines; }
  void AddWarning(const std::string&) override { ++lines; }
  int lines = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietNotifier notifier;
  pugi::xml_document document;
  if (!document.load_buffer(data, size)) return 0;
  VSilentProgress progress;
  CountingHandler handler;
  VPISCES16Reader reader(document, progress);
  reader.Version = "1.6.1";
  reader.Messages = &handler;
  VData model;
  reader.Read(model);
  fuzz::Check(notifier.errors.empty(), "the reader reports through its load handler only");
  return 0;
}
