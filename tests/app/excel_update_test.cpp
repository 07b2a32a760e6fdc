// Excel > Update: the DCF is built for the workbook, written into it, opened, and cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/excel_commands.h"
#include "core/model/container/model.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "sheets/import/cell_value_text.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/workbook_writer.h"
#include "support/let_unit_model.h"
#include "support/quiet_services.h"
#include "support/scripted_message_boxes.h"
#include "support/spreadsheet_locks.h"
#include "support/temp_folder.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/document_opener.h"

namespace brantor {
namespace {

using testing::Day;

class ExcelUpdateTest : public ::testing::Test {
 protected:
  ExcelUpdateTest() {
    testing::KnowPounds();
    VProperty& property = model.Portfolio.Properties.AddProperty();
    property.Name = "High Street";
    property.CurrencyCode = "GBP";
    property.Date = Day(1, 1, 2020);
    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    // The lease covers the whole DCF period, so rent falls in each of its columns.
    unit->Lease.StartDate = Day(1, 1, 2015);
    unit->Lease.ExpiryDate = Day(31, 12, 2030);
    unit->CurrentRent = Money::FromDouble(100000);
    unit->ERV.Value = 100000;
    // release() gives up this scope's hold on the unit as it is handed to the property's list.
    property.Units.Add(unit.release());
    VDCFSettings& settings = GetDCF(model.Portfolio).Settings;
    settings.StartDate = Day(1, 1, 2020);
    settings.ExitDate = Day(31, 12, 2022);
    // 1 January 2020 to 31 December 2022 is 36 months, which at 12 a column makes three columns.
    settings.Interval = 12;
    Workbook workbook;
    // The sheet already there takes index 0, so the update's own sheet is looked for at index 1.
    workbook.AddWorksheet().SetName("Summary");
    WriteWorkbookFile(workbook, folder.PathOf("Estate.xlsx"));
  }

  VModel model;
  testing::TempFolder folder;
  testing::SilentProgressFactory progress;
  testing::RecordingOpener opener;
  testing::ScriptedMessageBoxes boxes;

  // The processes the update looks at, none of them of the machine.
  std::string Processes(const std::vector<std::string>& programs) {
    return testing::ProcessTable(folder.PathOf("proc"), programs);
  }
};

TEST_F(ExcelUpdateTest, WritesThePortfolioDCFIntoTheModelsWorkbookOpensItAndClearsTheDCF) {
  // Just the name Estate.brm is given and no such file is written; the workbook is the one of the
  // same name ending in .xlsx.
  ASSERT_TRUE(UpdateLinkedWorkbook(model, folder.PathOf("Estate.brm"), progress, opener, boxes,
                                   Processes({})));
  EXPECT_EQ(opener.opened, std::vector<std::string>{folder.PathOf("Estate.xlsx")});
  EXPECT_EQ(model.ExcelOptions.FileName, folder.PathOf("Estate.xlsx"));
  EXPECT_EQ(model.ExcelOptions.StartDate, Day(1, 1, 2020));
  // The rows are gone from the model although the workbook read below holds their figures, so
  // clearing must come after writing.
  EXPECT_EQ(GetDCF(model.Portfolio).GetRowCount(), 0);
  const Workbook workbook = ReadWorkbookFile(folder.PathOf("Estate.xlsx"));
  ASSERT_EQ(workbook.SheetCount(), 2);
  const Worksheet& data = workbook.Sheet(1);
  EXPECT_EQ(data.Name(), "ORVANE Brantor Data");
  EXPECT_EQ(CellValueText(workbook, data, 1, 3), "Gross Rent");
  // Three yearly columns of rent.
  for (int col = 3; col <= 5; ++col) {
    // Column first, then row: row 3 is the one labelled Gross Rent in column 1, and its figures
    // start in column 3.
    const SheetCell* rent = data.CellAt(col, 3);
    ASSERT_NE(rent, nullptr) << col;
    EXPECT_GT(rent->Number, 0) << col;
  }
  // Columns 3 to 5 hold the three years, so nothing may follow in column 6.
  EXPECT_EQ(data.CellAt(6, 3), nullptr);
}

// A spreadsheet program killed while it had the workbook open left its lock: the update says it
// removed it, then opens the workbook, whatever the machine runs beside the listed processes.
TEST_F(ExcelUpdateTest, ALockLeftByAProgramNoLongerRunningIsRemovedAndTheUserTold) {
  const std::string lock = folder.PathOf(".~lock.Estate.xlsx#");
  // The stream is a temporary, closed at the end of this statement, so the lock is complete on
  // disk before the update looks at it. It names this user and host.
  std::ofstream(lock) << testing::LockText(testing::ThisUser(), testing::ThisHost());
  // Kept in a variable so that it lasts until the test ends, through the whole update.
  const testing::RunningSpreadsheetProgram elsewhere(folder.PathOf(""));
  // Neither listed process is a spreadsheet program, so the lock counts as left behind.
  ASSERT_TRUE(UpdateLinkedWorkbook(model, folder.PathOf("Estate.brm"), progress, opener, boxes,
                                   Processes({"bash", "sleep"})));
  EXPECT_FALSE(std::filesystem::exists(lock));
  ASSERT_EQ(boxes.informations.size(), 1u);
  EXPECT_NE(boxes.informations[0].find(lock), std::string::npos) << boxes.informations[0];
  EXPECT_EQ(opener.opened, std::vector<std::string>{folder.PathOf("Estate.xlsx")});
}

TEST_F(ExcelUpdateTest, AModelNeverSavedWithoutAWorkbookNameStoresNothing) {
  try {
    // Reaching the next line means no error was thrown, which fails the test; an exception of
    // another type is not caught here and fails it too.
    UpdateLinkedWorkbook(model, "", progress, opener, boxes, Processes({}));
    ADD_FAILURE() << "updated without a workbook";
  } catch (const EVError& error) {
    // rfind from position 0 finds the text only at the very start, so this checks how the message
    // begins.
    EXPECT_EQ(std::string(error.what()).rfind("The model has not been saved", 0), 0u);
  }
  EXPECT_EQ(model.ExcelOptions.FileName, "");
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(GetDCF(model.Portfolio).GetRowCount(), 0);
}

}  // namespace
}  // namespace brantor
