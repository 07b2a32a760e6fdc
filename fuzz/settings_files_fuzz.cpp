// Brantor.ini, Defaults.ini and User.ini as the options read them.
#include <cstdint>
#include <string>
#include <tuple>

#include "core/runtime/text_compare.h"
#include "core/settings/defaults.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "core/settings/system_settings.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Loads a fresh T from the file and describes it; nothing when the file could not be read. A
// value out of range is reported and replaced by its default, which a save then writes.
template <class T, class Describe>
fuzz::FileReader ReaderOf(Describe describe) {
  return {[describe](const std::string& file) -> std::optional<std::string> {
            fuzz::QuietNotifier notifier;
            T settings(file);
            settings.LoadFromFile();
            if (!IniFile(file).LoadError().empty()) return std::nullopt;
            return describe(settings);
          },
          [](const std::string& file) {
            fuzz::QuietNotifier notifier;
            T settings(file);
            settings.LoadFromFile();
            settings.SaveToFile();
          }};
}

// The user's folders, with the default folders of the process's own home.
struct UserPaths {
  explicit UserPaths(std::string file) : fileName(std::move(file)) {}
  void LoadFromFile() {
    paths.LoadUserPaths(fileName);
    const IniFile ini(fileName);
    for (const auto& [key, folder, fallback] :
         {std::tuple{"Models", paths.ModelsPath, paths.GetDefaultModelsPath()},
          std::tuple{"PISCES", paths.PISCESPath, paths.GetDefaultPISCESPath()}}) {
      if (TrimText(ini.ReadString("Paths", key, "")).empty()) {
        Check(folder == fallback, std::string("a blank ") + key + " folder is the default");
      }
    }
  }
  void SaveToFile() const { paths.SaveUserPaths(fileName); }
  std::string fileName;
  VPaths paths{{}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::CheckFileReader(
      bytes, "Brantor.ini", ReaderOf<VSystemSettings>([](const VSystemSettings& s) {
        return std::to_string(s.Designer) + "|" + s.LogoFileName + "|" +
               std::to_string(s.GradientStartColour) + "|" + std::to_string(s.GradientEndColour) +
               "|" + std::to_string(s.GlobalUserPaths);
      }));
  fuzz::CheckFileReader(bytes, "Defaults.ini", ReaderOf<VDefaults>([](const VDefaults& d) {
                          return std::to_string(d.CashflowTerm) + "|" +
                                 std::to_string(static_cast<int>(d.YPMethod)) + "|" +
                                 std::to_string(d.UseNominalRate);
                        }));
  fuzz::CheckFileReader(bytes, "User.ini", ReaderOf<UserPaths>([](const UserPaths& u) {
                          return u.paths.ModelsPath + "|" + u.paths.PISCESPath;
                        }));
  return 0;
}
