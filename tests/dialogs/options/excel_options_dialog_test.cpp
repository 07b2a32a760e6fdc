// The spreadsheet options dialog: a workbook beside the model kept by its bare name, the interval
// list, the dates and Cancel.
#include "dialogs/options/excel_options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include "core/model/settings/excel_options.h"
#include "core/runtime/date_time.h"
#include "dialogs/modal_script.h"
#include "dialogs/options/workbook_name.h"
#include "support/window_picture.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/interval_combo.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::Type;

// Folders differing in letter case are different folders on this system: such a workbook keeps
// its whole name, so it is never taken for one beside the model.
TEST(WorkbookName, IsBareOnlyWhenTheWorkbookLiesInTheModelsFolder) {
  // The second row shows that ".." is resolved before the folders are compared:
  // /home/val/models/../models is the model's own folder. With no model path there is no folder to
  // compare with, so both a bare name and a full one stay as typed, and an empty name stays empty.
  const struct {
    const char* Typed;
    const char* Model;
    const char* Stored;
  } cases[] = {
      {"/home/val/models/Fund.xlsx", "/home/val/models/Fund.brm", "Fund.xlsx"},
      {"/home/val/models/../models/Fund.xlsx", "/home/val/models/Fund.brm", "Fund.xlsx"},
      {"/home/Val/Models/Fund.xlsx", "/home/val/models/Fund.brm", "/home/Val/Models/Fund.xlsx"},
      {"/home/val/books/Fund.xlsx", "/home/val/models/Fund.brm", "/home/val/books/Fund.xlsx"},
      {"Fund.xlsx", "", "Fund.xlsx"},
      {"/home/val/Fund.xlsx", "", "/home/val/Fund.xlsx"},
      {"", "/home/val/models/Fund.brm", ""},
  };
  for (const auto& [typed, model, stored] : cases)
    EXPECT_EQ(StoredWorkbookName(typed, model), stored) << typed << " beside " << model;
}

// The interval 24 is shown as "Annual" and comes back as 12, although the script never touches
// that list: OK stores what the control shows, not what the options held before.
TEST(ExcelOptionsDialog, ShowsTheOptionsAndStoresWhatWasTypedOnOK) {
  VExcelOptions options;
  options.FileName = "Fund.xlsx";
  // ExitDate is left unset here, and its edit then shows an empty text rather than some date.
  options.StartDate = EncodeDate(2007, 1, 1);
  options.Interval = 24;
  options.Projections = true;
  ModalScript script({[](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Excel Options");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("FileName")->text(), "Fund.xlsx");
    EXPECT_EQ(dialog.findChild<TDateEdit*>("StartDate")->text(), "01/01/2007");
    EXPECT_EQ(dialog.findChild<TDateEdit*>("ExitDate")->text(), "");
    EXPECT_EQ(dialog.findChild<TIntervalCombo*>("Interval")->currentText(), "Annual");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("Projections")->isChecked());
    testing::SaveWindowPicture(dialog, "excel_options.png");
    Type(dialog, "FileName", "/home/val/models/Budget.xlsx");
    // Dates are read day first; 31 could not be a month.
    Type(dialog, "ExitDate", "31/12/2016");
    dialog.findChild<QCheckBox*>("SelectedProperty")->setChecked(true);
    Click(dialog, "OK");
  }});
  // The model's path decides how the workbook is stored: Budget.xlsx was typed with the folder of
  // Fund.brm, so only its bare name remains.
  ASSERT_TRUE(TExcelOptionsDlgForm::Execute(options, "/home/val/models/Fund.brm"));
  EXPECT_EQ(options.FileName, "Budget.xlsx");
  EXPECT_EQ(options.Interval, 12);
  EXPECT_EQ(options.ExitDate, EncodeDate(2016, 12, 31));
  EXPECT_EQ(options.StartDate, EncodeDate(2007, 1, 1));
  EXPECT_TRUE(options.SelectedProperty);
}

// Both controls are changed before Cancel, so the untouched options show that edits reach them
// only through OK. Execute tells the two apart by its result, true for OK and false for Cancel.
TEST(ExcelOptionsDialog, CancelChangesNothing) {
  VExcelOptions options;
  options.Interval = 3;
  ModalScript script({[](QDialog& dialog) {
    Type(dialog, "FileName", "/tmp/Other.xlsx");
    dialog.findChild<TIntervalCombo*>("Interval")->setCurrentIndex(0);
    Click(dialog, "Cancel");
  }});
  EXPECT_FALSE(TExcelOptionsDlgForm::Execute(options, ""));
  EXPECT_EQ(options.FileName, "");
  EXPECT_EQ(options.Interval, 3);
}

}  // namespace
}  // namespace brantor
