// The change-log question before a refresh, with its PDF, and the error log after one.
#include "dialogs/data_source/change_log_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "core/model/data_source/change_log.h"
#include "core/model/data_source/error_log.h"
#include "core/runtime/error.h"
#include "dialogs/data_source/data_source_fixture.h"
#include "dialogs/data_source/error_log_dialog.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// Runs the change-log question modally over a log of two lines, with a scripted step clicking its
// buttons and a lambda standing in for the PDF writer. What the user would see or choose passes
// through the scripted prompts, so each test sets the answers first, runs the dialog, then
// compares its result with the recorded PDFs, file questions and error messages. The error log
// shown after a refresh is driven by the same kind of script at the end.
class ChangeLogDialog : public ::testing::Test {
 protected:
  ChangeLogDialog() {
    log.Add("Unit Name: Shop 1 -- Ref: S1 Current Rent changed from 10,000 to 12,000");
    log.Add("Property Name: East -- Ref: E added");
  }

  bool Execute(std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    return TDataSourceChangeLogDlgForm::Execute(
        log, [this](const VChangeLog& written, const std::string& fileName) {
          // A name under /no/ plays the file that cannot be written: "/no/changes.pdf" raises
          // before anything is recorded, while "/tmp/changes.pdf" is noted as "/tmp/changes.pdf: 2
          // lines". Nothing is written to disk either way.
          if (fileName.starts_with("/no/"))
            RaiseError("The file " + fileName + " cannot be written.");
          pdfs.push_back(fileName + ": " + std::to_string(written.Lines.size()) + " lines");
        });
  }

  testing::DataSourceSystem prompts;
  VChangeLog log;
  std::vector<std::string> pdfs;
};

QString MemoText(QDialog& dialog) {
  return dialog.findChild<QPlainTextEdit*>("Memo")->toPlainText();
}

TEST_F(ChangeLogDialog, YesAnswersTrueAfterTheLogWasSavedAsPdf) {
  prompts.files.answers = {"/tmp/changes.pdf"};
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
    EXPECT_EQ(MemoText(dialog),
              "Unit Name: Shop 1 -- Ref: S1 Current Rent changed from 10,000 to 12,000\n"
              "Property Name: East -- Ref: E added");
    // Saving must not answer the question, so the dialog is still visible afterwards and the later
    // click on Yes gives the result.
    Click(dialog, "btnSavePDF");
    EXPECT_TRUE(dialog.isVisible());
    testing::SaveWindowPicture(dialog, "change_log_dialog.png");
    Click(dialog, "btnYes");
  }}));
  EXPECT_EQ(pdfs, (std::vector<std::string>{"/tmp/changes.pdf: 2 lines"}));
  EXPECT_EQ(prompts.files.asked.at(0).Filter, "Adobe PDF Files (*.pdf)");
  EXPECT_EQ(prompts.files.suffixes.at(0), "pdf");
}

// No file name is scripted here, so the save dialog reports a cancel and the PDF writer is not
// called. Rejecting the dialog without a button counts as No.
TEST_F(ChangeLogDialog, NoOrACancelledSaveWritesNothing) {
  ASSERT_FALSE(Execute({[](QDialog& dialog) {
    Click(dialog, "btnSavePDF");
    Click(dialog, "btnNo");
  }}));
  EXPECT_TRUE(pdfs.empty());
  EXPECT_FALSE(Execute({[](QDialog& dialog) { dialog.reject(); }}));
}

TEST_F(ChangeLogDialog, APdfThatCannotBeWrittenIsReportedAndTheQuestionStays) {
  prompts.files.answers = {"/no/changes.pdf"};
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
    Click(dialog, "btnSavePDF");
    // The error raised by the writer has to be caught while the dialog is open; if it escaped, the
    // question would be lost along with the user's chance to answer it.
    EXPECT_TRUE(dialog.isVisible());
    Click(dialog, "btnYes");
  }}));
  EXPECT_EQ(prompts.boxes.errors,
            (std::vector<std::string>{"The file /no/changes.pdf cannot be written."}));
}

TEST(ErrorLogDialog, ShowsTheHeadlineAndEveryLine) {
  testing::DataSourceSystem prompts;
  VErrorLog errors;
  errors.AddError("ERROR: File /out/m/east.pie not found.");
  errors.AddLine("Model checked");
  ModalScript script({[](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Error Log");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblCaption")->text(),
              "There were errors.  Refresh aborted");
    EXPECT_EQ(MemoText(dialog), "ERROR: File /out/m/east.pie not found.\nModel checked");
    testing::SaveWindowPicture(dialog, "error_log_dialog.png");
    Click(dialog, "OK");
  }});
  TErrorLogDlgForm::Execute("There were errors.  Refresh aborted", errors);
  EXPECT_EQ(script.unscripted, 0);
  EXPECT_EQ(script.captions.size(), 1u);
}

}  // namespace
}  // namespace brantor
