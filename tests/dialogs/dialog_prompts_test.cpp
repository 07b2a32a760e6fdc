/*
 * Loads real files from a temporary folder through VFileLoader with the dialog prompts attached,
 * while a script plays the user's part. LoadThroughDialogs runs one load and gathers its outcome,
 * the captions met and the errors into a LoadResult, which both tests then check. One test types
 * passwords for a protected archive; the other meets a file of a newer version and catches the
 * download link in a URL handler. The script has to be in place before the load starts, as the
 * dialogs open inside that call.
 */
#include "dialogs/dialog_prompts.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <sstream>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "dialogs/modal_script.h"
#include "files/container/container_fakes.h"
#include "files/container/file_loader.h"
#include "files/container/zip_archive.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::Answer;
using testing::ModalScript;
using testing::Press;

// The version decides the path taken: in these tests "13" loads, while "14" brings up the newer
// version dialog.
std::string Document(const std::string& version) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORVANEBRANTOR Version=\"" + version +
         "\">\n  <Model />\n</ORVANEBRANTOR>\n";
}

struct LoadResult {
  bool loaded = false;
  std::string password;
  std::vector<std::string> errors;
  std::vector<QString> captions;
  int unscripted = 0;
};

// A real load of the file through the dialogs, with the user's part scripted.
LoadResult LoadThroughDialogs(const std::string& fileName, std::vector<ModalScript::Step> steps) {
  testing::RecordingNotifier notifier;
  VSilentProgress progress;
  testing::ReadRecord read;
  VPasswordDialogPrompt passwordPrompt;
  VNewerVersionDialogPrompt newerVersionPrompt;
  VFileLoader loader(progress, fileName, testing::RecordingReaders(read));
  // The loader is given plain pointers to the prompts, so they are declared before it and outlive
  // it.
  loader.OnPassword = &passwordPrompt;
  loader.OnNewerVersion = &newerVersionPrompt;
  ModalScript script(std::move(steps));
  std::istringstream stream(testing::ReadFile(fileName));
  VData data;
  LoadResult result;
  result.loaded = loader.Load(stream, data);
  // Read whether or not the load succeeded: after a wrong password and Cancel it still holds the
  // last one tried, "wrong".
  result.password = loader.Password;
  result.errors = notifier.errors;
  result.captions = script.captions;
  result.unscripted = script.unscripted;
  return result;
}

TEST(PasswordDialogPrompt, OpensAProtectedArchiveWithThePasswordTypedIntoTheDialog) {
  testing::TempFolder folder;
  const std::string fileName = folder.PathOf("Estate.brm");
  testing::WriteFile(fileName, ZipSingleEntry("Estate.brx", Document("13"), "secret"));
  struct Case {
    const char* what;
    std::vector<ModalScript::Step> steps;
    bool loaded;
    std::string password;
    std::vector<std::string> errors;
  };
  // "Secret" against "secret" shows that case matters. A wrong password asks again without an
  // error; the error is recorded once the user cancels.
  const std::vector<Case> cases = {
      {"the right password", {Answer("Password", "secret", "btnOK")}, true, "secret", {}},
      {"a wrong one, then the right one",
       {Answer("Password", "Secret", "btnOK"), Answer("Password", "secret", "btnOK")},
       true,
       "secret",
       {}},
      {"a wrong one, then Cancel",
       {Answer("Password", "wrong", "btnOK"), Press("btnCancel")},
       false,
       "wrong",
       {"Incorrect password for file " + fileName}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadResult result = LoadThroughDialogs(fileName, c.steps);
    EXPECT_EQ(result.loaded, c.loaded);
    EXPECT_EQ(result.password, c.password);
    EXPECT_EQ(result.errors, c.errors);
    // Each step answers one dialog, so two steps must give two captions, both "Password Required".
    EXPECT_EQ(result.captions, std::vector<QString>(c.steps.size(), "Password Required"));
    EXPECT_EQ(result.unscripted, 0);
  }
}

// Stands in for the desktop's browser.
class RecordingBrowser : public QObject {
  Q_OBJECT

 public:
  explicit RecordingBrowser(const QString& scheme) : scheme_(scheme) {
    // Qt keeps one handler per scheme for the whole process and calls it by name, so Open must
    // stay a slot with this spelling.
    QDesktopServices::setUrlHandler(scheme_, this, "Open");
  }
  // Without this the scheme would stay bound to a destroyed object after the test.
  ~RecordingBrowser() override { QDesktopServices::unsetUrlHandler(scheme_); }

  std::vector<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }

 private:
  QString scheme_;
};

TEST(NewerVersionDialogPrompt, ShowsBothVersionsAndOpensTheDownloadPageWhileStayingOpen) {
  testing::TempFolder folder;
  const std::string fileName = folder.PathOf("x.brx");
  testing::WriteFile(fileName, Document("14"));
  RecordingBrowser browser("https");
  std::map<QString, QString> texts;
  bool openAfterDownload = false;
  // Runs while the dialog is open. The texts are copied out because the labels are gone by the
  // time the load returns, and visibility is noted before close() would make it false.
  const ModalScript::Step look = [&](QDialog& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      texts[label->objectName()] = label->text();
    }
    texts["btnDownload"] = dialog.findChild<QPushButton*>("btnDownload")->text();
    testing::Click(dialog, "btnDownload");
    openAfterDownload = dialog.isVisible();
    dialog.close();
  };

  const LoadResult result = LoadThroughDialogs(fileName, {look});
  EXPECT_FALSE(result.loaded);
  // Closing this dialog fails the load without an error, unlike cancelling the password.
  EXPECT_TRUE(result.errors.empty());
  EXPECT_EQ(result.captions, std::vector<QString>{"Incompatible Version"});
  // A label that was not found reads as an empty string from the map, so a renamed one fails its
  // comparison.
  EXPECT_EQ(texts["lblMessage"], "Brantor must be upgraded in order to read this file.");
  EXPECT_EQ(texts["Version"], "Version " BRANTOR_PROJECT_VERSION);
  EXPECT_EQ(texts["FileVersion"], "File Version 14");
  EXPECT_EQ(texts["instruction"], "Please click the button below to download.");
  EXPECT_EQ(texts["btnDownload"], "Download Brantor");
  EXPECT_TRUE(openAfterDownload);
  // Stops the test here if the count is wrong, as the next line reads the first element.
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(QUrlQuery(browser.opened[0]).queryItemValue("version"), BRANTOR_PROJECT_VERSION);
}

}  // namespace
}  // namespace brantor

#include "dialog_prompts_test.moc"
