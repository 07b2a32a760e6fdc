#include "core/settings/settings_file.h"

#include "core/runtime/notifier.h"

namespace brantor {

void ReportUnreadableSettings(const IniFile& ini) {
  if (!ini.LoadError().empty()) {
    Notifier().Error(ini.LoadError() + "\nThe default settings are used.");
  }
}

}  // namespace brantor
