// PISCES files: the envelope over any bytes, as a plain ".pie" or a zipped ".cpi" with a password.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_loader.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

class CountingHandler : public VPISCESLoadHandler {
 public:
  explicit CountingHandler(int& lines) : lines_(lines) {}
  void Clear() override { lines_ = 0; }
  void AddError(const std::string&) override { ++lines_; }
  void AddWarning(const std::string&) override { ++lines_; }

 private:
  int& lines_;
};

// Leaves the model alone, so that a load that reached it shows as one.
class IdleReader : public VPISCESReader {
 public:
  void Read(VData&) override {}
  void ReadPortfolio(VPortfolio&) override {}
  int GetPropertyCount() override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool zipped = input.ConsumeBool();
  const std::string password = input.ConsumeRandomLengthString(16);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  fuzz::QuietNotifier notifier;
  VSilentProgress progress;
  int lines = 0;
  std::string version;
  VPISCESLoader loader(
      progress, zipped ? "x.cpi" : "x.pie",
      [&version](const pugi::xml_document&, const std::string& v, VProgress&) {
        version = v;
        return std::make_unique<IdleReader>();
      },
      std::make_unique<CountingHandler>(lines));
  loader.Password = password;
  // One model for every input, as building one costs more than a load: each input must leave it
  // as the first found it.
  static VData& model = [] -> VData& {
    static VData data;
    data.Model.Portfolio.Properties.AddProperty().Name = "Kept";
    return data;
  }();
  std::istringstream stream(bytes);
  const bool loaded = loader.Load(stream, model);

  Check(notifier.errors.empty(), "with a load handler nothing reaches the notifier");
  if (loaded) {
    Check(version == "1.4" || version == "1.5" || version == "1.6.1", "only a read version loads");
    Check(lines == 0, "a load says nothing");
  } else {
    Check(version.empty(), "a refused file reaches no reader");
    Check(lines == 1, "a refused file is refused with one reason");
  }
  Check(model.Model.Portfolio.Properties.GetCount() == 1 &&
            model.Model.Portfolio.Properties.GetItem(0)->Name == "Kept",
        "the envelope leaves the model alone");
  return 0;
}
