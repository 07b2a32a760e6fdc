/*
 * Runs VFileLoader, and once VFileSaver, over real files in a temporary folder and compares what
 * comes out: the result, the errors, the password kept and the version given to the reader. Load
 * gathers all of it into one LoadResult, so a test mostly writes a file, loads it and checks
 * fields. The model reader is the recording fake, so the tests see the parsed document but no
 * model is filled. The interop tests call zip, unzip and zipinfo through a shell and need them on
 * the path.
 */
#include "files/container/file_loader.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/container/container_fakes.h"
#include "files/container/file_saver.h"
#include "files/container/zip_archive.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::ExitStatus;
using testing::FolderNames;
using testing::Output;
using testing::ReadFile;
using testing::ReadRecord;
using testing::RecordingNewerVersionPrompt;
using testing::ScriptedPasswordPrompt;
using testing::WriteFile;

// The indents and the final newline matter: one test compares the loader's parsed text with this
// string byte for byte. Neither argument is escaped, so both must be free of markup characters.
std::string Document(const std::string& root, const std::string& version) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Version=\"" + version +
         "\">\n  <Model />\n</" + root + ">\n";
}

// Copied out of the loader and its prompts before they go away. A load refused before any reader
// is made leaves read.readers and read.version at 0.
struct LoadResult {
  bool loaded = false;
  std::vector<std::string> errors;
  ReadRecord read;
  std::string password;
  bool badPassword = false;
  int asked = 0;
  std::vector<int> newerVersions;
};

LoadResult Load(const std::string& fileName, std::deque<std::optional<std::string>> answers = {}) {
  // The notifier is never passed to the loader, yet its errors are read below, so it must exist
  // before the load starts.
  testing::RecordingNotifier notifier;
  LoadResult result;
  VSilentProgress progress;
  ScriptedPasswordPrompt prompt(std::move(answers));
  RecordingNewerVersionPrompt newer;
  // The reader factory keeps a reference to result.read, so result has to outlive the loader.
  VFileLoader loader(progress, fileName, testing::RecordingReaders(result.read));
  loader.OnPassword = &prompt;
  loader.OnNewerVersion = &newer;
  std::istringstream stream(ReadFile(fileName));
  VData data;
  result.loaded = loader.Load(stream, data);
  result.errors = notifier.errors;
  result.password = loader.Password;
  result.badPassword = loader.BadPasswordFlag;
  result.asked = prompt.asked;
  result.newerVersions = newer.versions;
  return result;
}

TEST(ModelFileInterop, ASavedProtectedModelIsOneEntryThatTheZipToolsOpenWithItsPasswordOnly) {
  testing::TempFolder folder;
  const std::string fileName = folder.PathOf("Estate 2008.brm");
  VData data;
  data.Model.Portfolio.Properties.AddProperty().Name = "High Street";
  VSilentProgress progress;
  VFileSaver saver(progress);
  ASSERT_TRUE(saver.Save(fileName, data, "secret"));

  // The name holds a space, at which the shell would otherwise split it into two arguments.
  const std::string quoted = "'" + fileName + "'";
  // zipinfo -1 prints one name per line, so this equality also proves that there is just one
  // entry.
  EXPECT_EQ(Output("zipinfo -1 " + quoted), "Estate 2008.brx\n");
  EXPECT_EQ(ExitStatus("unzip -P secret -t " + quoted), 0);
  EXPECT_NE(ExitStatus("unzip -P wrong -t " + quoted), 0);
  EXPECT_NE(ExitStatus("unzip -P '' -t " + quoted), 0);
  // The entry is the model document the saver built.
  EXPECT_EQ(Output("unzip -P secret -p " + quoted), XMLDocumentText(saver.Document));
  EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"Estate 2008.brm"});

  const LoadResult result = Load(fileName, {"secret"});
  EXPECT_TRUE(result.loaded);
  EXPECT_EQ(result.password, "secret");
  EXPECT_EQ(result.read.document, XMLDocumentText(saver.Document));
}

TEST(ModelFileInterop, AnArchiveMadeByTheZipToolOpensThroughThePasswordPrompt) {
  testing::TempFolder folder;
  WriteFile(folder.PathOf("x.brx"), Document("ORVANEBRANTOR", "12"));
  // Running inside the folder stores the entry as plain x.brx, without a path. The archive is the
  // first name, the file to pack the second.
  ASSERT_EQ(ExitStatus("cd '" + folder.Path().string() + "' && zip -q -P secret x.brm x.brx"), 0);

  const LoadResult result = Load(folder.PathOf("x.brm"), {"secret"});
  EXPECT_TRUE(result.loaded);
  EXPECT_EQ(result.asked, 1);
  EXPECT_EQ(result.read.version, 12);
  EXPECT_EQ(result.read.document, Document("ORVANEBRANTOR", "12"));
  // x.brx is the test's own input, not something the load unpacked.
  EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"x.brm", "x.brx"}));
}

TEST(ModelFileLoader, AnUnprotectedArchiveAsksForNoPassword) {
  testing::TempFolder folder;
  // The upper-case extension is deliberate: such a name must still be taken for a zipped file.
  WriteFile(folder.PathOf("x.BRM"), ZipSingleEntry("x.brx", Document("ORVANEBRANTOR", "13"), ""));
  const LoadResult result = Load(folder.PathOf("x.BRM"));
  EXPECT_TRUE(result.loaded);
  EXPECT_EQ(result.asked, 0);
  EXPECT_FALSE(result.badPassword);
  EXPECT_EQ(result.password, "");
}

// Each file is loaded from a folder of its own, which must hold nothing else afterwards.
TEST(ModelFileLoader, RefusesWhatItCannotReadWithTheMessageAndLeavesNothingBehind) {
  const std::string protectedModel =
      ZipSingleEntry("x.brx", Document("ORVANEBRANTOR", "13"), "secret");
  struct Case {
    const char* what;
    std::string name;
    std::string bytes;
    std::deque<std::optional<std::string>> answers;
    std::string error;  // the start of the one error; "path" stands for the file's full name
    int asked;
  };
  // In the second case two requests use up both answers. A third would still be counted and make
  // asked 3, so 2 shows that the repeated wrong password itself ended the load.
  const std::vector<Case> cases = {
      {"a wrong password, then Cancel",
       "x.brm",
       protectedModel,
       {"wrong", std::nullopt},
       "Incorrect password for file path",
       2},
      {"the same wrong password twice",
       "x.brm",
       protectedModel,
       {"wrong", "wrong"},
       "Incorrect password for file path",
       2},
      {"a foreign root", "x.brx", Document("Pisces", "13"), {}, "Not an BRANTOR file.", 0},
      {"no version",
       "x.brx",
       Document("ORVANEBRANTOR", "abc"),
       {},
       "No version attribute present.",
       0},
      {"a zip named .brx",
       "x.brx",
       ZipSingleEntry("x.brx", Document("ORVANEBRANTOR", "13"), ""),
       {},
       "Error reading path",
       0},
      {"plain text named .brm",
       "x.brm",
       Document("ORVANEBRANTOR", "13"),
       {},
       "Cannot read the zipped model file \"path\"",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    const std::string fileName = folder.PathOf(c.name);
    WriteFile(fileName, c.bytes);
    const LoadResult result = Load(fileName, c.answers);
    EXPECT_FALSE(result.loaded);
    // Each of these files is refused before a model reader is made.
    EXPECT_EQ(result.read.readers, 0);
    EXPECT_EQ(result.asked, c.asked);
    std::string error = c.error;
    // 4 is the length of "path". In "Error reading path" it is found at 14, so the file's full
    // name follows "Error reading ". Messages without the word stay as they are.
    if (const size_t at = error.find("path"); at != std::string::npos)
      error.replace(at, 4, fileName);
    ASSERT_EQ(result.errors.size(), 1u);
    // Only as much as the expected text is compared, so a message may go on with a further reason.
    EXPECT_EQ(result.errors[0].substr(0, error.size()), error);
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{c.name});
  }
}

TEST(ModelFileLoader, ReadsEveryVersionUpToItsOwnAndReportsALaterOne) {
  struct Case {
    std::string root, version;
    int readVersion;   // 0: no reader
    int newerVersion;  // 0: no report
  };
  // The root's name matches in any case. " v12.9 " counts as 12, so the letter before the number
  // and the part after the point are dropped. 99999999999 does not fit an int and must arrive as
  // INT_MAX, not wrapped into a small or negative version that might seem readable.
  for (const Case& c : std::vector<Case>{{"ORVANEBRANTOR", "13", 13, 0},
                                         {"orvanebrantor", "1", 1, 0},
                                         {"OrvaneBrantor", " v12.9 ", 12, 0},
                                         {"ORVANEBRANTOR", "14", 0, 14},
                                         {"ORVANEBRANTOR", "100", 0, 100},
                                         {"ORVANEBRANTOR", "9999999", 0, 9999999},
                                         {"ORVANEBRANTOR", "99999999999", 0, INT_MAX}}) {
    SCOPED_TRACE(c.root + " " + c.version);
    testing::TempFolder folder;
    WriteFile(folder.PathOf("x.brx"), Document(c.root, c.version));
    const LoadResult result = Load(folder.PathOf("x.brx"));
    EXPECT_EQ(result.loaded, c.readVersion != 0);
    EXPECT_EQ(result.read.version, c.readVersion);
    EXPECT_EQ(result.newerVersions,
              c.newerVersion == 0 ? std::vector<int>{} : std::vector<int>{c.newerVersion});
    // A later version goes to the prompt alone and is not reported as an error too.
    EXPECT_TRUE(result.errors.empty());
  }
}

TEST(ModelFileLoader, WithoutANewerVersionPromptSaysTheProgramMustBeUpgraded) {
  testing::TempFolder folder;
  WriteFile(folder.PathOf("x.brx"), Document("ORVANEBRANTOR", "14"));
  testing::RecordingNotifier notifier;
  VSilentProgress progress;
  ReadRecord read;
  // Built by hand because Load sets OnNewerVersion, which has to stay unset here.
  VFileLoader loader(progress, folder.PathOf("x.brx"), testing::RecordingReaders(read));
  std::istringstream stream(ReadFile(folder.PathOf("x.brx")));
  VData data;
  EXPECT_FALSE(loader.Load(stream, data));
  EXPECT_EQ(notifier.errors,
            std::vector<std::string>{"Brantor must be upgraded in order to read this file (14).\n\n"
                                     "Please contact Orvane for an upgrade."});
}

}  // namespace
}  // namespace brantor
