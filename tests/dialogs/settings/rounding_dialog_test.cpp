// The rounding dialog: bands edited in a grid of five rows, written to their file on OK only.
#include "dialogs/settings/rounding/rounding_dialog.h"

#include <gtest/gtest.h>

#include "core/runtime/money.h"
#include "core/settings/rounding_rules.h"
#include "dialogs/modal_script.h"
#include "dialogs/settings/settings_fixture.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::TypeInCell;

// Column order of the grid.
enum { kFrom, kDigits };

class RoundingDialog : public ::testing::Test {
 protected:
  // Three bands for a grid of five rows, so rows 3 and 4 start empty. The file is written after
  // rules is constructed, and the tests rely on the dialog to load it.
  RoundingDialog() {
    testing::WriteTextFile(file,
                           "[Band0]\nFrom=0\nDigits=2\n[Band1]\nFrom=10000\nDigits=3\n"
                           "[Band2]\nFrom=100000\nDigits=4\n");
  }

  bool Execute(ModalScript::Step step) {
    ModalScript script({std::move(step)});
    return TRoundingDlgForm::Execute(rules);
  }

  // What the file holds now, as (From in money, Digits) pairs.
  std::vector<std::pair<Money, int>> Saved() const {
    // The bounds become Money so that they compare as exact amounts and not as doubles.
    VRoundingRules read(file);
    read.LoadFromFile();
    std::vector<std::pair<Money, int>> bands;
    for (int index = 0; index < read.Bands().Count(); ++index)
      bands.emplace_back(Money::FromDouble(read.Bands()[index].From), read.Bands()[index].Digits);
    return bands;
  }

  testing::SettingsSystem prompts;
  // A shorthand for the boxes inside prompts, so it has to be declared after it.
  testing::ScriptedMessageBoxes& boxes = prompts.boxes;
  testing::TempFolder folder;
  std::string file = folder.PathOf("RoundingRules.ini");
  VRoundingRules rules{file};
};

TGridView& Grid(QDialog& dialog) {
  return *dialog.findChild<TGridView*>("Grid");
}

// Row 1, the band from 10,000, goes when its digits are cleared. The new band typed into the first
// empty row keeps its place after 100,000 although its bound is smaller, so bands are saved in row
// order and not sorted.
TEST_F(RoundingDialog, ClearingTheDigitsOfABandRemovesItAndATypedFromKeepsFourDecimals) {
  int rows = 0;
  QString shownFrom;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    TGridView& grid = Grid(dialog);
    rows = grid.model()->rowCount();
    shownFrom = grid.model()->index(1, kFrom).data().toString();
    // An empty variant clears the cell, which is different from entering 0 digits.
    grid.model()->setData(grid.model()->index(1, kDigits), QVariant());
    TypeInCell(grid, 3, kFrom, "12.34567");
    TypeInCell(grid, 3, kDigits, "1");
    testing::SaveWindowPicture(dialog, "rounding_dialog.png");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(shownFrom, "10,000");
  // Raw money counts ten-thousandths: 1,000,000,000 is 100,000, and 12.34567 is rounded to
  // 12.3457, which is 123457.
  const std::vector<std::pair<Money, int>> expected{
      {Money::FromRaw(0), 2}, {Money::FromRaw(1'000'000'000), 4}, {Money::FromRaw(123457), 1}};
  EXPECT_EQ(Saved(), expected);
  ASSERT_EQ(rules.Bands().Count(), 3);
  EXPECT_EQ(rules.Bands()[1].From, 100000);
  EXPECT_EQ(rules.Bands()[2].From, 12.3457);
}

TEST_F(RoundingDialog, ShowsItsBandsWholeAtALargerFont) {
  // Has to be in place before the dialog is built and last until it closes, since the column
  // widths are measured under this font.
  const testing::ScopedApplicationFont larger(12);
  Execute([&](QDialog& dialog) {
    testing::SaveWindowPicture(dialog, "rounding_dialog_font12.png");
    TGridView& grid = Grid(dialog);
    // Row 2 holds 100,000, the longest bound in the file; the column must be wider than its text
    // for the number to show whole.
    EXPECT_GT(grid.columnWidth(kFrom), grid.fontMetrics().horizontalAdvance(
                                           grid.model()->index(2, kFrom).data().toString()));
    Click(dialog, "Cancel");
  });
}

TEST_F(RoundingDialog, CancelLeavesTheFileAndTheRulesAsTheFileHasThem) {
  const auto before = testing::FolderHashes(folder.Path());
  // Changes the rules in memory only. After Cancel they hold the file's three bands again with 2
  // digits in the first, so neither these defaults nor the typed 7 remain.
  rules.SetDefaults();
  ASSERT_FALSE(Execute([](QDialog& dialog) {
    Grid(dialog).model()->setData(Grid(dialog).model()->index(0, kDigits), 7);
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(testing::FolderHashes(folder.Path()), before);
  ASSERT_EQ(rules.Bands().Count(), 3);
  EXPECT_EQ(rules.Bands()[0].Digits, 2);
}

TEST_F(RoundingDialog, BandsBeyondTheFifthAreShownAndKept) {
  rules.Bands().Clear();
  // Gives bounds 0 to 6 with 1 to 7 digits, as a raw step of 10,000 is one whole unit. The last
  // band is therefore 6 with 7 digits, checked below as raw 60,000.
  for (int band = 0; band < 7; ++band) rules.AddBand(band + 1, Money::FromRaw(band * 10'000));
  rules.SaveToFile();
  int rows = 0;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    rows = Grid(dialog).model()->rowCount();
    Click(dialog, "OK");
  }));
  // Five rows are a minimum and not a limit: the grid grows to seven, and OK without an edit must
  // not cut the file back to five.
  EXPECT_EQ(rows, 7);
  EXPECT_EQ(Saved().size(), 7u);
  EXPECT_EQ(Saved().back(), std::make_pair(Money::FromRaw(60'000), 7));
}

TEST_F(RoundingDialog, AFileThatCannotBeWrittenIsReportedAndNothingIsLost) {
  const auto before = testing::FolderHashes(folder.Path());
  bool stayedOpen = false;
  ASSERT_FALSE(Execute([&](QDialog& dialog) {
    Grid(dialog).model()->setData(Grid(dialog).model()->index(0, kDigits), 5);
    {
      // Covers the OK click alone, so Cancel and the hash comparison run with the folder writable
      // again.
      const testing::UnwritableFolder locked(folder.Path());
      Click(dialog, "OK");
    }
    stayedOpen = dialog.isVisible();
    Click(dialog, "Cancel");
  }));
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(boxes.errors.size(), 1u);
  // The message has to contain the full path of the file that could not be written, not just say
  // that saving failed.
  EXPECT_NE(boxes.errors[0].find(file), std::string::npos) << boxes.errors[0];
  EXPECT_EQ(testing::FolderHashes(folder.Path()), before);
  // The 5 typed into the grid must not have reached the caller's rules, even though OK was
  // pressed.
  EXPECT_EQ(rules.Bands()[0].Digits, 2);
}

}  // namespace
}  // namespace brantor
