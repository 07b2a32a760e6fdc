#pragma once

#include "core/settings/ini_file.h"

namespace brantor {

// Says through the notifier that a settings file exists but could not be read, so every
// setting of it takes its default.
void ReportUnreadableSettings(const IniFile& ini);

}  // namespace brantor
