/*
 * Saves files through SaveFileAtomically into a real folder and checks the results: replaced
 * content and permissions, a save through a symbolic link, failures, and the clearing of what
 * killed saves left. The fixture makes a new folder under the system's temporary directory for
 * each test and deletes it afterwards. Content is compared byte for byte, and a count of the
 * folder's entries shows whether a temporary file stayed behind.
 */
#include "core/runtime/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/runtime/error.h"

namespace brantor {
namespace {

namespace fs = std::filesystem;

// Binary mode and a copy of the whole stream buffer keep zero bytes as they are on disk. A file
// that cannot be opened also reads as an empty string, so a match with "" does not prove that the
// file exists.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so the pattern must be a modifiable string
    // and folder_ may take it only after the call.
    std::string pattern = (fs::temp_directory_path() / "atomic_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Hidden files are counted, which matters because temporary names start with a dot. Subfolders
  // count as one entry and are not entered.
  size_t EntriesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(AtomicFileTest, ReplacesTheContentAndKeepsThePermissions) {
  const fs::path file = folder_ / "a.ini";
  // The explicit length carries the zero byte and what follows it; without it the string would end
  // at "one".
  SaveFileAtomically(file.string(), std::string("one\0two", 7));
  EXPECT_EQ(ReadBytes(file), std::string("one\0two", 7));
  // A new file is not left readable by its owner only, as the temporary file was created.
  EXPECT_NE(fs::status(file).permissions() & fs::perms::group_read, fs::perms::none);

  // Group write without group read differs from the mode just checked on a new file, so the
  // comparison below holds only if the second save carries over the permissions it finds.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
  SaveFileAtomically(file.string(), "");
  EXPECT_EQ(ReadBytes(file), "");
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheSavedFile) {
  // The target sits in another folder than the link. A rename onto the link's own path would
  // replace the link with a plain file and leave "old" in the target.
  fs::create_directory(folder_ / "shared");
  const fs::path target = folder_ / "shared" / "Brantor.ini";
  const fs::path link = folder_ / "Brantor.ini";
  SaveFileAtomically(target.string(), "old");
  fs::create_symlink(target, link);
  SaveFileAtomically(link.string(), "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
}

TEST_F(AtomicFileTest, AFailureNamesTheFileAndLeavesNoTemporaryFile) {
  const fs::path missingFolder = folder_ / "missing" / "a.ini";
  try {
    SaveFileAtomically(missingFolder.string(), "x");
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const EVError& error) {
    EXPECT_NE(std::string(error.what()).find("\"" + missingFolder.string() + "\""),
              std::string::npos)
        << error.what();
  }
  // The content is written but cannot take the name of a folder: the temporary file goes away.
  fs::create_directories(folder_ / "busy.ini" / "inside");
  EXPECT_THROW(SaveFileAtomically((folder_ / "busy.ini").string(), "x"), EVError);
  EXPECT_EQ(EntriesInFolder(), 1u);
  EXPECT_TRUE(fs::is_directory(folder_ / "busy.ini" / "inside"));
}

// What a save killed before its rename leaves goes with the next save of the file; files of
// other names, other programs' files and a save still being written (touched just now) stay.
TEST_F(AtomicFileTest, ASaveRemovesWhatAKilledSaveOfTheSameFileLeft) {
  // The unnamed stream closes at the end of its statement, before the time is set back, so no
  // later write can make the file look new again.
  const auto make = [this](const std::string& name, bool old) {
    std::ofstream(folder_ / name) << "part";
    if (old)
      fs::last_write_time(folder_ / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // The first two names have the form that is cleared: a dot, the file's name, a dot and six
  // letters or digits. The others each miss one condition: too recent, three characters, seven, a
  // hyphen, another file's name, no leading dot.
  make(".model.brx.a1B2c3", true);
  make(".model.brx.Zz9Yy8", true);
  make(".model.brx.young1", false);
  make(".model.brx.swp", true);
  make(".model.brx.a1B2c3d", true);
  make(".model.brx.a1-2c3", true);
  make(".other.brx.a1B2c3", true);
  make("model.brx.a1B2c3", true);
  // The suffix "folder" has six letters and the time is an hour old, so only being a directory
  // keeps this entry.
  fs::create_directory(folder_ / ".model.brx.folder");
  fs::last_write_time(folder_ / ".model.brx.folder",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  SaveFileAtomically((folder_ / "model.brx").string(), "whole");
  EXPECT_EQ(ReadBytes(folder_ / "model.brx"), "whole");
  EXPECT_FALSE(fs::exists(folder_ / ".model.brx.a1B2c3"));
  EXPECT_FALSE(fs::exists(folder_ / ".model.brx.Zz9Yy8"));
  for (const char* kept :
       {".model.brx.young1", ".model.brx.swp", ".model.brx.a1B2c3d", ".model.brx.a1-2c3",
        ".other.brx.a1B2c3", "model.brx.a1B2c3", ".model.brx.folder"}) {
    EXPECT_TRUE(fs::exists(folder_ / kept)) << kept;
  }
}

}  // namespace
}  // namespace brantor
