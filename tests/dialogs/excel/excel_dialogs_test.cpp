/*
 * Drives the Excel import and export dialogs without a user: names are set in the field or come
 * from queued file answers, OK and Cancel are called directly or through a modal script, and
 * errors land in recorded message boxes. The fixture holds a small model of two properties and one
 * unit and a temporary folder, so that an export can be written to disk and read back. The import
 * is a function passed in by the test, so its dialog is tried without a real workbook.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "core/runtime/error.h"
#include "core/settings/paths.h"
#include "dialogs/excel/excel_export_dialog.h"
#include "dialogs/excel/excel_import_dialog.h"
#include "dialogs/excel/export_workbook_name.h"
#include "dialogs/modal_script.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_reader.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/prompts/file_dialogs.h"

namespace brantor {
namespace {

// Answers each file dialog with the next name, or nothing once they run out.
class ScriptedFileDialogs : public VFileDialogs {
 public:
  // Only the title is noted; the folder and filters offered are not checked by these tests.
  std::optional<std::string> OpenFileName(const std::string& title, const std::string&,
                                          const std::vector<TFileFilter>&) override {
    return Next(title);
  }
  std::optional<std::string> SaveFileName(const std::string& title, const std::string&,
                                          const std::string&, const std::vector<TFileFilter>&,
                                          const std::string&) override {
    return Next(title);
  }
  // Used up from the front, one for each file dialog opened.
  std::vector<std::string> names;
  std::vector<std::string> titles;

 private:
  // Notes the title even when there is no answer left. With one name queued, two calls give that
  // name and then nothing, which reads as a cancelled dialog, and titles holds two entries.
  std::optional<std::string> Next(const std::string& title) {
    titles.push_back(title);
    if (names.empty()) return std::nullopt;
    std::string name = names.front();
    names.erase(names.begin());
    return name;
  }
};

// Both dialogs give their name field the same object name, so one helper serves them. The field is
// not checked for null: a renamed field crashes the test.
QLineEdit& FileName(QWidget& dialog) {
  return *dialog.findChild<QLineEdit*>("ExcelFileName");
}

class ExcelDialogsTest : public ::testing::Test {
 protected:
  ExcelDialogsTest() : paths_(std::vector<std::string>{}) {
    paths_.TempPath = folder_.PathOf("");
    VProperty& property = model_.Portfolio.Properties.AddProperty();
    property.Ref = "P1";
    // release() gives the unit up to the list, so nothing here deletes it.
    property.Units.Add(property.Units.NewUnit().release());
    // The second property has no unit, so that the two sheets differ in length: two rows of
    // properties and one of units.
    model_.Portfolio.Properties.AddProperty().Ref = "P2";
  }

  testing::TempFolder folder_;
  VPaths paths_;
  VModel model_;
  testing::ScriptedMessageBoxes boxes_;
  ScriptedFileDialogs files_;
};

// A missing extension becomes .xlsx, and .xls in either case is replaced. Other extensions stay,
// and only the last one counts, so Fund.v2.xlsx is kept whole. The dot in /data.d/Fund belongs to
// the folder and is no extension. An empty name stays empty, so that it can still be told from a
// typed one.
TEST(ExportWorkbookNameTest, NamesAnXlsxWorkbook) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"/data/Fund", "/data/Fund.xlsx"},
                                                       {"/data/Fund.xls", "/data/Fund.xlsx"},
                                                       {"/data/Fund.XLS", "/data/Fund.xlsx"},
                                                       {"/data/Fund.xlsx", "/data/Fund.xlsx"},
                                                       {"/data/Fund.v2.xlsx", "/data/Fund.v2.xlsx"},
                                                       {"/data/Fund.csv", "/data/Fund.csv"},
                                                       {"/data.d/Fund", "/data.d/Fund.xlsx"}};
  for (const auto& [typed, written] : cases) EXPECT_EQ(ExportWorkbookName(typed), written) << typed;
}

TEST_F(ExcelDialogsTest, ImportSaysFileNotFoundAndStaysOpenUntilTheFileExists) {
  std::vector<std::string> imported;
  TImportExcelDlgForm dialog(
      [&](const std::string& name) {
        imported.push_back(name);
        return true;
      },
      files_, boxes_);
  EXPECT_EQ(dialog.windowTitle(), "Excel Import");
  EXPECT_EQ(dialog.findChild<QLabel*>("Instructions")->text(),
            "Choose an Excel Workbook file below, and then press <B>OK</B> to import.");
  // No name, a name with no file behind it, and the folder itself, which exists but is no file.
  for (const std::string name :
       {std::string(), folder_.PathOf("missing.xlsx"), folder_.PathOf("")}) {
    SCOPED_TRACE(name);
    FileName(dialog).setText(QString::fromStdString(name));
    boxes_.errors.clear();
    dialog.accept();
    EXPECT_EQ(boxes_.errors, std::vector<std::string>{"File not found"});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(imported.empty());

  // The browse button fills the name in; OK imports it and closes.
  const std::string workbook = folder_.PathOf("Fund.xlsx");
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // dialog looks for it. Its content is no workbook: the dialog only asks whether the file exists
  // and leaves reading to the import function.
  std::ofstream(workbook) << "bytes";
  files_.names.push_back(workbook);
  dialog.findChild<QToolButton*>("btnBrowse")->click();
  EXPECT_EQ(FileName(dialog).text().toStdString(), workbook);
  EXPECT_EQ(files_.titles, std::vector<std::string>{"Excel Import"});
  dialog.accept();
  EXPECT_EQ(imported, std::vector<std::string>{workbook});
  EXPECT_TRUE(dialog.Imported());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExcelDialogsTest, AFailedOrCancelledImportAnswersFalse) {
  const std::string workbook = folder_.PathOf("Fund.xlsx");
  std::ofstream(workbook) << "bytes";
  int calls = 0;
  // The return type is written out because the body has no return statement; without it the lambda
  // would return void and not fit an import function that answers bool.
  const auto failing = [&](const std::string&) -> bool {
    ++calls;
    RaiseError("The workbook cannot be read: no zip");
  };
  {
    testing::ModalScript script({[&](QDialog& dialog) {
      FileName(dialog).setText(QString::fromStdString(workbook));
      dialog.accept();
    }});
    EXPECT_FALSE(TImportExcelDlgForm::Execute(failing, files_, boxes_));
    EXPECT_EQ(script.unscripted, 0);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(boxes_.errors, std::vector<std::string>{"The workbook cannot be read: no zip"});
  {
    testing::ModalScript script({[&](QDialog& dialog) { dialog.reject(); }});
    EXPECT_FALSE(TImportExcelDlgForm::Execute(failing, files_, boxes_));
  }
  // Still one, from the first run: cancelling doesn't call the import.
  EXPECT_EQ(calls, 1);
}

TEST_F(ExcelDialogsTest, ExportWritesThePropertiesAndUnitsSheetsWithIdentitiesWhenAsked) {
  TExportExcelDlgForm dialog(model_, paths_, files_, boxes_);
  EXPECT_EQ(dialog.windowTitle(), "Excel Export");
  auto* ids = dialog.findChild<QCheckBox*>("ExportIDs");
  ASSERT_NE(ids, nullptr);
  EXPECT_EQ(ids->text(), "Export IDs");
  EXPECT_FALSE(ids->isChecked());
  ids->setChecked(true);
  // Typed without an extension; the file read back below is Fund.xlsx.
  FileName(dialog).setText(QString::fromStdString(folder_.PathOf("Fund")));
  dialog.accept();
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(boxes_.errors.empty()) << boxes_.errors.front();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  auto* progress = dialog.findChild<QProgressBar*>("ProgressBar1");
  // Two properties and one unit: one step for each row.
  EXPECT_EQ(progress->maximum(), 3);
  EXPECT_EQ(progress->value(), 3);
  const Workbook written = ReadWorkbookFile(folder_.PathOf("Fund.xlsx"));
  EXPECT_EQ(written.SheetNames(), (std::vector<std::string>{"Properties", "Units"}));
  // With the box ticked, the identity column comes first on both sheets, and a unit's row starts
  // with the identity of its property.
  EXPECT_EQ(written.Sheet(0).TextOf(*written.Sheet(0).CellAt(1, 1)), "ID");
  EXPECT_EQ(written.Sheet(1).TextOf(*written.Sheet(1).CellAt(1, 1)), "PropertyID");
}

// Notes the size of the window holding the watched widget each time the widget shows.
class ShowWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      // Layout changes wait in the event queue. Activating the layout now gives the window the
      // size it would get with the bar in it; otherwise the old size would be noted and a growing
      // window missed.
      window->layout()->activate();
      windowSizes.push_back(window->size());
    }
    // False lets the event go on to the bar, which shows as usual.
    return false;
  }
  std::vector<QSize> windowSizes;
};

// At rest the dialog shows no bar, which would read as an empty field; the export shows it beside
// "Export IDs" while it writes, in room kept for it, so that the window keeps its size.
TEST_F(ExcelDialogsTest, TheExportShowsItsBarOnlyWhileItWrites) {
  TExportExcelDlgForm dialog(model_, paths_, files_, boxes_);
  dialog.show();
  auto* progress = dialog.findChild<QProgressBar*>("ProgressBar1");
  EXPECT_FALSE(progress->isVisible());
  const QSize sizeAtRest = dialog.size();
  ShowWatch watch;
  progress->installEventFilter(&watch);
  FileName(dialog).setText(QString::fromStdString(folder_.PathOf("Fund")));
  dialog.accept();
  EXPECT_TRUE(boxes_.errors.empty());
  // One entry means the bar was shown once, and its equal size means the window did not grow for
  // it.
  EXPECT_EQ(watch.windowSizes, std::vector<QSize>{sizeAtRest});
}

TEST_F(ExcelDialogsTest, AnExportThatCannotBeSavedSaysSoAndStillCloses) {
  const std::string folder = folder_.PathOf("Taken.xlsx");
  // A folder already bears the workbook's name, so the file can't be saved there. The name ends in
  // .xlsx and so is used unchanged.
  std::filesystem::create_directory(folder);
  testing::ModalScript script({[&](QDialog& dialog) {
    FileName(dialog).setText(QString::fromStdString(folder));
    dialog.accept();
  }});
  EXPECT_TRUE(TExportExcelDlgForm::Execute(model_, paths_, files_, boxes_));
  ASSERT_EQ(boxes_.errors.size(), 1u);
  // Found at position 0, so the message starts with this text; what follows it is left open.
  EXPECT_EQ(boxes_.errors[0].rfind("Unable to save file " + folder, 0), 0u) << boxes_.errors[0];

  // Without a name nothing is written and the dialog stays; Cancel then answers false.
  testing::ModalScript cancel({[&](QDialog& dialog) {
    dialog.accept();
    // The error from the failed save is still in the list, so the newest one is read from the
    // back.
    EXPECT_EQ(boxes_.errors.back(), "Choose the workbook file to export to.");
    dialog.reject();
  }});
  EXPECT_FALSE(TExportExcelDlgForm::Execute(model_, paths_, files_, boxes_));
}

TEST_F(ExcelDialogsTest, BothDialogsArePictured) {
  TImportExcelDlgForm import([](const std::string&) { return false; }, files_, boxes_);
  // Nothing is accepted in this test, so the file need not exist.
  FileName(import).setText("/home/valuer/Funds/North Portfolio.xlsx");
  import.show();
  EXPECT_TRUE(testing::SaveWindowPicture(import, "excel_import_dialog.png"));
  TExportExcelDlgForm exportDialog(model_, paths_, files_, boxes_);
  FileName(exportDialog).setText("/home/valuer/Funds/North Portfolio.xlsx");
  exportDialog.show();
  EXPECT_TRUE(testing::SaveWindowPicture(exportDialog, "excel_export_dialog.png"));
  // The natural order: the name, its button, then what follows it.
  EXPECT_EQ(FileName(exportDialog).nextInFocusChain(),
            exportDialog.findChild<QToolButton*>("btnBrowse"));
}

}  // namespace
}  // namespace brantor
