#include "dialogs/preferences/preferences_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <string_view>

#include "core/settings/ini_file.h"
#include "support/sheet_keys.h"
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

// "Arial", which this computer lacks, shows as stored while the list stands on the font drawn in
// its place, and the size list on its first size. Enter in either field, its text selected as
// the focus leaves it, confirms the dialog with the font and size shown, not the ones the lists
// stand on.
TEST(PreferencesDialog, EnterInAFieldConfirmsWhatItShows) {
  if (QFontDatabase::families().contains("Arial")) GTEST_SKIP() << "Arial is installed here";
  testing::TempFolder folder;
  for (const char* field : {"ViewFont", "ViewFontSize"}) {
    SCOPED_TRACE(field);
    TBrantorPrefs prefs(folder.PathOf("Prefs.ini"));
    prefs.FontName = "Arial";
    prefs.FontSize = 11;
    TPreferencesDlgForm dialog;
    dialog.LoadPrefs(prefs);
    dialog.show();
    auto& box = *dialog.findChild<QComboBox*>(field);
    box.setFocus();
    box.lineEdit()->selectAll();
    if (std::string_view(field) == "ViewFont") {
      EXPECT_TRUE(testing::SaveWindowPicture(dialog, "preferences_dialog_font_not_installed.png"));
    }
    testing::PressIn(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    prefs.FontName.clear();
    dialog.SavePrefs(prefs);
    EXPECT_EQ(prefs.FontName, "Arial");
    EXPECT_EQ(prefs.FontSize, 11);
  }
}

// The font stored is given back as it was until the user chooses another, even once the list
// moved on its own to the font drawn in its place when the fonts installed changed.
TEST(PreferencesDialog, AFontNotInstalledIsKeptUntilAnotherIsChosen) {
  if (QFontDatabase::families().contains("Arial")) GTEST_SKIP() << "Arial is installed here";
  testing::TempFolder folder;
  TBrantorPrefs prefs(folder.PathOf("Prefs.ini"));
  prefs.FontName = "Arial";
  TPreferencesDlgForm dialog;
  dialog.LoadPrefs(prefs);
  auto& font = *dialog.findChild<QFontComboBox*>("ViewFont");
  emit qGuiApp->fontDatabaseChanged();
  ASSERT_NE(font.currentText(), "Arial");
  dialog.SavePrefs(prefs);
  EXPECT_EQ(prefs.FontName, "Arial");
  const int other = font.findText("DejaVu Serif");
  ASSERT_GE(other, 0);
  font.setCurrentIndex(other);
  emit font.activated(other);
  dialog.SavePrefs(prefs);
  EXPECT_EQ(prefs.FontName, "DejaVu Serif");
}

}  // namespace
}  // namespace brantor
