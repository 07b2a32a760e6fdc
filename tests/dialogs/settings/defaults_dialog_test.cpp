// The defaults dialog: the cash-flow term and years' purchase convention of new items.
#include "dialogs/settings/defaults/defaults_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>

#include "core/settings/defaults.h"
#include "dialogs/modal_script.h"
#include "dialogs/settings/settings_fixture.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// No file is written here, so a test decides whether the dialog finds one by calling SaveToFile
// first or not.
class DefaultsDialog : public ::testing::Test {
 protected:
  bool Execute(ModalScript::Step step) {
    ModalScript script({std::move(step)});
    return TDefaultsDlgForm::Execute(defaults);
  }

  testing::SettingsSystem prompts;
  testing::TempFolder folder;
  std::string file = folder.PathOf("Defaults.ini");
  VDefaults defaults{file};
};

// The term of 12 is set in memory and never saved. With no file to read, the dialog must open on
// the built-in 5 and not on 12, which shows that it does not simply take over the values of the
// object it is given.
TEST_F(DefaultsDialog, WithoutAFileItOpensOnTheBuiltInDefaultsAndOKWritesTheChoices) {
  defaults.CashflowTerm = 12;
  int term = 0;
  bool annually = false;
  // These three start with values other than those expected, so the checks also prove that the
  // step read the widgets.
  bool nominal = true;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    term = dialog.findChild<QSpinBox*>("CashflowTerm")->value();
    annually = dialog.findChild<QRadioButton*>("YPMethod0")->isChecked();
    nominal = dialog.findChild<QCheckBox*>("Nominal")->isChecked();
    testing::SaveWindowPicture(dialog, "defaults_dialog.png");
    dialog.findChild<QSpinBox*>("CashflowTerm")->setValue(15);
    // The number in the button's name picks the convention: 2 is saved as monthly in advance, as
    // the check below shows.
    dialog.findChild<QRadioButton*>("YPMethod2")->setChecked(true);
    dialog.findChild<QCheckBox*>("Nominal")->setChecked(true);
    Click(dialog, "OK");
  }));
  EXPECT_EQ(term, 5);
  EXPECT_TRUE(annually);
  EXPECT_FALSE(nominal);
  VDefaults saved(file);
  saved.LoadFromFile();
  EXPECT_EQ(saved.CashflowTerm, 15);
  EXPECT_EQ(saved.YPMethod, TYPMethod::MonthlyInAdvance);
  EXPECT_TRUE(saved.UseNominalRate);
  EXPECT_EQ(defaults.CashflowTerm, 15);
}

// Here the values are saved first, so the file and the object agree on 10 and quarterly in
// advance. The edits to 20 and to the first convention must reach neither.
TEST_F(DefaultsDialog, CancelLeavesTheFileAndTheDefaultsAsTheyWere) {
  defaults.CashflowTerm = 10;
  defaults.YPMethod = TYPMethod::QuarterlyInAdvance;
  defaults.SaveToFile();
  const auto before = testing::FolderHashes(folder.Path());
  ASSERT_FALSE(Execute([](QDialog& dialog) {
    dialog.findChild<QSpinBox*>("CashflowTerm")->setValue(20);
    dialog.findChild<QRadioButton*>("YPMethod0")->setChecked(true);
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(testing::FolderHashes(folder.Path()), before);
  EXPECT_EQ(defaults.CashflowTerm, 10);
  EXPECT_EQ(defaults.YPMethod, TYPMethod::QuarterlyInAdvance);
}

TEST_F(DefaultsDialog, AFileThatCannotBeWrittenIsReportedAndTheDefaultsStay) {
  // Writes the built-in term of 5, so there is a file whose hash can be compared and a value that
  // the refused 25 must not replace.
  defaults.SaveToFile();
  const auto before = testing::FolderHashes(folder.Path());
  bool stayedOpen = false;
  ASSERT_FALSE(Execute([&](QDialog& dialog) {
    dialog.findChild<QSpinBox*>("CashflowTerm")->setValue(25);
    {
      // Held only during OK; the dialog has to survive the failed write, which is checked before
      // Cancel closes it.
      const testing::UnwritableFolder locked(folder.Path());
      Click(dialog, "OK");
    }
    stayedOpen = dialog.isVisible();
    Click(dialog, "Cancel");
  }));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(prompts.boxes.errors.size(), 1u);
  EXPECT_EQ(testing::FolderHashes(folder.Path()), before);
  EXPECT_EQ(defaults.CashflowTerm, 5);
}

}  // namespace
}  // namespace brantor
