// The currency codes dialog: the installation's codes edited in a grid on a working list.
#include "dialogs/settings/currencies/currency_codes_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <algorithm>

#include "core/currencies/currency_code.h"
#include "dialogs/modal_script.h"
#include "dialogs/settings/settings_fixture.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/grid/grid_view.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// Grid columns in display order. The file written by the fixture lists Suffix before Description,
// so the two orders must not be mixed up.
enum { kCode, kSymbol, kDescription, kSuffix };

class CurrencyCodesDialog : public ::testing::Test {
 protected:
  // The list is constructed before this body writes the file and is not loaded here; the codes the
  // tests find in the grid come from the dialog reading the file when it opens.
  CurrencyCodesDialog() {
    testing::WriteTextFile(file,
                           "[GBP]\nSymbol=L\nSuffix=FALSE\nDescription=Pound Sterling\n"
                           "[EUR]\nSymbol=E\nSuffix=TRUE\nDescription=Euro\n");
  }

  bool Execute(ModalScript::Step step) {
    ModalScript script({std::move(step)});
    return TCurrencyDlgForm::Execute(codes);
  }

  // The codes the file holds now.
  std::vector<std::string> Saved() const {
    // Reads through a list of its own, so the result reflects the file and not what the dialog
    // left in codes.
    VCurrencyCodeList read(file);
    read.LoadFromFile();
    std::vector<std::string> saved;
    for (int index = 0; index < read.GetCount(); ++index) saved.push_back(read.GetItem(index).Code);
    return saved;
  }

  testing::SettingsSystem prompts;
  testing::TempFolder folder;
  std::string file = folder.PathOf("CurrencyCodes.ini");
  VCurrencyCodeList codes{file};
};

// Dereferences without a check, so the grid must exist under this object name.
TGridView& Grid(QDialog& dialog) {
  return *dialog.findChild<TGridView*>("tvCodes");
}

void Trigger(QDialog& dialog, const char* action) {
  dialog.findChild<QAction*>(action)->trigger();
}

// GBP and EUR fill rows 0 and 1, so row 2 is the new-item row. Writing CHF there makes it a record
// and moves the new-item row to 3. The record begun in row 3 has a description, but its code is
// only blanks, and that alone drops it.
TEST_F(CurrencyCodesDialog, ARowWithABlankCodeIsDroppedOnOK) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    QAbstractItemModel& rows = *Grid(dialog).model();
    // Through the new-item row, as the user adds a code.
    rows.setData(rows.index(2, kCode), "CHF");
    // The suffix is a check box, so it is set through the check state role and not as text.
    rows.setData(rows.index(2, kSuffix), Qt::Checked, Qt::CheckStateRole);
    rows.setData(rows.index(3, kCode), "   ");
    rows.setData(rows.index(3, kDescription), "No code");
    testing::SaveWindowPicture(dialog, "currency_codes_dialog.png");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(Saved(), (std::vector<std::string>{"GBP", "EUR", "CHF"}));
  ASSERT_EQ(codes.GetCount(), 3);
  EXPECT_TRUE(codes.GetItem(2).Suffix);
}

// GBP, EUR becomes GBP, USD, EUR after the insertion at row 1. With row 0 focused, the first
// deletion is declined and changes nothing; the second is confirmed and removes GBP, leaving USD,
// EUR.
TEST_F(CurrencyCodesDialog, InsertRowPutsAnEmptyCodeAtTheFocusedRowAndDeleteRowAsksFirst) {
  prompts.boxes.confirmAnswers = {false, true};
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    TGridView& grid = Grid(dialog);
    grid.FocusRecord(1);
    Trigger(dialog, "actInsertRow");
    grid.model()->setData(grid.model()->index(1, kCode), "USD");
    grid.FocusRecord(0);
    Trigger(dialog, "actDeleteRow");
    Trigger(dialog, "actDeleteRow");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(prompts.boxes.questions, (std::vector<std::string>{"Delete row?", "Delete row?"}));
  ASSERT_EQ(codes.GetCount(), 2);
  EXPECT_EQ(codes.GetItem(0).Code, "USD");
  EXPECT_EQ(codes.GetItem(1).Code, "EUR");
  std::vector<std::string> saved = Saved();
  // Sorted so that this check covers which codes were saved and not their order in the file; the
  // order in memory is checked above.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"EUR", "USD"}));
}

TEST_F(CurrencyCodesDialog, CancelKeepsTheCodesAsTheFileHadThemWhenTheDialogOpened) {
  const auto before = testing::FolderHashes(folder.Path());
  // The list is still empty here, so the added code is item 0 and the next line names it JPY in
  // memory only. After Cancel the list holds the file's two codes, which shows that opening the
  // dialog reloads it.
  codes.Add(std::make_unique<VCurrencyCode>());
  codes.GetItem(0).Code = "JPY";
  ASSERT_FALSE(Execute([](QDialog& dialog) {
    Grid(dialog).model()->setData(Grid(dialog).model()->index(0, kSymbol), "$");
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(testing::FolderHashes(folder.Path()), before);
  ASSERT_EQ(codes.GetCount(), 2);
  EXPECT_EQ(codes.GetItem(0).Symbol, "L");
}

// The trailing blank in "GBP " makes the edit recognisable: the grid must still show exactly this
// text after the failed OK, while the caller's list keeps the symbol L from the file.
TEST_F(CurrencyCodesDialog, AFileThatCannotBeWrittenIsReportedAndTheEditsStayInTheDialog) {
  const auto before = testing::FolderHashes(folder.Path());
  QString kept;
  ASSERT_FALSE(Execute([&](QDialog& dialog) {
    QAbstractItemModel& rows = *Grid(dialog).model();
    rows.setData(rows.index(0, kSymbol), "GBP ");
    {
      // Lifted at the end of the block, before the grid is read and the dialog cancelled.
      const testing::UnwritableFolder locked(folder.Path());
      Click(dialog, "OK");
    }
    kept = rows.index(0, kSymbol).data().toString();
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(kept, "GBP ");
  EXPECT_EQ(prompts.boxes.errors.size(), 1u);
  EXPECT_EQ(testing::FolderHashes(folder.Path()), before);
  EXPECT_EQ(codes.GetItem(0).Symbol, "L");
}

}  // namespace
}  // namespace brantor
