/*
 * Turns a load failure recorded by an IniFile, or a caller's finding about one value, into an
 * error message shown through the notifier.
 */
#include "core/settings/settings_file.h"

#include "core/runtime/notifier.h"

namespace brantor {

void ReportUnreadableSettings(const IniFile& ini) {
  // An empty LoadError means there is nothing to say.
  if (!ini.LoadError().empty()) {
    Notifier().Error(ini.LoadError() + "\nThe default settings are used.");
  }
}

void ReportSettingOutOfRange(const IniFile& ini, const std::string& section, const std::string& key,
                             const std::string& used) {
  Notifier().Error("Cannot read \"" + ini.FileName() + "\": the " + key + " of [" + section +
                   "] is out of range\n" + used + " is used.");
}

}  // namespace brantor
