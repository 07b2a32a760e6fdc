/*
 * Checks VModelFile through opening, saving, saving under another name and closing, and the
 * VFileSaver that writes its files. The tests use real files in a temporary folder and judge by
 * messages, file bytes and the folder's listing. Failures of the system come from the replaced
 * write, fsync and rename: a FailingCall arms one for a scope, while a forked child arms an exit
 * at the rename to act as a killed save. The fixture's model, prompts and file are shared by all
 * steps of one test.
 */
#include "files/container/model_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/container/container_fakes.h"
#include "files/container/failing_calls.h"
#include "files/container/file_saver.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::ExitStatus;
using testing::FolderNames;
using testing::ReadFile;

// A model of one property, and a model file to hold it.
class ModelFileTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the property has already been added to
  // data.
  ModelFileTest() { property.Name = "High Street"; }

  // Saves the model as name, with password, outside any model file.
  std::string Saved(const std::string& name, const std::string& password = "") {
    const std::string fileName = folder.PathOf(name);
    VFileSaver saver(progress);
    // A fatal ASSERT needs a function returning void, so a failed save is reported here and the
    // caller still gets the name.
    EXPECT_TRUE(saver.Save(fileName, data, password));
    return fileName;
  }

  testing::RecordingNotifier notifier;
  testing::TempFolder folder;
  VData data;
  // Refers into data, which must therefore be declared above it.
  VProperty& property = data.Model.Portfolio.Properties.AddProperty();
  VSilentProgress progress;
  testing::ReadRecord read;
  testing::ScriptedPasswordPrompt prompt;
  testing::RecordingNewerVersionPrompt newer;
  // Declared last because it takes read, prompt and newer; members are destroyed in reverse order,
  // so it is gone before them.
  VModelFile file{testing::RecordingReaders(read), prompt, newer};
};

// Collects the distinct identities in a saved document's text: braces around upper-case hex digits
// in groups of 8, 4, 4, 4 and 12. One that occurs several times counts once.
std::set<std::string> Identities(const std::string& text) {
  static const std::regex guid(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), guid); it != std::sregex_iterator();
       ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST_F(ModelFileTest, AMissingFileIsNamedInItsMessage) {
  EXPECT_FALSE(file.Open(folder.PathOf("gone.brm"), data, progress));
  EXPECT_EQ(notifier.errors,
            std::vector<std::string>{"File \"" + folder.PathOf("gone.brm") + "\" not found"});
  // A failed open must not leave the name behind as if the file were held.
  EXPECT_EQ(file.GetFileName(), "");
}

TEST_F(ModelFileTest, AFileThatCannotBeWrittenIsReadOnlyAndRefusesSaveAsOntoIt) {
  const std::string fileName = Saved("x.brm");
  // 0444 lets everyone read and no one write, so the open can succeed and only the writing is
  // refused.
  ASSERT_EQ(::chmod(fileName.c_str(), 0444), 0);
  const std::string before = ReadFile(fileName);

  ASSERT_TRUE(file.Open(fileName, data, progress));
  EXPECT_EQ(file.GetFileName(), fileName);
  EXPECT_EQ(file.GetDisplayName(), "x.brm (Read-Only)");
  EXPECT_FALSE(file.SaveAs(fileName, data, progress));
  EXPECT_FALSE(file.Save(data, progress));
  // One message for the refused SaveAs and one for the refused Save.
  EXPECT_EQ(notifier.errors,
            (std::vector<std::string>{"File is read-only.", "File is read-only."}));
  EXPECT_EQ(ReadFile(fileName), before);

  // Save As to another name works and the copy may be written.
  ASSERT_TRUE(file.SaveAs(folder.PathOf("y.brm"), data, progress));
  EXPECT_EQ(file.GetDisplayName(), "y.brm");
  EXPECT_FALSE(file.ReadOnly());
}

TEST_F(ModelFileTest, SaveAsOntoAnotherReadOnlyFileIsRefusedBeforeAnyIdentityChanges) {
  const std::string other = Saved("other.brx");
  ASSERT_EQ(::chmod(other.c_str(), 0444), 0);
  const std::string before = ReadFile(other);
  // A successful SaveAs gives the objects new identities, so the old one is kept to show that the
  // refusal came first.
  const TGUID identity = property.GetID();

  EXPECT_FALSE(file.SaveAs(other, data, progress));
  EXPECT_EQ(notifier.errors, std::vector<std::string>{"File is read-only."});
  EXPECT_TRUE(property.GetID() == identity);
  EXPECT_EQ(ReadFile(other), before);
  EXPECT_EQ(file.GetFileName(), "");
}

TEST_F(ModelFileTest, AHeldFileCannotBeOpenedASecondTimeUntilItIsClosed) {
  const std::string fileName = Saved("x.brx");
  ASSERT_TRUE(file.Open(fileName, data, progress));
  // The second holder lives in the same process, so the hold must work between two VModelFile
  // objects, not just between programs.
  VModelFile second(testing::RecordingReaders(read), prompt, newer);
  EXPECT_FALSE(second.Open(fileName, data, progress));
  ASSERT_EQ(notifier.errors.size(), 1u);
  EXPECT_EQ(notifier.errors[0],
            "Cannot open \"" + fileName + "\": the file is in use by another program.");
  file.Close();
  EXPECT_TRUE(second.Open(fileName, data, progress));
}

// The second Open spells the path with "./", so recognising the held file cannot rest on equal
// text.
TEST_F(ModelFileTest, OpeningTheHeldFileAgainReloadsItFromDisk) {
  const std::string fileName = Saved("x.brx");
  ASSERT_TRUE(file.Open(fileName, data, progress));
  const std::string changed =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORVANEBRANTOR Version=\"12\" />\n";
  testing::WriteFile(fileName, changed);
  // A second hold would be refused: the held file itself is read again.
  EXPECT_TRUE(file.Open(folder.PathOf("./x.brx"), data, progress));
  // One reader for each Open, the second made over the changed bytes.
  EXPECT_EQ(read.readers, 2);
  EXPECT_EQ(read.document, changed);
  EXPECT_TRUE(notifier.errors.empty());
}

TEST_F(ModelFileTest, SaveKeepsThePasswordThatOpenedTheFileAndSaveAsDropsIt) {
  const std::string fileName = Saved("x.brm", "secret");
  prompt.answers = {"secret"};
  ASSERT_TRUE(file.Open(fileName, data, progress));
  EXPECT_EQ(file.Password, "secret");
  EXPECT_EQ(file.TypedPassword(), "secret");

  ASSERT_TRUE(file.Save(data, progress));
  // Save was given no password, so the one that opened the file must have been used again.
  EXPECT_EQ(ExitStatus("unzip -P secret -t " + fileName), 0);
  EXPECT_NE(ExitStatus("unzip -P wrong -t " + fileName), 0);

  const std::string copy = folder.PathOf("y.brm");
  ASSERT_TRUE(file.SaveAs(copy, data, progress));
  EXPECT_EQ(file.Password, "");
  EXPECT_EQ(file.TypedPassword(), "");
  EXPECT_EQ(file.GetFileName(), copy);
  // An unprotected entry opens whatever password is given.
  EXPECT_EQ(ExitStatus("unzip -P wrong -t " + copy), 0);
  // The saves left no file of their own behind.
  EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"x.brm", "y.brm"}));
}

TEST_F(ModelFileTest, AfterSaveAsNoIdentityEqualsOneInTheFileItCameFrom) {
  ASSERT_TRUE(file.SaveAs(folder.PathOf("a.brx"), data, progress));
  ASSERT_TRUE(file.SaveAs(folder.PathOf("b.brx"), data, progress));
  const std::set<std::string> before = Identities(ReadFile(folder.PathOf("a.brx")));
  const std::set<std::string> after = Identities(ReadFile(folder.PathOf("b.brx")));
  // With an empty set the loop below would pass without comparing anything.
  ASSERT_FALSE(before.empty());
  // Equal counts show that no identities were merged or lost while being replaced.
  EXPECT_EQ(after.size(), before.size());
  for (const std::string& identity : after) EXPECT_EQ(before.count(identity), 0u) << identity;
}

// A save that fails at any step reports it and leaves the previous file as it was, with nothing
// of its own left beside it.
TEST_F(ModelFileTest, ASaveFailingAtAnyStepLeavesThePreviousFileWhole) {
  struct Case {
    testing::TFailingCall call;
    int error;
  };
  for (const std::string name : {"x.brm", "x.brx"}) {
    for (const Case c :
         {Case{testing::TFailingCall::Write, ENOSPC}, Case{testing::TFailingCall::Flush, EIO},
          Case{testing::TFailingCall::Rename, EACCES}}) {
      SCOPED_TRACE(name + " " + std::strerror(c.error));
      // Each of the six runs starts from a good save made while nothing is armed.
      const std::string fileName = Saved(name, "secret");
      const std::string before = ReadFile(fileName);
      // Changes the model, so that a new file slipping into place would differ from the bytes read
      // before.
      data.Model.Portfolio.Properties.AddProperty().Name = "Added";
      // The runs share one notifier; without this the second would find two errors.
      notifier.errors.clear();
      VFileSaver saver(progress);
      {
        // The call keeps failing for as long as it is armed. The scope ends before the next run's
        // Saved, which would otherwise fail as well.
        testing::FailingCall failing(c.call, c.error);
        EXPECT_FALSE(saver.Save(fileName, data, "secret"));
      }
      ASSERT_EQ(notifier.errors.size(), 1u);
      // The reason is the armed error's own text, so errno must survive whatever the saver does
      // after the failure.
      EXPECT_EQ(notifier.errors[0], "Cannot save \"" + fileName + "\": " + std::strerror(c.error));
      EXPECT_EQ(ReadFile(fileName), before);
      EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{name});
      // Otherwise x.brm would still be listed beside x.brx in the later runs.
      std::filesystem::remove(fileName);
    }
  }
}

TEST_F(ModelFileTest, ASaveKilledBeforeItsNewFileTakesTheNameLeavesThePreviousFileWhole) {
  const std::string fileName = Saved("x.brm", "secret");
  const std::string before = ReadFile(fileName);
  data.Model.Portfolio.Properties.AddProperty().Name = "Added";
  // The child works on a copy of the memory but on the same files: arming the call there leaves
  // the parent's calls alone.
  const pid_t child = ::fork();
  if (child == 0) {
    // The error is 0 because it is never seen: the process ends inside rename. _exit runs no
    // destructors, so the child's copy of the fixture, its folder included, is not torn down.
    testing::ArmFailingCall(testing::TFailingCall::ExitAtRename, 0);
    VFileSaver saver(progress);
    saver.Save(fileName, data, "secret");
    ::_exit(1);  // not reached when the rename ends the process
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // 0 comes from the _exit inside rename, 1 from the line after a save that returned. The status
  // may be read this way only once WIFEXITED holds.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not reach its rename";
  EXPECT_EQ(ReadFile(fileName), before);
  EXPECT_EQ(ExitStatus("unzip -P secret -t " + fileName), 0);

  // Its temporary file, once settled, goes when the file is next opened.
  ASSERT_EQ(FolderNames(folder.Path()).size(), 2u);
  // Both files are set back an hour, the model file too, as the temporary one's name is not known
  // here.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    std::filesystem::last_write_time(
        entry.path(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }
  prompt.answers = {"secret"};
  ASSERT_TRUE(file.Open(fileName, data, progress));
  EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"x.brm"});
}

// Nothing takes the new name before the saved file does: a Save As killed at its rename, or
// whose rename fails, leaves no file there, and the file it was saved from whole.
TEST_F(ModelFileTest, ASaveAsKilledOrFailingBeforeItsRenameLeavesNothingUnderTheNewName) {
  const std::string fileName = Saved("x.brx");
  const std::string before = ReadFile(fileName);
  ASSERT_TRUE(file.Open(fileName, data, progress));
  const std::string copy = folder.PathOf("y.brx");
  const pid_t child = ::fork();
  if (child == 0) {
    testing::ArmFailingCall(testing::TFailingCall::ExitAtRename, 0);
    // New identities and errors from this call stay in the child's memory; the parent's model and
    // notifier do not change.
    file.SaveAs(copy, data, progress);
    ::_exit(1);  // not reached when the rename ends the process
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not reach its rename";
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(ReadFile(fileName), before);

  {
    testing::FailingCall failing(testing::TFailingCall::Rename, EACCES);
    EXPECT_FALSE(file.SaveAs(copy, data, progress));
  }
  EXPECT_EQ(notifier.errors,
            std::vector<std::string>{"Cannot save \"" + copy + "\": " + std::strerror(EACCES)});
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(ReadFile(fileName), before);
  // After the failure the object still stands for the file it was opened from, not the copy.
  EXPECT_EQ(file.GetFileName(), fileName);
}

}  // namespace
}  // namespace brantor
