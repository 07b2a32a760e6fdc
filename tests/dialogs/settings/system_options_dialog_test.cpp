// The system options dialog: folders, report look and a calculation switch stored on OK, and
// the settings dialogs it opens.
#include "dialogs/settings/system/system_options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "core/options/options.h"
#include "core/settings/ini_file.h"
#include "dialogs/modal_script.h"
#include "dialogs/settings/settings_fixture.h"
#include "dialogs/settings/system/colour_box.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::Press;

// Runs the dialog against real settings files in a temporary folder, so the tests can read the
// stored values back from disk.
class SystemOptions : public ::testing::Test {
 protected:
  // The first step plays the options dialog itself, and further steps play the dialogs it opens.
  // The script must exist before exec() blocks, and its records are copied out because it is gone
  // once this returns.
  bool Execute(std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    TSystemOptionsDlgForm dialog(options);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    unscripted = script.unscripted;
    captions = script.captions;
    return accepted;
  }

  // Reads the file afresh on each call, so it sees what was saved and not what the options hold in
  // memory. A missing key gives "(none)", which tests use to show that nothing was written.
  std::string Setting(const std::string& file, const char* section, const char* key) const {
    return IniFile(file).ReadString(section, key, "(none)");
  }

  // Every settings file of the installation and of the user.
  std::map<std::string, QByteArray> Hashes() const {
    // The "user/" prefix keeps a user file from replacing an installation file of the same name in
    // the map.
    std::map<std::string, QByteArray> hashes = testing::FolderHashes(system.Path());
    for (auto& [name, hash] : testing::FolderHashes(options.Paths->UserPath))
      hashes["user/" + name] = hash;
    return hashes;
  }

  testing::SettingsSystem prompts;
  testing::TempFolder system;
  // Must follow system, whose path it takes when it is constructed.
  VOptions options{{"-syspath", system.Path().string()}};
  int unscripted = 0;
  std::vector<QString> captions;
};

TEST_F(SystemOptions, AllUsersWritesTheFoldersIntoTheSystemSettingsFile) {
  const std::string models = system.PathOf("Shared Models");
  prompts.choosers.answers = {models};
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
    Click(dialog, "btnModels");
    Click(dialog, "btnAllUsers");
    dialog.findChild<QLineEdit*>("LogoFileName")->setText("/srv/logo.bmp");
    dialog.findChild<TColourBox*>("StartColour")->SetColour(QColor(0x11, 0x22, 0x33));
    dialog.findChild<QCheckBox*>("chkNewEqYieldMethod")->setChecked(false);
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(prompts.choosers.asked.size(), 1u);
  EXPECT_EQ(Setting(options.SystemIniFileName, "Paths", "Models"), models + "/");
  // The fallback is the opposite of the expected value, so a key that was not written fails the
  // test.
  EXPECT_TRUE(IniFile(options.SystemIniFileName).ReadBool("UserPaths", "Global", false));
  EXPECT_EQ(Setting(options.SystemIniFileName, "Reports", "LogoFileName"), "/srv/logo.bmp");
  // The colour is stored as a decimal number with red in the lowest byte: red 0x11, green 0x22 and
  // blue 0x33 give 0x332211, which is 3351057.
  EXPECT_EQ(Setting(options.SystemIniFileName, "Reports", "GradientStartColour"),
            std::to_string(0x332211));
  EXPECT_EQ(Setting(options.UserIniFileName, "Paths", "Models"), "(none)");
  EXPECT_FALSE(options.CalcSettings.ConvertInitialYield);
  // The next start of the program, for any user, finds them there.
  const VOptions next({"-syspath", system.Path().string()});
  EXPECT_EQ(next.Paths->ModelsPath, models + "/");
}

TEST_F(SystemOptions, LocalUserWritesTheFoldersIntoTheUsersSettingsFile) {
  const std::string pisces = system.PathOf("My PISCES");
  prompts.choosers.answers = {pisces};
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
    Click(dialog, "btnPISCESFiles");
    Click(dialog, "btnLocalUser");
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(Setting(options.UserIniFileName, "Paths", "PISCES"), pisces + "/");
  // Local User writes the flag as false in the system file, while the folder itself goes to the
  // user's file. The fallback of true makes a missing flag fail.
  EXPECT_FALSE(IniFile(options.SystemIniFileName).ReadBool("UserPaths", "Global", true));
  EXPECT_EQ(Setting(options.SystemIniFileName, "Paths", "PISCES"), "(none)");
  EXPECT_EQ(options.Paths->PISCESPath, pisces + "/");
}

// Makes a change of each kind, among them a chosen folder, restored default locations, All Users,
// a logo and a colour, and then cancels. Comparing hashes covers files that the test does not
// name.
TEST_F(SystemOptions, CancelEverywhereLeavesEverySettingsFileUnchanged) {
  const auto before = Hashes();
  const std::string models = options.Paths->ModelsPath;
  prompts.choosers.answers = {system.PathOf("Elsewhere")};
  prompts.boxes.confirmAnswers = {true};
  ASSERT_FALSE(Execute({[](QDialog& dialog) {
                          // Each click blocks until the dialog it opens is closed by the next
                          // step, so the Press steps below must stay in the order of these
                          // buttons. Exchange Rates is third and is left with Close; the others
                          // have Cancel.
                          for (const char* button :
                               {"btnRounding", "btnCurrencyCodes", "btnExchangeRates",
                                "btnDefaults", "btnPropertyCategories", "btnUnitCategories"})
                            Click(dialog, button);
                          Click(dialog, "btnModels");
                          Click(dialog, "btnDefaultLocations");
                          Click(dialog, "btnAllUsers");
                          dialog.findChild<QLineEdit*>("LogoFileName")->setText("x.bmp");
                          dialog.findChild<TColourBox*>("EndColour")->SetColour(Qt::red);
                          Click(dialog, "Cancel");
                        },
                        Press("Cancel"), Press("Cancel"), Press("Close"), Press("Cancel"),
                        Press("Cancel"), Press("Cancel")}));
  EXPECT_EQ(unscripted, 0);
  EXPECT_EQ(captions, (std::vector<QString>{"Options", "Rounding", "Currency", "Exchange Rates",
                                            "Defaults", "Property Categories", "Unit Categories"}));
  EXPECT_EQ(prompts.boxes.questions, (std::vector<std::string>{"Restore default file locations?"}));
  EXPECT_EQ(Hashes(), before);
  EXPECT_EQ(options.Paths->ModelsPath, models);
  EXPECT_FALSE(options.SystemSettings->GlobalUserPaths);
}

TEST_F(SystemOptions, ALongFolderShowsShortenedAndIsStoredWhole) {
  // The part below the temporary folder is 141 characters long: 12, 60 and 60 letters, two slashes
  // between them and "/Models".
  const std::string deep = system.PathOf(std::string(12, 'a') + "/" + std::string(60, 'b') + "/" +
                                         std::string(60, 'c') + "/Models");
  prompts.choosers.answers = {deep};
  QString shown;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    auto* pages = dialog.findChild<QTabWidget*>("Pages");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      testing::SaveWindowPicture(
          dialog, QString("system_options_%1.png").arg(pages->tabText(page)).replace(' ', '_'));
    }
    // The picture loop leaves the last page showing, so the page is set again before its button is
    // used.
    pages->setCurrentIndex(2);
    Click(dialog, "btnModels");
    shown = dialog.findChild<QLineEdit*>("Models")->text();
    Click(dialog, "OK");
  }}));
  // 0x2026 is the ellipsis character that stands for the part left out of the displayed path.
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_LT(shown.size(), static_cast<int>(deep.size()));
  EXPECT_EQ(options.Paths->ModelsPath, deep + "/");
}

TEST_F(SystemOptions, ASettingsFolderThatCannotBeWrittenIsReportedAndNothingIsStored) {
  const auto before = Hashes();
  const std::string models = options.Paths->ModelsPath;
  prompts.choosers.answers = {system.PathOf("Elsewhere")};
  bool stayedOpen = false;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    Click(dialog, "btnModels");
    Click(dialog, "btnAllUsers");
    {
      // The lock covers the OK click alone. It has to be lifted before the test goes on, since the
      // limit on file size holds for the whole process.
      const testing::UnwritableFolder locked(system.Path());
      Click(dialog, "OK");
    }
    // A dialog that had accepted would be hidden by now. Still visible means the failed save left
    // it open, and Cancel is then needed to end exec().
    stayedOpen = dialog.isVisible();
    Click(dialog, "Cancel");
  }}));
  EXPECT_TRUE(stayedOpen);
  // Stops the test here if no error was reported, because the next line reads the first entry.
  ASSERT_EQ(prompts.boxes.errors.size(), 1u);
  EXPECT_NE(prompts.boxes.errors[0].find("Brantor.ini"), std::string::npos);
  EXPECT_EQ(Hashes(), before);
  EXPECT_EQ(options.Paths->ModelsPath, models);
  EXPECT_FALSE(options.SystemSettings->GlobalUserPaths);
}

}  // namespace
}  // namespace brantor
