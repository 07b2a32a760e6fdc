#include "app/email/email_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLayout>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/email/email_actions.h"
#include "app/email/email_dialog.h"
#include "app/facade/calc_context.h"
#include "app/facade/recording_calc.h"
#include "app/facade/report_context.h"
#include "app/facade/report_run_parts.h"
#include "app/main_actions.h"
#include "app/shell_model.h"
#include "core/model/container/model.h"
#include "core/runtime/error.h"
#include "reports/driver/report_forms_driver.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/window_picture.h"
#include "ui/prompts/desktop_launcher.h"
#include "ui/prompts/document_opener.h"

namespace brantor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

using Log = std::vector<std::string>;

// Attachments are full paths inside a folder made for the one mailing, so only their last parts
// can be compared with fixed text.
std::vector<std::string> Names(const std::vector<std::string>& files) {
  std::vector<std::string> names;
  for (const std::string& file : files) names.push_back(fs::path(file).filename().string());
  return names;
}

// Takes the message and keeps a copy of each attachment, as a mail program reads them.
class RecordingMail : public VMailSender {
 public:
  // A failure is raised before anything is recorded, so a mail that did not go leaves both lists
  // as they were. Asking for the size throws when the file does not exist, so each attachment has
  // to be on disk by the time the message is handed over.
  void Send(const TMail& mail) override {
    if (fail) RaiseError("no mail program");
    mails.push_back(mail);
    for (const std::string& file : mail.Attachments) {
      std::ifstream in(file, std::ios::binary);
      sizes.push_back(static_cast<long>(fs::file_size(file)));
    }
  }
  bool fail = false;
  std::vector<TMail> mails;
  std::vector<long> sizes;
};

// Writes a one-page report into each output and logs what ran.
class WritingReport : public TbrReportContext {
 public:
  // The log and the hook are kept by reference: a hook set or emptied after the context was made
  // still takes effect, and their owner has to outlive the context.
  WritingReport(std::string scope, Log& log, std::function<void()>& during)
      : scope_(std::move(scope)), log_(log), during_(during) {}
  bool AgeProfile(ReportCommand& c) override { return Write("AgeProfile", c); }
  bool UnitAnalysis(ReportCommand& c) override { return Write("UnitAnalysis", c); }
  bool TenantSchedule(ReportCommand& c) override { return Write("TenantSchedule", c); }
  bool IncomeAnalysis(ReportCommand& c) override { return Write("IncomeAnalysis", c); }
  bool CategoryAnalysis(ReportCommand& c) override { return Write("CategoryAnalysis", c); }
  bool SummaryAnalysis(ReportCommand& c) override { return Write("SummaryAnalysis", c); }
  bool SummaryDCF(ReportCommand& c) override { return Write("SummaryDCF", c); }
  bool ShowExcelDCF() override { return Note("ShowExcelDCF"); }
  // The workbook gets a file name and no output command, so the text is written here. The stream
  // closes at the end of the statement, before the step is logged.
  bool SaveExcelDCF(const std::string& fileName) override {
    std::ofstream(fileName) << "workbook";
    return Note("SaveExcelDCF");
  }
  bool DetailedValuation(ReportCommand& c) override { return Write("DetailedValuation", c); }
  bool SummaryValuation(ReportCommand& c) override { return Write("SummaryValuation", c); }
  bool CompositeValuation(ReportCommand& c) override { return Write("CompositeValuation", c); }
  bool RunningYields(ReportCommand& c) override { return Write("RunningYields", c); }

 private:
  // The entry goes into the log before the hook runs, so a hook can tell from the last entry which
  // step it is in. An empty hook is skipped, as calling it would throw.
  bool Note(const std::string& what) {
    log_.push_back(scope_ + " " + what);
    if (during_) during_();
    return true;
  }
  // The page goes to the output first and the step is noted after it, so a hook that cancels does
  // so when this report is already written.
  bool Write(const std::string& what, ReportCommand& output) {
    Report report;
    report.Prepare();
    output.Execute(report);
    return Note(what);
  }
  std::string scope_;
  Log& log_;
  std::function<void()>& during_;
};

// One object fills two places in the mailing's parts, the maker of contexts and the maker of
// progress displays.
class FakeParts : public VReportRunParts, public VProgressFactory {
 public:
  std::unique_ptr<TbrReportContext> ReportProperty(VProperty&, VProgress&) override {
    return std::make_unique<WritingReport>("property", log, during);
  }
  std::unique_ptr<TbrReportContext> ReportPortfolio(VCustomPortfolio&, VProgress&) override {
    return std::make_unique<WritingReport>("portfolio", log, during);
  }
  std::unique_ptr<TbrCalcContext> CalcProperty(VProperty&, VProgress&) override {
    return std::make_unique<testing::RecordingCalc>("portfolio", log, true);
  }
  std::unique_ptr<TbrCalcContext> CalcPortfolio(VCustomPortfolio&, VProgress&) override {
    return std::make_unique<testing::RecordingCalc>("portfolio", log, true);
  }
  std::unique_ptr<ReportCommand> ShowCommand() override { return nullptr; }
  std::unique_ptr<VProgress> CreateProgress() const override {
    return std::make_unique<VSilentProgress>();
  }
  // Shared by the calculation and the report contexts, which is what makes their order relative to
  // each other visible.
  Log log;
  std::function<void()> during;
};

class EmailTest : public ::testing::Test {
 protected:
  // The name holds characters that a file name cannot, so each property mailing also checks the
  // cleaning: the model file comes out as "AB CD.brm". The property is selected because a property
  // mailing needs one.
  EmailTest() {
    VProperty& property = shell_.data.Model.Portfolio.Properties.AddProperty();
    property.Name = "A/B: C.\\D";
    shell_.data.Model.SetSelectedProperty(&property);
  }

  // The sender is held by reference, so it has to outlive the parts. The temp folder is given with
  // its closing slash.
  TbrEmailParts Parts(VMailSender& mail) {
    return {{shell_.modelData, temp_.Path().string() + "/", shell_.shell, mail}, fake_, fake_};
  }
  // The files left in the temp folder, all mailings' folders together.
  std::vector<std::string> LeftFiles() const {
    // The walk goes into subfolders because each mailing has its own. The names are sorted, as a
    // directory is listed in no fixed order.
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(temp_.Path())) {
      if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    return left;
  }

  testing::TempFolder temp_;
  testing::ShellModel shell_;
  FakeParts fake_;
  RecordingMail mail_;
  TbrMacroSilentProgress silent_;
};

// Revaluing the portfolio comes first; the chosen outputs follow in their fixed order, and the
// property's model file carries its name without the characters a file name cannot hold.
TEST_F(EmailTest, PropertyMailingWritesAndAttachesTheChosenOutputsInOrder) {
  TbrEmailParts parts = Parts(mail_);
  // Starts at -1 so that a count which was not reported cannot be taken for a real one.
  int count = -1;
  SendEmail({false,
             {TEmailOutput::ExcelDCF, TEmailOutput::RunningYields, TEmailOutput::DetailedValuation},
             true},
            parts, silent_, [&](int commands) { count = commands; });

  // The log below has five entries, two calculations and three outputs. The count announced to the
  // caller takes in one step more than the fake parts see.
  EXPECT_EQ(count, 6);
  EXPECT_THAT(fake_.log, ElementsAre("portfolio CalculateAllValuations",
                                     "portfolio CalculateAllDCFs", "property DetailedValuation",
                                     "property RunningYields", "property SaveExcelDCF"));
  ASSERT_EQ(mail_.mails.size(), 1u);
  const TMail& mail = mail_.mails[0];
  EXPECT_EQ(mail.Subject, "ORVANE Brantor Model");
  EXPECT_THAT(mail.Body, HasSubstr("\r\n\r\nModel and reports produced by ORVANE Brantor.\r\n"
                                   "Free download from "));
  EXPECT_THAT(Names(mail.Attachments),
              ElementsAre("Detailed Valuation.pdf", "Running Yields.pdf", "DCF.xlsx", "AB CD.brm"));
  // The sizes were taken while the message was handed over, so a file still empty at that moment
  // would show as 0.
  for (long size : mail_.sizes) EXPECT_GT(size, 0);
  EXPECT_THAT(shell_.shell.informations, IsEmpty());
}

// The mail program reads the attachments after it took the message: they stay. Without a mail
// program they stay too, for the user to attach by hand, and the user is told where.
TEST_F(EmailTest, AttachmentsStayForTheMailProgramOrWhereTheUserIsTold) {
  TbrEmailParts parts = Parts(mail_);
  // The model is not attached here, so the one report is all that may be left.
  SendEmail({true, {TEmailOutput::SummaryAnalysis}, false}, parts, silent_, [](int) {});
  EXPECT_THAT(LeftFiles(), ElementsAre("Summary Analysis.pdf"));
  EXPECT_EQ(fake_.log.back(), "portfolio SummaryAnalysis");

  // This takes away the temp folder itself and not just its content, so the next mailing has to
  // create the whole path again.
  fs::remove_all(temp_.Path());
  mail_.fail = true;
  SendEmail({true, {TEmailOutput::CategoryAnalysis}, false}, parts, silent_, [](int) {});
  EXPECT_THAT(LeftFiles(), ElementsAre("Category Analysis.pdf"));
  ASSERT_EQ(shell_.shell.informations.size(), 1u);
  std::string folder;
  // After the wipe the temp folder holds only the failed mailing's folder, so the last entry seen
  // is the one the message must name.
  for (const auto& entry : fs::directory_iterator(temp_.Path())) folder = entry.path().string();
  EXPECT_EQ(shell_.shell.informations[0],
            "No mail program could be started. The attachments were left in \"" + folder + "\".");
}

// The folders of mailings handed over more than a day ago go at the next send; a newer one, and
// anything else in the temp folder, stay.
TEST_F(EmailTest, MailFoldersOlderThanADayGoAtTheNextSend) {
  TbrEmailParts parts = Parts(mail_);
  SendEmail({true, {TEmailOutput::SummaryAnalysis}, false}, parts, silent_, [](int) {});
  ASSERT_EQ(mail_.mails.size(), 1u);
  // The sent folder is found through its attachment, as its name is chosen by the mailing.
  const fs::path sent = fs::path(mail_.mails[0].Attachments.at(0)).parent_path();
  const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
  // The time is set once the mailing is over, because adding files to a folder renews its time. 48
  // hours is well past the limit of a day.
  fs::last_write_time(sent, twoDaysAgo);
  // Each of the three differs from an old mail folder in one respect: "Mail recent" is new,
  // "Mailings" has no space after "Mail", and "Mail oldfil" is a file and not a folder.
  const fs::path recent = temp_.Path() / "Mail recent";
  const fs::path other = temp_.Path() / "Mailings";
  const fs::path file = temp_.Path() / "Mail oldfil";
  fs::create_directory(recent);
  fs::create_directory(other);
  std::ofstream(file) << "kept";
  // Set last, since creating the folder and writing the file gave them the present time.
  for (const fs::path& path : {other, file}) fs::last_write_time(path, twoDaysAgo);

  SendEmail({true, {TEmailOutput::CategoryAnalysis}, false}, parts, silent_, [](int) {});
  EXPECT_FALSE(fs::exists(sent));
  for (const fs::path& path : {recent, other, file}) EXPECT_TRUE(fs::exists(path)) << path;
  ASSERT_EQ(mail_.mails.size(), 2u);
  // The clearing at this send must not reach the folder of the mailing that is just going out.
  EXPECT_TRUE(fs::exists(mail_.mails[1].Attachments.at(0)));
}

TEST_F(EmailTest, NothingChosenOnlyRecalculatesAndNoPropertyDoesNothing) {
  TbrEmailParts parts = Parts(mail_);
  // With no output and no model chosen, both calculations still run. An empty list of files then
  // gives the message in place of a mail without attachments.
  SendEmail({false, {}, false}, parts, silent_, [](int) {});
  EXPECT_THAT(fake_.log,
              ElementsAre("portfolio CalculateAllValuations", "portfolio CalculateAllDCFs"));
  EXPECT_THAT(shell_.shell.informations, ElementsAre("No files to send."));
  EXPECT_TRUE(mail_.mails.empty());

  // The missing property is noticed before the calculations, so the log stays empty. The shell
  // still holds the earlier message, hence the look at the last one.
  shell_.data.Model.SetSelectedProperty(nullptr);
  fake_.log.clear();
  SendEmail({false, {TEmailOutput::DetailedValuation}, true}, parts, silent_, [](int) {});
  EXPECT_THAT(fake_.log, IsEmpty());
  EXPECT_EQ(shell_.shell.informations.back(), "No property selected.");
}

TEST_F(EmailTest, AnUntitledModelGoesAsUntitled) {
  TbrEmailParts parts = Parts(mail_);
  // The model was not saved, so it has no file name to go under. In a mailing of the whole
  // portfolio the selected property's name is not used either.
  SendEmail({true, {}, true}, parts, silent_, [](int) {});
  ASSERT_EQ(mail_.mails.size(), 1u);
  EXPECT_THAT(Names(mail_.mails[0].Attachments), ElementsAre("Untitled.brm"));
}

// "Cancel" during the third step stops the macro after it: what was written goes. The next
// send in the same dialog runs every step again.
TEST_F(EmailTest, DialogCancelStopsAfterTheRunningStepAndTheNextSendRunsAll) {
  TbrEmailParts parts = Parts(mail_);
  TEmailDlgForm dialog(parts);
  // Only two boxes are ticked here. That the reports run for the property and that the model file
  // goes along comes from the dialog's own starting state.
  for (const char* name : {"chkDetailedValuation", "chkRunningYields"})
    dialog.findChild<QCheckBox*>(name)->setChecked(true);
  auto* close = dialog.findChild<QPushButton*>("cmdClose");
  // Only reports call the hook, not the calculations, so the entry looked for is the third in the
  // log. The click arrives while the handler of "Send" is still running, and in that time the
  // close button reads "Cancel" and stops the mailing without closing the dialog.
  fake_.during = [&] {
    if (fake_.log.back() == "property DetailedValuation") {
      EXPECT_EQ(close->text(), "Cancel");
      close->click();
    }
  };
  dialog.findChild<QPushButton*>("cmdSend")->click();
  // Cancelling ends the steps but not the handing over: the one finished report is mailed, without
  // Running Yields and without the model.
  ASSERT_EQ(mail_.mails.size(), 1u);
  EXPECT_THAT(Names(mail_.mails[0].Attachments), ElementsAre("Detailed Valuation.pdf"));
  EXPECT_EQ(close->text(), "Close");
  EXPECT_TRUE(dialog.findChild<QPushButton*>("cmdSend")->isEnabled());

  // The hook is emptied so that it does not cancel again, and the log is cleared so that 4 counts
  // this send alone: two calculations and two reports.
  fake_.during = nullptr;
  fake_.log.clear();
  dialog.findChild<QPushButton*>("cmdSend")->click();
  EXPECT_EQ(fake_.log.size(), 4u);
  ASSERT_EQ(mail_.mails.size(), 2u);
  EXPECT_THAT(Names(mail_.mails[1].Attachments),
              ElementsAre("Detailed Valuation.pdf", "Running Yields.pdf", "AB CD.brm"));
  EXPECT_EQ(dialog.findChild<QProgressBar*>("ProgressBar")->maximum(), 4);
  testing::SaveWindowPicture(dialog, "email_dialog.png");
}

// At rest the dialog shows no bar, which would read as an empty field; a send shows it between
// the box and the buttons, in room kept for it, so that nothing moves.
TEST_F(EmailTest, TheDialogShowsItsBarOnlyWhileSendingAndMovesNothingForIt) {
  TbrEmailParts parts = Parts(mail_);
  TEmailDlgForm dialog(parts);
  dialog.show();
  auto* bar = dialog.findChild<QProgressBar*>("ProgressBar");
  auto* send = dialog.findChild<QPushButton*>("cmdSend");
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(testing::SaveWindowPicture(dialog, "email_dialog_at_rest.png"));
  // Taken after show(), when the layout has given the button its place. Measured earlier, the
  // geometry could not be compared with that of a visible dialog.
  const QRect sendAtRest = send->geometry();
  const QSize sizeAtRest = dialog.size();
  dialog.findChild<QCheckBox*>("chkDetailedValuation")->setChecked(true);
  int steps = 0;
  fake_.during = [&] {
    ++steps;
    // Showing the bar only marks the layout as due for an update. Activating it here applies the
    // change at once, so that the comparison below sees a button that has moved and not its old
    // place.
    dialog.layout()->activate();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(send->geometry(), sendAtRest);
    EXPECT_EQ(dialog.size(), sizeAtRest);
    EXPECT_TRUE(testing::SaveWindowPicture(dialog, "email_dialog_sending.png"));
  };
  send->click();
  // The hook has to have run once for the one ticked report, or its expectations would have gone
  // unchecked.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(mail_.mails.size(), 1u);
  EXPECT_FALSE(bar->isVisible());
}

// A full update asks first; a clean refresh mails the change log and the two analyses, a refresh
// with errors only the error file.
TEST_F(EmailTest, FullUpdateMailsTheChangeLogAndAnalysesOrOnlyTheErrors) {
  TbrEmailParts parts = Parts(mail_);
  QMainWindow window;
  // Runs each command directly, so an exception would not be caught here.
  TMainActions actions(window, [](const std::function<void()>& command) { command(); });
  int updates = 0;
  BindEmailActions(
      actions, parts,
      [](const VChangeLog&, ReportCommand& output) {
        Report report;
        report.Prepare();
        output.Execute(report);
      },
      [&updates] { ++updates; }, window);
  // One answer for each of the three commands below, used in this order: the first update is
  // refused, the second update and the macro are accepted.
  shell_.shell.confirmAnswers = {false, true, true};
  actions.Action(TActionId::ModelFullUpdate).trigger();
  EXPECT_TRUE(fake_.log.empty());
  EXPECT_EQ(updates, 0);

  // The property's Ref decides how the refresh ends: with "P1" it is clean, and with the empty one
  // set further down it gives errors.
  shell_.data.Model.Portfolio.Properties.GetItem(0)->Ref = "P1";
  actions.Action(TActionId::ModelFullUpdate).trigger();
  EXPECT_EQ(updates, 1);
  ASSERT_EQ(mail_.mails.size(), 1u);
  EXPECT_THAT(
      Names(mail_.mails[0].Attachments),
      ElementsAre("DataSource ChangeLog.pdf", "Category Analysis.pdf", "Summary Analysis.pdf"));

  shell_.data.Model.Portfolio.Properties.GetItem(0)->Ref = "";
  // The macro asks its own question and then reaches the same mailing, this time with the error
  // file alone. No change log or analysis goes with it.
  actions.Action(TActionId::TestRunMacro).trigger();
  EXPECT_THAT(shell_.shell.questions, ElementsAre("Update now?", "Update now?", "Run Macro?"));
  ASSERT_EQ(mail_.mails.size(), 2u);
  EXPECT_THAT(Names(mail_.mails[1].Attachments), ElementsAre("DataSourceErrors.txt"));
}

// A full update stopped by a report that cannot be written has refreshed the model all the same:
// the views show it and it is marked changed, and the failure is reported.
TEST_F(EmailTest, AFullUpdateThatFailsPartWayStillShowsWhatItChanged) {
  TbrEmailParts parts = Parts(mail_);
  QMainWindow window;
  std::vector<std::string> errors;
  // The runner keeps the error's text and ends the exception here, since one must not pass through
  // the signal that trigger() emits.
  TMainActions actions(window, [&errors](const std::function<void()>& command) {
    try {
      command();
    } catch (const EVError& error) {
      errors.push_back(error.what());
    }
  });
  int updates = 0;
  // The failure is raised while the change log is being written, a step that comes after the
  // refresh of the model.
  BindEmailActions(
      actions, parts, [](const VChangeLog&, ReportCommand&) { RaiseError("Disk full"); },
      [&updates] { ++updates; }, window);
  shell_.shell.confirmAnswers = {true};
  shell_.data.Model.Portfolio.Properties.GetItem(0)->Ref = "P1";
  actions.Action(TActionId::ModelFullUpdate).trigger();
  // The views are told once in spite of the exception, so the callback cannot depend on the last
  // step being reached.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(errors, std::vector<std::string>{"Disk full"});
}

// The real reports, the real DCF workbook and the desktop's mailer: a fake "xdg-email" on the
// path records its arguments and copies the attachments.
TEST_F(EmailTest, DesktopMailerGetsTheRealReports) {
  // Both folders lie in the fixture's temp folder, beside the folder the mailing makes for itself.
  const std::string bin = temp_.PathOf("bin");
  const std::string record = temp_.PathOf("record");
  fs::create_directories(bin);
  fs::create_directories(record);
  {
    std::ofstream script(bin + "/xdg-email");
    // The script first adds each argument to "args" on a line of its own, then walks through the
    // arguments and copies the file that follows each "--attach" into the record folder.
    script << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" << record
           << "/args'; done\nwhile [ $# -gt 0 ]; do [ \"$1\" = --attach ] && cp \"$2\" '" << record
           << "/'; shift; done\n";
  }
  // The file needs the right to execute, or the search along the path would pass over it.
  fs::permissions(bin + "/xdg-email", fs::perms::owner_all);
  // Copied into a string at once, because the pointer from getenv need not stay valid after
  // setenv.
  const std::string oldPath = std::getenv("PATH");
  // The script's folder goes in front, so it is found before an installed xdg-email, while the
  // rest of the path still serves the other programs.
  setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
  TDesktopLauncher launcher;
  testing::CapturingCommand preview;
  TReportFormsDriver driver(shell_.data.Model, shell_.data.Model.Options,
                            testing::SourceTreeReports, preview);
  struct NoOpener : VDocumentOpener {
    void Open(const std::string&) override {}
  } opener;
  // The report contexts are the real ones here, and only the progress display still comes from the
  // fake.
  TbrReportRunParts real(shell_.data.Model.Options, driver, shell_.shell, shell_.shell,
                         *VOptions::Instance().Paths, opener);
  TbrEmailParts parts{
      {shell_.modelData, temp_.Path().string() + "/", shell_.shell, launcher}, real, fake_};
  SendEmail({false, {TEmailOutput::DetailedValuation, TEmailOutput::ExcelDCF}, true}, parts,
            silent_, [](int) {});
  // Restored before the first assertion, as a failed ASSERT leaves the function and would hand the
  // changed path on to later tests.
  setenv("PATH", oldPath.c_str(), 1);

  std::ifstream args(record + "/args");
  std::vector<std::string> lines;
  for (std::string line; std::getline(args, line);) lines.push_back(line);
  // Guards the fixed positions read next.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "--subject");
  EXPECT_EQ(lines[2], "ORVANE Brantor Model");
  std::vector<std::string> attached;
  // The attachments are found by their marker and not by position, because the body has line
  // breaks and fills several lines of the record. The bound leaves room for the line after the
  // marker, also when the list is empty.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == "--attach") attached.push_back(fs::path(lines[i + 1]).filename().string());
  EXPECT_THAT(attached, ElementsAre("Detailed Valuation.pdf", "DCF.xlsx", "AB CD.brm"));
  const std::string text = record + "/text.txt";
  // Needs pdftotext on the path. A result other than 0 ends the test, as there would be no text to
  // read.
  ASSERT_EQ(
      std::system(("pdftotext '" + record + "/Detailed Valuation.pdf' '" + text + "'").c_str()), 0);
  std::ifstream in(text);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only the file name is cleaned: inside the report the property keeps its full name.
  EXPECT_THAT(pdf, HasSubstr("A/B: C.\\D"));
}

}  // namespace
}  // namespace brantor
