/*
 * Copies the settings between the fields of VSystemSettings and the ini file named by FileName.
 * Both directions spell out the same sections and keys, so a key renamed in one method must be
 * renamed in the other.
 */
#include "core/settings/system_settings.h"

#include "core/settings/settings_file.h"

namespace brantor {

void VSystemSettings::LoadFromFile() {
  const IniFile ini(FileName);
  ReportUnreadableSettings(ini);
  Designer = ini.ReadBool("Reports", "Designer", false);
  LogoFileName = ini.ReadString("Reports", "LogoFileName", "");
  GradientStartColour = ini.ReadInteger("Reports", "GradientStartColour", 16777215);
  // 12639424 is 0xC0DCC0: red 192 in the low byte, green 220, blue 192, a pale green.
  GradientEndColour = ini.ReadInteger("Reports", "GradientEndColour", 12639424);
  GlobalUserPaths = ini.ReadBool("UserPaths", "Global", false);
}

void VSystemSettings::SaveToFile() const {
  IniFile ini(FileName);
  ini.WriteBool("Reports", "Designer", Designer);
  ini.WriteString("Reports", "LogoFileName", LogoFileName);
  ini.WriteInteger("Reports", "GradientStartColour", GradientStartColour);
  ini.WriteInteger("Reports", "GradientEndColour", GradientEndColour);
  ini.WriteBool("UserPaths", "Global", GlobalUserPaths);
  ini.UpdateFile();
}

}  // namespace brantor
