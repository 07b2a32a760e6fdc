// The data-source dialog: the files and refresh options of a model's data source, edited on a
// working copy.
#include "dialogs/data_source/data_source_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "core/model/data_source/data_source.h"
#include "dialogs/data_source/data_source_fixture.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// Edits a data source of two files, one beside the model and one elsewhere with a password,
// through the dialog run modally by a scripted step. The step works on the grid, the buttons and
// the setup page while the dialog is open; the tests then read the source itself, which shows what
// OK stored or that Cancel stored nothing. File choices and delete confirmations come from the
// scripted prompts, which must be filled before the dialog runs.
class DataSourceDialog : public ::testing::Test {
 protected:
  DataSourceDialog() {
    source.AddFile("east.pie", "");
    source.AddFile("/data/d/west.cpi", "secret");
    source.Options.UnitFields = {TDataSourceUnitField::CurrentRent, TDataSourceUnitField::ERV};
  }

  // The script has to exist before the dialog opens, because Execute returns only once the step
  // has closed it. The default folder is the one that "east.pie" is taken to lie in.
  bool Execute(ModalScript::Step step, const std::string& modelFolder = "/out/m/") {
    ModalScript script({std::move(step)});
    return TDataSourceDlgForm::Execute(source, modelFolder);
  }

  // Reads the source and not the grid, so inside a step it would not show edits that are still
  // pending.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& file : source.Files) names.push_back(file->FileName);
    return names;
  }

  testing::DataSourceSystem prompts;
  // Built on the model inside prompts, so it must stay declared after it: members are constructed
  // in this order and destroyed in reverse.
  VDataSource source{prompts.model};
};

TGridView& Grid(QDialog& dialog) {
  return *dialog.findChild<TGridView*>("tvDataFiles");
}

// Goes through the grid's model with the default display role, so a password comes back as its
// mask and not as its text.
QString Shown(QDialog& dialog, int row, int column) {
  QAbstractItemModel& rows = *Grid(dialog).model();
  return rows.data(rows.index(row, column)).toString();
}

// The model folder is /out/m/, so /out/m/north.pie is stored as "north.pie", while
// /data/d/south.pie lies outside and keeps its full path. The two answers are used up in order,
// one for each click on btnAdd.
TEST_F(DataSourceDialog, AddedFilesKeepTheirNameAloneInTheModelFolderElseTheirPath) {
  prompts.files.answers = {"/out/m/north.pie", "/data/d/south.pie"};
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    EXPECT_EQ(Shown(dialog, 1, 1), "******");
    EXPECT_EQ(Shown(dialog, 1, 2), "OK");
    Click(dialog, "btnAdd");
    Click(dialog, "btnAdd");
    testing::SaveWindowPicture(dialog, "data_source_dialog.png");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"east.pie", "/data/d/west.cpi", "north.pie",
                                                   "/data/d/south.pie"}));
  // The grid shows only stars for this password; the check makes sure that OK does not store the
  // mask in its place.
  EXPECT_EQ(source.GetItem(1).Password, "secret");
  ASSERT_EQ(prompts.files.asked.size(), 2u);
  EXPECT_EQ(prompts.files.asked[0].Title, "Select File");
  EXPECT_EQ(prompts.files.asked[0].Folder, "/out/m/");
  EXPECT_EQ(prompts.files.asked[0].Filter, "PISCES Files (*.pie; *.cpi)");
}

// With no model folder there is nothing to shorten the name against, so /out/m/north.pie stays
// whole.
TEST_F(DataSourceDialog, AModelNeverSavedKeepsFullPathsAndGivesNoStartFolder) {
  prompts.files.answers = {"/out/m/north.pie"};
  ASSERT_TRUE(Execute(
      [](QDialog& dialog) {
        Click(dialog, "btnAdd");
        Click(dialog, "OK");
      },
      ""));
  EXPECT_EQ(FileNames().back(), "/out/m/north.pie");
  EXPECT_EQ(prompts.files.asked.at(0).Folder, "");
}

// The browse button of a file-name cell starts in that entry's folder and replaces its name.
TEST_F(DataSourceDialog, TheBrowseButtonOfACellChoosesItsFile) {
  prompts.files.answers = {"/out/m/renamed.pie"};
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    TGridView& grid = Grid(dialog);
    const QModelIndex cell = grid.model()->index(1, TdsDataFile::kFileName);
    grid.setCurrentIndex(cell);
    // The browse action belongs to the cell's editor, so the cell must be in edit mode before it
    // can be found.
    grid.edit(cell);
    QWidget* editor = grid.Delegate().OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto* browse = editor->findChild<QAction*>("actBrowseFile");
    ASSERT_NE(browse, nullptr);
    browse->trigger();
    Click(dialog, "OK");
  }));
  // Row 1 held /data/d/west.cpi, which is why the chooser starts in /data/d. The file chosen lies
  // in the model folder, so the entry shrinks to "renamed.pie".
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"east.pie", "renamed.pie"}));
  EXPECT_EQ(prompts.files.asked.at(0).Folder, "/data/d");
}

TEST_F(DataSourceDialog, APasswordIsTypedMasked) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    TGridView& grid = Grid(dialog);
    const QModelIndex cell = grid.model()->index(0, TdsDataFile::kPassword);
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(grid.Delegate().OpenEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
    editor->setText("pw");
    // OK is clicked with the editor still open, so the typed password reaches the source only if
    // the dialog commits the pending edit first.
    Click(dialog, "OK");
  }));
  EXPECT_EQ(source.GetItem(0).Password, "pw");
}

TEST_F(DataSourceDialog, RowsWithAnEmptyNameAreDroppedOnOK) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    QAbstractItemModel& rows = *Grid(dialog).model();
    // Emptying row 0 leaves only west.cpi after OK, so it moves up and is read as item 0 below.
    rows.setData(rows.index(0, TdsDataFile::kFileName), "");
    // The status is the last load's, not the user's.
    rows.setData(rows.index(1, TdsDataFile::kStatus), "Not found");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"/data/d/west.cpi"}));
  EXPECT_EQ(source.GetItem(0).Status, TDataFileStatus::OK);
}

TEST_F(DataSourceDialog, CancelLeavesTheSourceAsItWas) {
  prompts.files.answers = {"/out/m/north.pie", "/out/m/south.pie"};
  // One answer is enough, as only one delete is asked for. Together the steps add two files,
  // delete one, clear the unit fields and change a key, so each kind of edit is shown to stay on
  // the working copy.
  prompts.boxes.confirmAnswers = {true};
  ASSERT_FALSE(Execute([](QDialog& dialog) {
    Click(dialog, "btnAdd");
    Click(dialog, "btnAdd");
    Grid(dialog).FocusRecord(0);
    Click(dialog, "btnDelete");
    Click(dialog, "btnNone");
    dialog.findChild<QComboBox*>("cbUnitRef")->setCurrentIndex(1);
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"east.pie", "/data/d/west.cpi"}));
  EXPECT_EQ(source.Options.UnitFields,
            (TDataSourceUnitFields{TDataSourceUnitField::CurrentRent, TDataSourceUnitField::ERV}));
  EXPECT_EQ(source.Options.UnitRef, TDataSourceKey::Ref);
}

TEST_F(DataSourceDialog, DeleteAsksFirst) {
  // The first answer refuses and the second agrees. The refused delete must leave the row and its
  // focus in place, because the second click deletes the same record without focusing it again.
  prompts.boxes.confirmAnswers = {false, true};
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    Grid(dialog).FocusRecord(0);
    Click(dialog, "btnDelete");
    Click(dialog, "btnDelete");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(prompts.boxes.questions, (std::vector<std::string>{"Delete row?", "Delete row?"}));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"/data/d/west.cpi"}));
}

TEST_F(DataSourceDialog, TheSetupPageGivesTheUnitFieldsAndKeys) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    auto& fields = *dialog.findChild<QListWidget*>("UnitAttributes");
    // The first two items stand for CurrentRent and ERV, the fields the fixture sets, so they open
    // ticked and the third does not.
    EXPECT_EQ(fields.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(fields.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(fields.item(2)->checkState(), Qt::Unchecked);
    Click(dialog, "btnAll");
    // Unticking item 1 after btnAll takes ERV out again, which leaves CurrentRent and
    // NextReviewDate in the stored set.
    fields.item(1)->setCheckState(Qt::Unchecked);
    dialog.findChild<QComboBox*>("cbPropertyRef")->setCurrentIndex(1);
    dialog.findChild<QTabWidget*>("PageControl")->setCurrentIndex(1);
    testing::SaveWindowPicture(dialog, "data_source_dialog_setup.png");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(source.Options.UnitFields,
            (TDataSourceUnitFields{TDataSourceUnitField::CurrentRent,
                                   TDataSourceUnitField::NextReviewDate}));
  // Index 1 of the combo box is Name. The unit key was not touched and must keep Ref, which shows
  // that the two keys are stored separately.
  EXPECT_EQ(source.Options.PropertyRef, TDataSourceKey::Name);
  EXPECT_EQ(source.Options.UnitRef, TDataSourceKey::Ref);
}

// An empty set is a valid choice: OK must store it and not fall back to the fields the source had
// before.
TEST_F(DataSourceDialog, UntickingEveryUnitFieldStoresAnEmptySet) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    Click(dialog, "btnNone");
    Click(dialog, "OK");
  }));
  EXPECT_TRUE(source.Options.UnitFields.IsEmpty());
}

}  // namespace
}  // namespace brantor
