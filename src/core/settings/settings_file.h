#pragma once

#include <string>

#include "core/settings/ini_file.h"

namespace brantor {

// Says through the notifier that a settings file exists but could not be read, so every
// setting of it takes its default.
void ReportUnreadableSettings(const IniFile& ini);
// Says through the notifier which value of a settings file is out of range, and what is used.
void ReportSettingOutOfRange(const IniFile& ini, const std::string& section, const std::string& key,
                             const std::string& used);

}  // namespace brantor
