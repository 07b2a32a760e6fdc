#include "sheets/update/workbook_update.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../sheet_files.h"
#include "core/model/settings/excel_options.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/value_row.h"
#include "sheets/import/cell_value_text.h"
#include "sheets/model/workbook.h"
#include "sheets/update/workbook_lock.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/workbook_writer.h"
#include "support/blocked_file.h"
#include "support/let_unit_model.h"
#include "support/spreadsheet_locks.h"
#include "update_files.h"

namespace brantor {
namespace {

namespace fs = std::filesystem;
using testing::Day;
using testing::kS6Rows;
using testing::LockText;
using testing::NamedRowsDCF;
using testing::PartsOf;
using testing::ProcessTable;
using testing::RunningSpreadsheetProgram;
using testing::ThisHost;
using testing::ThisUser;
using testing::WriteZipParts;

constexpr const char* kSheet = "ORVANE Brantor Data";

std::string Bytes(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The names of the parts whose content differs, or that only one of the two has.
std::vector<std::string> ChangedParts(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : after) {
    const auto old = before.find(name);
    if (old == before.end() || old->second != bytes) changed.push_back(name);
  }
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name)) changed.push_back(name);
  }
  return changed;
}

const Worksheet& SheetNamed(const Workbook& workbook, const std::string& name) {
  for (int i = 0; i < workbook.SheetCount(); ++i) {
    if (workbook.Sheet(i).Name() == name) return workbook.Sheet(i);
  }
  throw std::runtime_error("no sheet " + name);
}

class WorkbookUpdateTest : public ::testing::Test {
 protected:
  WorkbookUpdateTest() {
    // The user's workbook: a summary whose formula reads the data sheet, and notes.
    Workbook workbook;
    Worksheet& summary = workbook.AddWorksheet();
    summary.SetName("Summary");
    summary.SetText(1, 1, "Net income, first year");
    summary.SetFormula(2, 1, "='ORVANE Brantor Data'!C5*2");
    summary.SetNumberFormat(2, 1, "#,##0");
    Worksheet& notes = workbook.AddWorksheet();
    notes.SetName("Notes");
    notes.SetText(1, 1, "Kept as it is");
    WriteWorkbookFile(workbook, WorkbookName());
  }

  std::string ModelName() const { return paths_.PathOf("Estate.brx"); }
  std::string WorkbookName() const { return paths_.PathOf("Estate.xlsx"); }
  std::string Update(const VDCF& dcf) { return TExcelUpdate(dcf, options_).Update(ModelName()); }
  std::string ErrorOf(const VDCF& dcf) {
    try {
      Update(dcf);
    } catch (const EVError& error) {
      return error.what();
    }
    return "";
  }

  testing::TestPaths paths_;
  VExcelOptions options_;
};

TEST_F(WorkbookUpdateTest, WritesThePeriodDatesAndTheNamedRowsOfTheDCFIntoItsOwnSheet) {
  const NamedRowsDCF s6(3, kS6Rows);
  const auto before = PartsOf(WorkbookName());
  EXPECT_EQ(Update(s6.DCF), WorkbookName());
  // The options link the model's own workbook and keep the DCF's term.
  EXPECT_EQ(options_.FileName, WorkbookName());
  EXPECT_EQ(options_.StartDate, Day(1, 4, 2010));
  EXPECT_EQ(options_.ExitDate, Day(31, 3, 2013));
  EXPECT_EQ(options_.Interval, 12);

  const Workbook workbook = ReadWorkbookFile(WorkbookName());
  ASSERT_EQ(workbook.SheetNames(), (std::vector<std::string>{"Summary", "Notes", kSheet}));
  const Worksheet& sheet = SheetNamed(workbook, kSheet);
  const char* const months[] = {"Mar-2011", "Mar-2012", "Mar-2013"};
  for (int j = 0; j < 3; ++j) {
    const SheetCell* date = sheet.CellAt(3 + j, 2);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->Number, Day(31, 3, 2011 + j)) << months[j];
    EXPECT_EQ(sheet.StyleOf(*date).NumberFormat, "mmm-yyyy");
    EXPECT_EQ(sheet.StyleOf(*date).FontStyle, kBold);
  }
  EXPECT_EQ(sheet.CellAt(1, 2), nullptr);
  EXPECT_EQ(sheet.LastRow(), 12);
  for (int r = 0; r < static_cast<int>(kS6Rows.size()); ++r) {
    SCOPED_TRACE(kS6Rows[r]);
    const int row = 3 + r;
    EXPECT_EQ(CellValueText(workbook, sheet, 1, row), kS6Rows[r]);
    EXPECT_EQ(CellValueText(workbook, sheet, 2, row), "note " + std::to_string(r + 1));
    for (int j = 0; j < 3; ++j) {
      const SheetCell* value = sheet.CellAt(3 + j, row);
      ASSERT_NE(value, nullptr);
      EXPECT_DOUBLE_EQ(value->Number, (r + 1) * 1000.5 * (j + 1));
      EXPECT_EQ(sheet.StyleOf(*value).FontStyle, 0u);
      const bool rate = kS6Rows[r].find("Yield") != std::string::npos ||
                        kS6Rows[r].find("IRR") != std::string::npos;
      EXPECT_EQ(sheet.StyleOf(*value).NumberFormat, rate ? "0.00%" : "#,##0");
    }
  }
  // The notes are as they were, inside the file too. The summary's formula, which its writer
  // stored without a result, is left as it is, and the workbook asks to be recalculated, so that
  // the formula reads the new figures.
  EXPECT_EQ(CellValueText(workbook, SheetNamed(workbook, "Notes"), 1, 1), "Kept as it is");
  const SheetCell* summary = SheetNamed(workbook, "Summary").CellAt(2, 1);
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(SheetNamed(workbook, "Summary").TextOf(*summary), "='ORVANE Brantor Data'!C5*2");
  EXPECT_FALSE(summary->HasResult);
  EXPECT_EQ(
      ChangedParts(before, PartsOf(WorkbookName())),
      (std::vector<std::string>{"[Content_Types].xml", "xl/_rels/workbook.xml.rels",
                                "xl/styles.xml", "xl/workbook.xml", "xl/worksheets/sheet3.xml"}));
  EXPECT_NE(PartsOf(WorkbookName())["xl/workbook.xml"].find("fullCalcOnLoad=\"1\""),
            std::string::npos);
  // Another program reads the sheet.
  EXPECT_NE(testing::CsvOf(WorkbookName(), 3).find("Gross Rent,note 1"), std::string::npos);
}

TEST_F(WorkbookUpdateTest, ASecondUpdateOfAShorterDCFLeavesNoStaleCellsAndChangesOnlyItsSheet) {
  Update(NamedRowsDCF(3, kS6Rows).DCF);
  const auto first = PartsOf(WorkbookName());
  // Two years and no "Costs": the rows after it move up and the old last rows go.
  std::vector<std::string> fewer = kS6Rows;
  fewer.erase(fewer.begin() + 1);
  options_.StartDate = kEmptyDate;
  options_.ExitDate = kEmptyDate;
  Update(NamedRowsDCF(2, fewer).DCF);

  EXPECT_EQ(ChangedParts(first, PartsOf(WorkbookName())),
            std::vector<std::string>{"xl/worksheets/sheet3.xml"});
  const Workbook workbook = ReadWorkbookFile(WorkbookName());
  ASSERT_EQ(workbook.SheetCount(), 3);
  const Worksheet& sheet = SheetNamed(workbook, kSheet);
  EXPECT_EQ(sheet.LastRow(), 11);
  EXPECT_EQ(CellValueText(workbook, sheet, 1, 4), "Net Income");
  for (int row = 2; row <= 12; ++row) EXPECT_EQ(sheet.CellAt(5, row), nullptr) << row;
  EXPECT_EQ(sheet.CellAt(1, 12), nullptr);
}

// The data sheet as the user leaves it in their spreadsheet program, which saves the whole
// workbook again: a total beside the first row, a remark below the DCF, a wider column, and a
// note (a comment) on the total.
void AddTheUsersWork(const std::string& fileName) {
  Workbook workbook = ReadWorkbookFile(fileName);
  auto& sheet = const_cast<Worksheet&>(SheetNamed(workbook, kSheet));
  sheet.SetFormula(7, 3, "=SUM(C3:F3)");
  sheet.SetText(1, 20, "Checked by JV");
  sheet.SetColumnWidth(7, 18);
  WriteWorkbookFile(workbook, fileName);
  // The sheet of the data is the workbook's third.
  std::map<std::string, std::string> parts = PartsOf(fileName);
  std::string& xml = parts["xl/worksheets/sheet3.xml"];
  const std::size_t end = xml.rfind("</worksheet>");
  ASSERT_NE(end, std::string::npos);
  xml.insert(end, "<legacyDrawing r:id=\"rIdNote\"/>");
  if (xml.find("xmlns:r=") == std::string::npos) {
    xml.insert(xml.find("<worksheet ") + 11,
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
               "relationships\" ");
  }
  parts["xl/worksheets/_rels/sheet3.xml.rels"] =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
      "Id=\"rIdNote\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
      "relationships/vmlDrawing\" Target=\"../drawings/vmlDrawing1.vml\"/><Relationship "
      "Id=\"rIdComments\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
      "relationships/comments\" Target=\"../comments1.xml\"/></Relationships>";
  parts["xl/comments1.xml"] =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><comments "
      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><authors><author>JV"
      "</author></authors><commentList><comment ref=\"G3\" authorId=\"0\"><text><t>Total of "
      "the years</t></text></comment></commentList></comments>";
  parts["xl/drawings/vmlDrawing1.vml"] = "<xml><!-- the note's box --></xml>";
  WriteZipParts(fileName, parts);
}

TEST_F(WorkbookUpdateTest, KeepsWhatTheUserPutOnTheDataSheetThroughUpdates) {
  Update(NamedRowsDCF(4, kS6Rows).DCF);
  AddTheUsersWork(WorkbookName());
  const auto edited = PartsOf(WorkbookName());
  // The same DCF again, then one of three years and no "Costs": the rows after it move up,
  // the last row and column go.
  std::vector<std::string> fewer = kS6Rows;
  fewer.erase(fewer.begin() + 1);
  Update(NamedRowsDCF(4, kS6Rows).DCF);
  options_.StartDate = kEmptyDate;
  options_.ExitDate = kEmptyDate;
  Update(NamedRowsDCF(3, fewer).DCF);

  const Workbook workbook = ReadWorkbookFile(WorkbookName());
  const Worksheet& sheet = SheetNamed(workbook, kSheet);
  for (int r = 0; r < static_cast<int>(fewer.size()); ++r) {
    EXPECT_EQ(CellValueText(workbook, sheet, 1, 3 + r), fewer[r]);
    EXPECT_NE(sheet.CellAt(5, 3 + r), nullptr) << r;
  }
  // None of the cells of the longer DCF stays, in its last row or its last period.
  for (int col = 1; col <= 6; ++col) EXPECT_EQ(sheet.CellAt(col, 12), nullptr) << col;
  for (int row = 2; row <= 12; ++row) EXPECT_EQ(sheet.CellAt(6, row), nullptr) << row;
  // The user's work stays: the formula, the remark, the width and the note; the summary keeps
  // its formula, without the result its writer gave it.
  const SheetCell* total = sheet.CellAt(7, 3);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->Kind, TCellKind::Formula);
  EXPECT_EQ(sheet.TextOf(*total), "=SUM(C3:F3)");
  EXPECT_EQ(CellValueText(workbook, sheet, 1, 20), "Checked by JV");
  EXPECT_EQ(sheet.LastRow(), 20);
  ASSERT_TRUE(sheet.ColumnWidths().contains(7));
  EXPECT_NEAR(sheet.ColumnWidths().at(7), 18, 0.01);
  const auto updated = PartsOf(WorkbookName());
  for (const char* part : {"xl/worksheets/_rels/sheet3.xml.rels", "xl/comments1.xml",
                           "xl/drawings/vmlDrawing1.vml", "xl/worksheets/sheet2.xml"}) {
    EXPECT_EQ(updated.at(part), edited.at(part)) << part;
  }
  const SheetCell* summary = SheetNamed(workbook, "Summary").CellAt(2, 1);
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(SheetNamed(workbook, "Summary").TextOf(*summary), "='ORVANE Brantor Data'!C5*2");
  EXPECT_FALSE(summary->HasResult);
  EXPECT_NE(updated.at("xl/worksheets/sheet3.xml").find("<legacyDrawing r:id=\"rIdNote\"/>"),
            std::string::npos);
  // Another program reads the same.
  const std::string csv = testing::CsvOf(WorkbookName(), 3);
  EXPECT_NE(csv.find("MIRR,note 9"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Checked by JV"), std::string::npos) << csv;
}

TEST_F(WorkbookUpdateTest, FindsItsSheetInAnyCaseAndAddsItToAWorkbookOfAnotherProgram) {
  Update(NamedRowsDCF(3, kS6Rows).DCF);
  {
    // The user renamed the sheet's letters: it is still the one updated.
    Workbook renamed = ReadWorkbookFile(WorkbookName());
    const_cast<Worksheet&>(renamed.Sheet(2)).SetName("orvane brantor DATA");
    WriteWorkbookFile(renamed, WorkbookName());
  }
  Update(NamedRowsDCF(2, {"Net Income"}).DCF);
  const Workbook workbook = ReadWorkbookFile(WorkbookName());
  ASSERT_EQ(workbook.SheetCount(), 3);
  EXPECT_EQ(CellValueText(workbook, workbook.Sheet(2), 1, 3), "Net Income");
  EXPECT_EQ(workbook.Sheet(2).LastRow(), 3);

  const std::string other = paths_.PathOf("Other.xlsx");
  fs::copy_file(BRANTOR_TEST_DATA_DIR "/sheets/other_writer.xlsx", other);
  const auto before = PartsOf(other);
  options_.FileName = "Other.xlsx";
  EXPECT_EQ(Update(NamedRowsDCF(2, kS6Rows).DCF), other);
  const Workbook updated = ReadWorkbookFile(other);
  ASSERT_EQ(updated.SheetCount(), 3);
  EXPECT_EQ(CellValueText(updated, updated.Sheet(2), 1, 3), "Gross Rent");
  // Its first sheet's formulas lose their results.
  for (const std::string& part : ChangedParts(before, PartsOf(other))) {
    EXPECT_TRUE(part == "[Content_Types].xml" || part == "xl/_rels/workbook.xml.rels" ||
                part == "xl/styles.xml" || part == "xl/workbook.xml" ||
                part == "xl/worksheets/sheet1.xml" || part == "xl/worksheets/sheet3.xml")
        << part;
  }
}

TEST_F(WorkbookUpdateTest, RefusesWithAReasonAndLeavesTheFileAsItWas) {
  const NamedRowsDCF dcf(3, kS6Rows);
  const std::string original = Bytes(WorkbookName());
  for (const std::string lock : {".~lock.Estate.xlsx#", "~$Estate.xlsx"}) {
    SCOPED_TRACE(lock);
    std::ofstream(paths_.PathOf(lock)) << "held";
    EXPECT_EQ(ErrorOf(dcf.DCF), "Excel Workbook " + WorkbookName() +
                                    " is open in another program.\n\nClose it there, then "
                                    "update it again. If it is open nowhere, delete the lock "
                                    "file " +
                                    paths_.PathOf(lock) +
                                    " that the program left and update it "
                                    "again.");
    fs::remove(paths_.PathOf(lock));
  }
  EXPECT_EQ(ErrorOf(NamedRowsDCF(3, {}).DCF), "No rows!");
  EXPECT_EQ(Bytes(WorkbookName()), original);

  options_.FileName = "Missing.xlsx";
  EXPECT_EQ(ErrorOf(dcf.DCF), "Excel Workbook " + paths_.PathOf("Missing.xlsx") + " not found");
  std::ofstream(paths_.PathOf("Old.xls")) << "an old workbook";
  options_.FileName = "Old.xls";
  EXPECT_EQ(ErrorOf(dcf.DCF).rfind("Excel Workbook " + paths_.PathOf("Old.xls") +
                                       " cannot be updated: only .xlsx workbooks can be.",
                                   0),
            0u);
  std::ofstream(paths_.PathOf("Broken.xlsx")) << "no zip";
  options_.FileName = "Broken.xlsx";
  EXPECT_EQ(ErrorOf(dcf.DCF).rfind(
                "Excel Workbook " + paths_.PathOf("Broken.xlsx") + " cannot be updated.\n\n", 0),
            0u);
  EXPECT_EQ(Bytes(paths_.PathOf("Broken.xlsx")), "no zip");
}

// Lets a reader that waits on the pipe go on, as a writer that opens it and writes nothing
// would, for as long as it lives: code that opens the pipe sees it empty rather than hang.
class PipeReleaser {
 public:
  explicit PipeReleaser(const std::string& pipe)
      : thread_([this, pipe] {
          while (!done_) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }) {}
  ~PipeReleaser() {
    done_ = true;
    thread_.join();
  }
  PipeReleaser(const PipeReleaser&) = delete;
  PipeReleaser& operator=(const PipeReleaser&) = delete;

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// Opening a named pipe waits until something writes to it, which nothing will: a lock that is
// no regular file is refused before it is opened, saying what it is.
TEST_F(WorkbookUpdateTest, ALockThatIsNoRegularFileIsRefusedAtOnceUnopened) {
  const NamedRowsDCF dcf(3, kS6Rows);
  const std::string original = Bytes(WorkbookName());
  const struct {
    std::string lock;
    testing::BlockedFile::TKind kind;
    std::string what;
  } cases[] = {
      {".~lock.Estate.xlsx#", testing::BlockedFile::TKind::Pipe, "a named pipe"},
      {"~$Estate.xlsx", testing::BlockedFile::TKind::Pipe, "a named pipe"},
      {".~lock.Estate.xlsx#", testing::BlockedFile::TKind::Folder, "a folder"},
      {".~lock.Estate.xlsx#", testing::BlockedFile::TKind::SelfLink,
       "a link that leads to no file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock + " " + c.what);
    const std::string lock = paths_.PathOf(c.lock);
    const testing::Obstacle obstacle({c.what.c_str(), lock, lock, c.kind, ""});
    const PipeReleaser released(lock);
    EXPECT_EQ(ErrorOf(dcf.DCF),
              "Excel Workbook " + WorkbookName() +
                  " cannot be updated: its lock "
                  "file " +
                  lock + " is " + c.what +
                  ", not a file a spreadsheet "
                  "program writes.\n\nRemove it, then update the workbook again.");
  }
  EXPECT_EQ(Bytes(WorkbookName()), original);
}

// The user's workbook with its workbook part twice, the second listing no data sheet: the update
// would patch the first while other programs show the second.
TEST_F(WorkbookUpdateTest, AWorkbookHoldingAPartTwiceIsRefusedAsDamaged) {
  std::map<std::string, std::string> parts = PartsOf(WorkbookName());
  parts["xl/workbook.xmz"] = parts["xl/workbook.xml"];
  WriteZipParts(WorkbookName(), parts);
  const std::string twice =
      testing::RenamedInPackage(Bytes(WorkbookName()), "xl/workbook.xmz", "xl/workbook.xml");
  std::ofstream(WorkbookName(), std::ios::binary) << twice;
  EXPECT_EQ(ErrorOf(NamedRowsDCF(3, kS6Rows).DCF),
            "Excel Workbook " + WorkbookName() +
                " cannot be updated.\n\nThe workbook cannot be read: it is damaged, holding the "
                "part \"xl/workbook.xml\" twice, and programs differ in which of the two they "
                "read");
  EXPECT_EQ(Bytes(WorkbookName()), twice);
}

// The let unit bought at its value on 15/3/2008 and, in each column of a quarterly projection,
// sold for nothing at the column's date: the first column, valued on the start, sells nothing;
// the others lose nearly all that was paid, at rates a little above -100 %.
class ProjectedForNothingTest : public WorkbookUpdateTest, protected testing::LetUnitModel {
 protected:
  ProjectedForNothingTest() {
    Property.Sale.Method = TManualAuto::Manual;
    settings_.StartDate = Day(15, 3, 2008);
    settings_.ExitDate = Day(15, 3, 2010);
    settings_.Interval = 3;
    VPropertyDCFBuilder builder(Property, Options, dcf_);
    VSilentProgress progress;
    EXPECT_TRUE(dcf_.Project(builder, progress));
  }

  VDCFSettings settings_;
  VDCF dcf_{settings_};
};

// Flows of the third column, to 15/9/2008, from the DCF's cash flow: 1,680,979.35 paid on
// 15/3 (the price less the rent apportioned to the day), 25,000 received 10 days later and
// 21,391.75 after 3 months and 9 days, nothing for the sale. With x = ln(1 + irr), solving
// -1,680,979.35 + 25,000 e^(-x 10/365) + 21,391.75 e^(-x (0.25 + 9/365)) = 0 by bisection gives
// x = -15.8048747, irr = -0.99999986322; the fourth, to 15/12/2008 with 25,000 on 24/6 and
// 22,126.44 on 29/9, gives -0.99957174769. The second, whose 22,527.47 comes after 10 days,
// has its root at x = -157, nearer -100 % than any rate the solver tries: no rate.
TEST_F(ProjectedForNothingTest, ThePeriodsWithoutAnIRRAreLeftEmptyInTheDataSheet) {
  Update(dcf_);
  const Workbook workbook = ReadWorkbookFile(WorkbookName());
  const Worksheet& sheet = SheetNamed(workbook, kSheet);
  int irrRow = 0;
  for (int row = 3; row <= sheet.LastRow(); ++row) {
    if (CellValueText(workbook, sheet, 1, row) == "IRR") irrRow = row;
  }
  ASSERT_GT(irrRow, 0);
  const auto valueAt = [&](int col, int row) -> std::optional<double> {
    const SheetCell* cell = sheet.CellAt(col, row);
    if (cell == nullptr || cell->Kind != TCellKind::Number) return std::nullopt;
    return cell->Number;
  };
  EXPECT_EQ(valueAt(3, irrRow), std::nullopt);
  EXPECT_EQ(valueAt(4, irrRow), std::nullopt);
  ASSERT_NE(valueAt(5, irrRow), std::nullopt);
  EXPECT_NEAR(*valueAt(5, irrRow), -0.99999986322, 1e-9);
  ASSERT_NE(valueAt(6, irrRow), std::nullopt);
  EXPECT_NEAR(*valueAt(6, irrRow), -0.99957174769, 1e-9);
  // The MIRR of the first column, which sells nothing, is empty too.
  EXPECT_EQ(CellValueText(workbook, sheet, 1, irrRow + 1), "MIRR");
  EXPECT_EQ(valueAt(3, irrRow + 1), std::nullopt);
  EXPECT_NE(valueAt(4, irrRow + 1), std::nullopt);
}

TEST_F(WorkbookUpdateTest, ALockLeftByAProgramThatNoLongerRunsIsRemovedAndSaid) {
  const NamedRowsDCF dcf(3, kS6Rows);
  const std::string lock = paths_.PathOf(".~lock.Estate.xlsx#");
  // Programs whose names only begin or end like a spreadsheet program's hold no lock.
  const std::string processes =
      ProcessTable(paths_.PathOf("proc"), {"bash", "soffice.bin2", "xsoffice", "sleep"});
  // Only the listed processes count, not the machine's.
  const RunningSpreadsheetProgram elsewhere(paths_.PathOf(""));
  // The host as the spreadsheet program may write it, with a domain.
  for (const std::string& host : {ThisHost(), ThisHost() + ".example.org"}) {
    SCOPED_TRACE(host);
    std::ofstream(lock) << LockText(ThisUser(), host);
    TExcelUpdate update(dcf.DCF, options_, processes);
    EXPECT_EQ(update.Update(ModelName()), WorkbookName());
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_EQ(update.Notice(), "The lock file " + lock +
                                   " left beside the workbook by a spreadsheet program that no "
                                   "longer runs (by " +
                                   ThisUser() + " on " + host + ") was removed.");
    EXPECT_EQ(SheetNamed(ReadWorkbookFile(WorkbookName()), kSheet).LastRow(), 12);
  }
}

TEST_F(WorkbookUpdateTest, ALockHeldByARunningProgramOrOfAnotherHostRefusesTheUpdate) {
  const NamedRowsDCF dcf(3, kS6Rows);
  const std::string original = Bytes(WorkbookName());
  const std::string lock = paths_.PathOf(".~lock.Estate.xlsx#");
  const auto refusal = [&](const std::string& owner) {
    return "Excel Workbook " + WorkbookName() + " is open in another program (by " + owner +
           ").\n\nClose it there, then update it again. If it is open nowhere, delete the lock "
           "file " +
           lock + " that the program left and update it again.";
  };
  {
    const RunningSpreadsheetProgram running(paths_.PathOf(""));
    std::ofstream(lock) << LockText(ThisUser(), ThisHost());
    EXPECT_EQ(ErrorOf(dcf.DCF), refusal(ThisUser() + " on " + ThisHost()));
  }
  for (const std::string& program : {"soffice.bin", "localc", "gnumeric"}) {
    SCOPED_TRACE(program);
    const std::string processes = ProcessTable(paths_.PathOf("proc-" + program), {"bash", program});
    EXPECT_THROW(TExcelUpdate(dcf.DCF, options_, processes).Update(ModelName()), EVError);
    EXPECT_TRUE(fs::exists(lock));
  }
  // Nothing here can tell whether a program of another host still runs.
  std::ofstream(lock) << LockText(ThisUser(), "elsewhere");
  EXPECT_EQ(ErrorOf(dcf.DCF), refusal(ThisUser() + " on elsewhere"));
  EXPECT_TRUE(fs::exists(lock));
  EXPECT_EQ(Bytes(WorkbookName()), original);
}

TEST(LockOwnerTest, ReadsTheUserAndHostOfALockFile) {
  struct Case {
    std::string text;
    std::optional<std::string> owner;
  };
  for (const Case& test : {
           Case{"Jane,jane,ws1,14.12.2026 09:30,file:///home/jane;", "jane@ws1"},
           Case{",jane,ws1.example.org,,;", "jane@ws1.example.org"},
           Case{R"(Doe\, Jane,jane\,x,ws1,t,p;)"
                "\n",
                "jane,x@ws1"},
           Case{",jane,ws1", "jane@ws1"},
           Case{"held", std::nullopt},
           Case{",jane,,t;", std::nullopt},
           Case{",,ws1,t;", std::nullopt},
           Case{"", std::nullopt},
       }) {
    SCOPED_TRACE(test.text);
    const std::optional<VLockOwner> owner = ParseLockOwner(test.text);
    ASSERT_EQ(owner.has_value(), test.owner.has_value());
    if (owner) {
      EXPECT_EQ(owner->User + "@" + owner->Host, *test.owner);
    }
  }
}

TEST(LinkedWorkbookNameTest, NamesTheWorkbookBesideTheModelAndStoresOnlyTheDefault) {
  struct Case {
    std::string given;
    std::string model;
    std::string linked;
    std::string stored;
  };
  for (const Case& test : {
           Case{"", "/models/Estate.brx", "/models/Estate.xlsx", "/models/Estate.xlsx"},
           Case{"  ", "/models/Estate.brm", "/models/Estate.xlsx", "/models/Estate.xlsx"},
           Case{"Book.xlsx", "/models/Estate.brx", "/models/Book.xlsx", "Book.xlsx"},
           Case{" /data/Book.xlsx ", "/models/Estate.brx", "/data/Book.xlsx", " /data/Book.xlsx "},
           Case{"/data/Book.xlsx", "", "/data/Book.xlsx", "/data/Book.xlsx"},
       }) {
    SCOPED_TRACE(test.given + " | " + test.model);
    VExcelOptions options;
    options.FileName = test.given;
    EXPECT_EQ(LinkedWorkbookName(options, test.model), test.linked);
    EXPECT_EQ(options.FileName, test.stored);
  }
  // A model never saved has no folder to look in: nothing is stored.
  for (const std::string given : {"", "Book.xlsx"}) {
    VExcelOptions options;
    options.FileName = given;
    EXPECT_THROW(LinkedWorkbookName(options, ""), EVError);
    EXPECT_EQ(options.FileName, given);
  }
}

}  // namespace
}  // namespace brantor
