#include "dialogs/preferences/preferences_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>

#include "core/settings/ini_file.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/system/brantor_prefs.h"

namespace brantor {
namespace {

TEST(PreferencesDialog, ShowsThePreferencesAndStoresTheTypedSizeByItsRule) {
  testing::TempFolder folder;
  TBrantorPrefs prefs(folder.PathOf("Prefs.ini"));
  prefs.FontName = "DejaVu Sans";
  prefs.FontSize = 11;
  TPreferencesDlgForm dialog;
  dialog.LoadPrefs(prefs);
  auto* size = dialog.findChild<QComboBox*>("ViewFontSize");
  EXPECT_EQ(size->currentText(), "11");
  EXPECT_EQ(dialog.findChild<QFontComboBox*>("ViewFont")->currentText(), "DejaVu Sans");
  dialog.show();
  EXPECT_TRUE(testing::SaveWindowPicture(dialog, "preferences_dialog.png"));
  for (const auto& [typed, stored] :
       {std::pair<const char*, int>{"15", 10}, {"14", 14}, {"big", 9}}) {
    size->setEditText(typed);
    dialog.SavePrefs(prefs);
    EXPECT_EQ(prefs.FontSize, stored) << typed;
  }
  prefs.Save();
  const IniFile written(folder.PathOf("Prefs.ini"));
  EXPECT_EQ(written.ReadString("Views", "FontName", ""), "DejaVu Sans");
  EXPECT_EQ(written.ReadInteger("Views", "FontSize", 0), 9);
}

}  // namespace
}  // namespace brantor
