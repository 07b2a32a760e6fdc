// The category setup dialog: category names and their values edited on a working registry.
#include "dialogs/settings/categories/category_setup_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "core/settings/category_registry.h"
#include "core/settings/default_categories.h"
#include "dialogs/modal_script.h"
#include "dialogs/settings/categories/list_buttons.h"
#include "dialogs/settings/settings_fixture.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::Type;

// The typed text is trimmed and compared without regard to case, so "  region " matches the listed
// "Region" and a text of blanks counts as empty. With a selection Replace takes the same verdict
// as Add; without one it has no value at all, which is different from false. Delete depends on the
// selection alone.
TEST(ListButtons, AddNeedsANewTrimmedTextAndReplaceFollowsItOnlyWithASelection) {
  const std::vector<std::string> listed{"Region", "Sector"};
  struct Case {
    const char* typed;
    bool selected;
    bool add;
    std::optional<bool> replace;
  };
  for (const Case& test : std::initializer_list<Case>{{"Tenure", true, true, true},
                                                      {"  region ", true, false, false},
                                                      {"   ", true, false, false},
                                                      {"Tenure", false, true, std::nullopt},
                                                      {"SECTOR", false, false, std::nullopt}}) {
    const TListButtons buttons = ListButtons(listed, test.typed, test.selected);
    EXPECT_EQ(buttons.Add, test.add) << test.typed;
    EXPECT_EQ(buttons.Replace, test.replace) << test.typed;
    EXPECT_EQ(buttons.Delete, test.selected) << test.typed;
  }
}

// Starts from Region with North and South and Sector with Retail, both in memory and on disk. A
// test passes one step that plays the whole dialog, then looks at the registry, the file or the
// recorded message boxes.
class CategorySetup : public ::testing::Test {
 protected:
  CategorySetup() {
    registry.AddValue("Region", "North");
    registry.AddValue("Region", "South");
    registry.AddValue("Sector", "Retail");
    // Puts a file in the folder before the test body runs, so that the folder hashes have
    // something to compare.
    registry.SaveToFile();
  }

  // The step runs inside the modal dialog and has to close it, since the call returns only then.
  // The result is true after OK and false after Cancel.
  bool Execute(ModalScript::Step step) {
    ModalScript script({std::move(step)});
    return TCategorySetupDlgForm::Execute("Property Categories", registry,
                                          VDefaultPropertyCategories());
  }

  // Copies the row texts in list order. The copy lets a test compare them after the dialog is
  // gone; the list must exist under that object name, as the pointer is not checked.
  static QStringList Entries(QDialog& dialog, const char* list) {
    QStringList entries;
    auto* widget = dialog.findChild<QListWidget*>(list);
    for (int row = 0; row < widget->count(); ++row) entries << widget->item(row)->text();
    return entries;
  }

  testing::SettingsSystem prompts;
  // The next three members depend on their order: the file path is built from the folder, and the
  // registry from the path.
  testing::TempFolder folder;
  std::string file = folder.PathOf("PropertyCategories.ini");
  VCategoryRegistry registry{file};
};

TEST_F(CategorySetup, AListedNameInAnotherCaseIsNotAddedAgain) {
  // Starts with the opposite of the expected value, so the check below fails if the step never
  // ran.
  bool addEnabled = true;
  QStringList categories;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    Type(dialog, "CategoryType", " region ");
    addEnabled = dialog.findChild<QPushButton*>("btnCategoryAdd")->isEnabled();
    // Add is clicked although it should be disabled; the list of three names below shows that no
    // second Region came of it.
    Click(dialog, "btnCategoryAdd");
    Type(dialog, "CategoryType", "Tenure");
    Click(dialog, "btnCategoryAdd");
    categories = Entries(dialog, "Categories");
    testing::SaveWindowPicture(dialog, "category_setup_dialog.png");
    Click(dialog, "OK");
  }));
  EXPECT_FALSE(addEnabled);
  EXPECT_EQ(categories, (QStringList{"Region", "Sector", "Tenure"}));
  // A second registry on the same file shows what OK wrote, independently of the one the dialog
  // was given.
  VCategoryRegistry saved(file);
  ASSERT_TRUE(saved.LoadFromFile());
  EXPECT_EQ(saved.GetTableNames(), (std::vector<std::string>{"Region", "Sector", "Tenure"}));
}

// South in row 1 is selected, but typing moves the selection to row 0, so Replace turns North into
// East and leaves South. Had the selection stayed, the result would be North and East.
TEST_F(CategorySetup, TypingAValueSelectsTheFirstValueSoReplaceRenamesIt) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    dialog.findChild<QListWidget*>("Categories")->setCurrentRow(0);
    dialog.findChild<QListWidget*>("Values")->setCurrentRow(1);
    Type(dialog, "CategoryValue", "East");
    Click(dialog, "btnValueReplace");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(registry.GetValues("Region"), (std::vector<std::string>{"East", "South"}));
}

// Row 1 is Sector, whose value is Retail. The values are read before OK, while the dialog is still
// open, to show that Retail does not linger after its category is deleted.
TEST_F(CategorySetup, DeletingTheSelectedCategoryEmptiesTheValues) {
  QStringList values;
  QStringList categories;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    dialog.findChild<QListWidget*>("Categories")->setCurrentRow(1);
    Click(dialog, "btnCategoryDelete");
    values = Entries(dialog, "Values");
    categories = Entries(dialog, "Categories");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(categories, (QStringList{"Region"}));
  EXPECT_TRUE(values.isEmpty());
  EXPECT_EQ(registry.GetTableNames(), (std::vector<std::string>{"Region"}));
}

// Goes through adding, renaming, deleting and loading the defaults before Cancel, to show that
// these edits touch neither the registry passed in nor its file.
TEST_F(CategorySetup, CancelAfterAddingRenamingAndDeletingChangesNothing) {
  const auto before = testing::FolderHashes(folder.Path());
  // The one answer is for the defaults question. The questions checked below hold nothing else, so
  // deleting the value West must not ask.
  prompts.boxes.confirmAnswers = {true};
  ASSERT_FALSE(Execute([](QDialog& dialog) {
    Type(dialog, "CategoryType", "Tenure");
    Click(dialog, "btnCategoryAdd");
    dialog.findChild<QListWidget*>("Categories")->setCurrentRow(0);
    Type(dialog, "CategoryType", "Area");
    Click(dialog, "btnCategoryReplace");
    Type(dialog, "CategoryValue", "West");
    Click(dialog, "btnValueAdd");
    Click(dialog, "btnValueDelete");
    Click(dialog, "btnDefaults");
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(prompts.boxes.questions,
            (std::vector<std::string>{"Replace existing categories with defaults?"}));
  EXPECT_EQ(testing::FolderHashes(folder.Path()), before);
  EXPECT_EQ(registry.GetTableNames(), (std::vector<std::string>{"Region", "Sector"}));
  EXPECT_EQ(registry.GetValues("Region"), (std::vector<std::string>{"North", "South"}));
}

TEST_F(CategorySetup, AFileThatCannotBeWrittenIsReportedAndTheRegistryStays) {
  const auto before = testing::FolderHashes(folder.Path());
  bool stayedOpen = false;
  ASSERT_FALSE(Execute([&](QDialog& dialog) {
    Type(dialog, "CategoryType", "Tenure");
    Click(dialog, "btnCategoryAdd");
    {
      // The folder is unwritable only within this block, so just the OK click meets the failure
      // and the later steps and hash check find the folder as usual.
      const testing::UnwritableFolder locked(folder.Path());
      Click(dialog, "OK");
    }
    // Has to be read before Cancel, which closes the dialog in any case.
    stayedOpen = dialog.isVisible();
    Click(dialog, "Cancel");
  }));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(prompts.boxes.errors.size(), 1u);
  EXPECT_EQ(testing::FolderHashes(folder.Path()), before);
  EXPECT_EQ(registry.GetTableNames(), (std::vector<std::string>{"Region", "Sector"}));
}

}  // namespace
}  // namespace brantor
