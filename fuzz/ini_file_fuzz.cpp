// Settings files as Windows or this system wrote them, and values written into them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/text_encoding.h"
#include "core/settings/ini_file.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

std::string State(const IniFile& ini) {
  std::string state;
  for (const std::string& section : ini.ReadSections()) {
    state += "[" + section + "]\n";
    for (const IniValue& value : ini.ReadSectionValues(section)) {
      state += value.Key + "=" + value.Value + "\n";
    }
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(16);
  const std::string key = input.ConsumeRandomLengthString(16);
  const std::string value = input.ConsumeRandomLengthString(32);
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  fuzz::CheckFileReader(bytes, "Settings.ini",
                        {[](const std::string& file) -> std::optional<std::string> {
                           const IniFile ini(file);
                           if (!ini.LoadError().empty()) {
                             Notifier().Error(ini.LoadError());
                             return std::nullopt;
                           }
                           return State(ini) + "----\n" + ini.Text();
                         },
                         [](const std::string& file) { IniFile(file).UpdateFile(); }});

  // What was written reads back the same, after a save too.
  const fuzz::Scratch scratch;
  const std::string file = scratch.PathOf("Written.ini");
  fuzz::WriteFile(file, bytes);
  IniFile ini(file);
  // The system writes UTF-8 only: other bytes would make the next read take the whole file as
  // Windows-1252.
  if (!ini.LoadError().empty() || !IsValidUTF8(section) || !IsValidUTF8(key) ||
      !IsValidUTF8(value)) {
    return 0;
  }
  try {
    ini.WriteString(section, key, value);
  } catch (const EVError&) {
    return 0;  // a name or value that cannot be stored is refused
  }
  Check(ini.ReadString(section, key, "?") == value, "a written value reads back");
  ini.UpdateFile();
  const IniFile reloaded(file);
  Check(reloaded.LoadError().empty(), "a saved file reads: " + reloaded.LoadError());
  Check(reloaded.ReadString(section, key, "?") == value, "a saved value reads back");
  return 0;
}
