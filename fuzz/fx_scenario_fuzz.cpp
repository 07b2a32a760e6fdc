// Exchange-rate scenario files: an XML document of dated rates.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/currencies/fx_rate_scenario.h"
#include "core/runtime/error.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Flattens a scenario to text: a header line, then one line for each rate. With exactRates a rate
// is written in hexadecimal, which loses no bit; otherwise "%.14e" gives one digit before the
// point and 14 after it, the 15 that a save keeps.
std::string Describe(const VFXRateScenario& scenario, bool exactRates) {
  std::string state = std::to_string(scenario.Date) + "|" + scenario.Source + "|" +
                      scenario.Description + "|" + scenario.URL + "\n";
  for (int i = 0; i < scenario.GetRateCount(); ++i) {
    const VFXRate& rate = scenario.GetRateItem(i);
    char text[64];
    // Rates are saved with 15 significant digits, so the first save may round them.
    std::snprintf(text, sizeof text, exactRates ? "%a" : "%.14e", rate.Rate);
    state += rate.FromCode + ">" + rate.ToCode + "=" + text + "\n";
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // No errors in the notifier must mean that the load succeeded, so a load that fails silently is
  // caught here.
  const auto load = [](const std::string& file, bool exactRates) -> std::optional<std::string> {
    fuzz::QuietNotifier notifier;
    VFXRateScenario scenario(file);
    const bool loaded = scenario.LoadFromFile();
    if (!notifier.errors.empty()) return std::nullopt;
    Check(loaded, "a scenario loads or says why not");
    return Describe(scenario, exactRates);
  };
  const auto save = [](const std::string& file) {
    fuzz::QuietNotifier notifier;
    VFXRateScenario scenario(file);
    scenario.LoadFromFile();
    std::string reason;
    // Raised before the save, so a file that did not load is never written over.
    if (!notifier.errors.empty()) RaiseError(notifier.errors.front());
    if (!scenario.SaveToFile(&reason)) RaiseError(reason);
  };
  fuzz::CheckFileReader(bytes, "Rates.xml",
                        {[&](const std::string& file) { return load(file, false); }, save});

  // Once saved, a scenario saves to the same text again.
  const fuzz::Scratch scratch;
  const std::string file = scratch.PathOf("Saved.xml");
  fuzz::WriteFile(file, bytes);
  try {
    // The first save settles the rounding of the rates. A file that cannot be loaded or saved has
    // nothing more to compare.
    save(file);
  } catch (const EVError&) {
    return 0;
  }
  const std::string first = fuzz::ReadFile(file);
  // Read after that first save, so the rates can be compared exactly, bit for bit.
  const std::optional<std::string> state = load(file, true);
  save(file);
  Check(fuzz::ReadFile(file) == first, "a saved scenario saves the same");
  Check(load(file, true) == state, "a saved scenario reads the same");
  return 0;
}
