// RoundingRules.ini: one band per section.
#include <cstdint>
#include <string>

#include "core/runtime/number_format.h"
#include "core/settings/ini_file.h"
#include "core/settings/rounding_rules.h"
#include "support/fuzz_support.h"

using namespace brantor;

namespace {

// The bands as text, every From and Digits exactly; nothing when the file could not be read.
// A band that cannot be taken gives the defaults, which a save then puts in its place.
std::optional<std::string> Load(const std::string& file) {
  fuzz::QuietNotifier notifier;
  VRoundingRules rules(file);
  rules.LoadFromFile();
  if (!IniFile(file).LoadError().empty()) return std::nullopt;
  std::string state;
  for (int i = 0; i < rules.Bands().Count(); ++i) {
    char from[64];
    std::snprintf(from, sizeof from, "%a", rules.Bands()[i].From);
    state += std::string(from) + " " + std::to_string(rules.Bands()[i].Digits) + "\n";
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::CheckFileReader(bytes, "RoundingRules.ini", {Load, [](const std::string& file) {
                                                       fuzz::QuietNotifier notifier;
                                                       VRoundingRules rules(file);
                                                       rules.LoadFromFile();
                                                       rules.SaveToFile();
                                                     }});
  return 0;
}
