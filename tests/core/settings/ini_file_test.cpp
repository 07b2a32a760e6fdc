/*
 * Tests the INI reader and writer against a file written on Windows, hand-made byte sequences and
 * files that cannot be read or saved. An IniFile reads its file on construction, answers queries
 * and takes edits in memory, and touches the disk again only through UpdateFile. A failed read is
 * kept in LoadError and blocks a later save, whereas a failed save raises EVError. Much of the
 * checking compares exact bytes, because a save has to preserve order, comments and spelling.
 */
#include "core/settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "core/runtime/error.h"

namespace brantor {
namespace {

namespace fs = std::filesystem;

// Binary mode shows the bytes as stored, which matters for the checks on CR, NUL and byte order
// marks.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The environment variable takes precedence over the folder compiled in, so the tests can run
// where the source tree has moved.
fs::path FixturePath() {
  const char* root = std::getenv("BRANTOR_TEST_DATA");
  return fs::path(root != nullptr ? root : BRANTOR_TEST_DATA_DIR) /
         "core/settings/windows_written.ini";
}

// Gives every test a private folder, created before it and removed after it, so the tests can run
// side by side without sharing files.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in the buffer itself, so the string has to be writable
    // and holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "ini_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // One test takes away write permission on the folder. Without giving it back, the files inside
    // could not be removed.
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  // A copy of the Windows-written fixture that a test may save over.
  std::string CopyOfFixture() {
    const fs::path copy = folder_ / "Settings.ini";
    fs::copy_file(FixturePath(), copy);
    return copy.string();
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

TEST_F(IniFileTest, ReadsAWindowsWrittenFile) {
  const IniFile ini(FixturePath().string());
  EXPECT_EQ(ini.LoadError(), "");
  // Sections are listed in file order, not sorted.
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Reports", "GBP", ":Names", "band0"}));
  // Names match ignoring case and keep their spelling; the CR of each line is not part of values.
  EXPECT_EQ(ini.ReadSection("gbp"), (std::vector<std::string>{"Description", "SUFFIX", "symbol"}));
  EXPECT_TRUE(ini.ReadBool("reports", "DESIGNER", false));
  EXPECT_EQ(ini.ReadInteger("Band0", "digits", 0), 1);
  EXPECT_EQ(ini.ReadString("GBP", "Description", ""), "Pound Sterling");
  EXPECT_EQ(ini.ReadString("GBP", "Symbol", ""), "\u00A3");  // a cp1252 byte, now UTF-8
  EXPECT_EQ(ini.ReadString("Reports", "LogoFileName", ""), "C:\\Logos\\Firm Logo.bmp");
  // Comments and lines without "=" are no keys.
  EXPECT_FALSE(ini.ValueExists("GBP", "; currency shown before amounts"));
  EXPECT_EQ(ini.ReadSection("band0"), (std::vector<std::string>{"From", "Digits"}));

  const std::vector<IniValue> names = ini.ReadSectionValues(":NAMES");
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].Key, "Section1");
  EXPECT_EQ(names[1].Value, "Sector");
  // The file has this value in single quotes, as the save test below shows; the quotes are
  // stripped on reading.
  EXPECT_EQ(names[2].Value, "Use Type");
}

TEST_F(IniFileTest, SavingKeepsOrderCommentsAndTheSterlingSign) {
  const std::string fileName = CopyOfFixture();
  {
    IniFile ini(fileName);
    ini.WriteString(":names", "Section4", "Tenure");  // goes before the comment on the next band
    ini.WriteInteger("BAND0", "digits", 2);           // keeps its place and its spelling
    ini.WriteString("Band1", "From", "10000");
    ini.UpdateFile();
  }
  const std::string text = ReadBytes(fileName);
  // A save normalises the Windows format: lines end in LF alone and the text is UTF-8 without a
  // byte order mark, whatever the original used.
  EXPECT_EQ(text.find('\r'), text.npos);
  EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
  EXPECT_NE(text.find("symbol=\u00A3\n"), text.npos);
  // The new key follows the last key of its section, ahead of the blank line and the comment, so
  // that the comment stays with the band it describes. Existing quotes are kept.
  EXPECT_NE(text.find("Section3='Use Type'\nSection4=Tenure\n; bands below\n\n[band0]\n"),
            text.npos);
  EXPECT_NE(text.find("\n\n[GBP]\n; currency shown before amounts\n"), text.npos);
  // Even a line that is neither key, comment nor header is carried over.
  EXPECT_NE(text.find("not a key line\n"), text.npos);

  const IniFile reloaded(fileName);
  EXPECT_EQ(reloaded.ReadSections(),
            (std::vector<std::string>{"Reports", "GBP", ":Names", "band0", "Band1"}));
  EXPECT_EQ(reloaded.ReadSection("band0"), (std::vector<std::string>{"From", "Digits"}));
  EXPECT_EQ(reloaded.ReadInteger("band0", "Digits", 0), 2);
  EXPECT_EQ(reloaded.ReadString(":Names", "Section4", ""), "Tenure");
  EXPECT_EQ(reloaded.Text(), text);  // a second save would write the same bytes
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
  // Opens the shared fixture itself, so this test must not call UpdateFile; the edits stay in
  // memory.
  IniFile ini(FixturePath().string());
  ini.EraseSection("GBP");
  ini.DeleteKey("Reports", "designer");
  // Deleting from a section that does not exist is allowed and creates nothing.
  ini.DeleteKey("Missing", "Key");
  EXPECT_FALSE(ini.SectionExists("gbp"));
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Reports", ":Names", "band0"}));
  EXPECT_FALSE(ini.ValueExists("Reports", "Designer"));
  EXPECT_TRUE(ini.ReadBool("Reports", "Designer", true));
  EXPECT_EQ(ini.Text().find("currency shown"), std::string::npos);  // its comments went with it
  // A section written again comes back at the end.
  ini.WriteBool("GBP", "Suffix", true);
  EXPECT_EQ(ini.ReadSections().back(), "GBP");
  // Booleans are stored as the text 1 or 0.
  EXPECT_EQ(ini.ReadString("GBP", "Suffix", ""), "1");
}

TEST_F(IniFileTest, DuplicatesFollowTheFirstAndAWriteRemovesTheRest) {
  // Ignoring case, this file has section A twice and key x twice in the first of them.
  WriteBytes(PathOf("dup.ini"), "[A]\nx=1\nX=2\n[B]\ny=3\n[a]\nz=4\n");
  IniFile ini(PathOf("dup.ini"));
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "B"}));
  // The first of two equal keys wins.
  EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
  // Sections of the same name read as one, so z is found although it stands under the later [a].
  EXPECT_EQ(ini.ReadString("A", "z", ""), "4");
  // The write changes the first x and drops the second. If X=2 stayed behind, the key would be
  // listed twice.
  ini.WriteString("A", "x", "5");
  EXPECT_EQ(ini.ReadSection("A"), (std::vector<std::string>{"x", "z"}));
  EXPECT_EQ(ini.ReadString("A", "X", ""), "5");
}

TEST_F(IniFileTest, ConvertsValuesAsTheSettingsReadThem) {
  // Each text is read as three types with defaults 7, true and -1. ReadBool goes by the integer:
  // "$FF" is 255 and so true, "0x0" is 0 and so false, while "false" is no number and yields the
  // default, true. For reals a single comma counts as the decimal point, so "1,25" is 1.25, but
  // "1,000.5" and "1,2,3" are ambiguous and give -1.
  struct Case {
    const char* text;
    int integer;   // default 7
    bool boolean;  // default true
    double real;   // default -1
  } cases[] = {
      {"12", 12, true, 12},    {"0", 0, false, 0},       {"-3", -3, true, -3},
      {"$FF", 255, true, -1},  {"0x0", 0, false, -1},    {"true", 7, true, -1},
      {"false", 7, true, -1},  {"", 7, true, -1},        {"1.5", 7, true, 1.5},
      {"1,25", 7, true, 1.25}, {"1,000.5", 7, true, -1}, {"1,2,3", 7, true, -1},
      {"12abc", 7, true, -1},  {"2.5E3", 7, true, 2500}, {"  42  ", 42, true, 42},
  };
  for (const Case& c : cases) {
    // Without a file name the object works purely in memory, which is enough for conversions.
    IniFile ini;
    ini.WriteString("S", "k", c.text);
    EXPECT_EQ(ini.ReadInteger("S", "k", 7), c.integer) << '"' << c.text << '"';
    EXPECT_EQ(ini.ReadBool("S", "k", true), c.boolean) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "k", -1), c.real) << '"' << c.text << '"';
  }
  const IniFile empty;
  EXPECT_EQ(empty.ReadString("S", "k", "dflt"), "dflt");
  EXPECT_FALSE(empty.ReadBool("S", "k", false));
}

TEST_F(IniFileTest, WrittenValuesReadBackUnchanged) {
  // These are values that a plain key=value line could lose or alter: outer spaces, quotes that
  // are part of the text, an equals sign, an empty string and a closing backslash.
  const std::string values[] = {" leading", "trailing ", "\"quoted\"", "'single'",  "a=b",
                                "",         "x\"",       "C:\\Path\\", "\u00A3 100"};
  IniFile ini(PathOf("values.ini"));
  int index = 0;
  for (const std::string& value : values)
    ini.WriteString("V", "k" + std::to_string(index++), value);
  ini.WriteFloat("V", "float", 1234.5678);
  ini.WriteFloat("V", "small", -0.000125);
  ini.WriteInteger("V", "int", -2147483647);
  ini.WriteBool("V", "no", false);
  ini.UpdateFile();

  const IniFile reloaded(PathOf("values.ini"));
  // Restarting the count pairs each value with the key it was written under, k0 to k8.
  index = 0;
  for (const std::string& value : values) {
    EXPECT_EQ(reloaded.ReadString("V", "k" + std::to_string(index++), "?"), value);
  }
  // The number is written without rounding noise, not as something like 1234.5678000000001.
  EXPECT_EQ(reloaded.ReadString("V", "float", ""), "1234.5678");
  EXPECT_DOUBLE_EQ(reloaded.ReadFloat("V", "small", 0), -0.000125);
  EXPECT_EQ(reloaded.ReadInteger("V", "int", 0), -2147483647);
  EXPECT_EQ(reloaded.ReadString("V", "no", ""), "0");
}

TEST_F(IniFileTest, RefusesNamesAndValuesThatWouldCorruptTheFile) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"a]b", "k", "v"},
      {"a\nb", "k", "v"},
      {"", "k", "v"},
      {" a", "k", "v"},
      {"S", "a=b", "v"},
      {"S", ";k", "v"},
      {"S", "[k]", "v"},
      {"S", "", "v"},
      {"S", "k\r", "v"},
      {"S", "k", "v\n[Injected]"},
      {"S", "\xEF\xBB\xBFk", "v"},  // a byte order mark, dropped at a line start on reading
  };
  // A fresh object for each case, so the check for no sections also proves that a refused write
  // leaves no empty section behind.
  for (const auto& c : cases) {
    IniFile ini;
    EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), EVError) << c.section << "|" << c.key;
    EXPECT_TRUE(ini.ReadSections().empty());
  }
  // A NUL would make the saved file unreadable, and every setting in it would fall back.
  const std::string nul(1, '\0');
  for (const auto& [section, key, value] :
       {std::tuple{"a" + nul, std::string("k"), std::string("v")},
        std::tuple{std::string("S"), "k" + nul, std::string("v")},
        std::tuple{std::string("S"), std::string("k"), "v" + nul + "w"}}) {
    IniFile ini;
    EXPECT_THROW(ini.WriteString(section, key, value), EVError) << key;
    EXPECT_TRUE(ini.ReadSections().empty());
  }
  IniFile ini;
  // NaN is refused when written, so it cannot get into a file as text that later fails to read as
  // a number.
  EXPECT_THROW(ini.WriteFloat("S", "k", std::numeric_limits<double>::quiet_NaN()), EVError);
}

// Only a mark opening the file used to be dropped, so a second one hid the first section until a
// save, which writes no mark, brought it to light.
TEST_F(IniFileTest, ByteOrderMarksAtLineStartsReadTheSameBeforeAndAfterASave) {
  const std::string mark = "\xEF\xBB\xBF";
  // Two marks precede the header and one precedes an indented key, so both the marks and the space
  // after them must go for Value1 to be found.
  WriteBytes(PathOf("marks.ini"), mark + mark + "[Region]\n" + mark + " Value1=London\n");
  const IniFile ini(PathOf("marks.ini"));
  EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"Region"});
  EXPECT_EQ(ini.ReadString("Region", "Value1", ""), "London");
  ini.UpdateFile();
  const IniFile saved(PathOf("marks.ini"));
  EXPECT_EQ(saved.ReadSections(), std::vector<std::string>{"Region"});
  EXPECT_EQ(saved.ReadString("Region", "Value1", ""), "London");
  // The text in memory already equals what a save and reload produce, so settings cannot change
  // merely by being saved.
  EXPECT_EQ(saved.Text(), ini.Text());
}

TEST_F(IniFileTest, AMissingFileIsEmptyAndAnUnreadableOneIsReported) {
  // A missing file counts as empty and is no error, so a first run can go on to create it.
  const IniFile missing(PathOf("missing.ini"));
  EXPECT_EQ(missing.LoadError(), "");
  EXPECT_TRUE(missing.ReadSections().empty());

  // A folder in the file's place exists but cannot be read as a file, so this has to be told apart
  // from a missing one.
  fs::create_directory(PathOf("folder.ini"));
  const IniFile folder(PathOf("folder.ini"));
  EXPECT_NE(folder.LoadError().find(PathOf("folder.ini")), std::string::npos);
  EXPECT_TRUE(folder.ReadSections().empty());

  // A file that was zeroed, for example by a crash during a save elsewhere, is not overwritten:
  // what it held cannot be known.
  const std::string damaged = std::string("[A]\nx=1\n") + '\0' + '\0';
  WriteBytes(PathOf("damaged.ini"), damaged);
  IniFile ini(PathOf("damaged.ini"));
  EXPECT_NE(ini.LoadError(), "");
  // Editing in memory still works after a failed load; it is UpdateFile that refuses.
  ini.WriteString("A", "x", "2");
  EXPECT_THROW(ini.UpdateFile(), EVError);
  EXPECT_EQ(ReadBytes(PathOf("damaged.ini")), damaged);
}

TEST_F(IniFileTest, AFailedSaveRaisesAndLeavesTheOldFileWhole) {
  const std::string fileName = CopyOfFixture();
  const std::string before = ReadBytes(fileName);
  IniFile ini(fileName);
  ini.WriteString("Reports", "Designer", "0");
  // Without write permission on the folder no file can be created or replaced in it. Others keep
  // read and execute so that the ordinary user below can still reach the file.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);
  // The superuser writes anywhere, so the save is tried as an ordinary user.
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    // Changes only the effective user. The real user stays root, which is what permits the switch
    // back.
    ASSERT_EQ(::seteuid(65534), 0);
  }
  try {
    ini.UpdateFile();
    ADD_FAILURE() << "the save succeeded";
  } catch (const EVError& error) {
    EXPECT_NE(std::string(error.what()).find(fileName), std::string::npos) << error.what();
  }
  if (asRoot) {
    // Root must be restored before the folder is cleaned up, and for the tests that follow in this
    // process.
    ASSERT_EQ(::seteuid(0), 0);
  }
  // The old contents must be intact, so a save may not truncate the file before it knows that it
  // can write.
  EXPECT_EQ(ReadBytes(fileName), before);
}

TEST_F(IniFileTest, WritesAndReadsAPointWhateverTheLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, since a later setlocale call may overwrite the string that the pointer refers
  // to.
  const std::string saved = previous != nullptr ? previous : "C";
  bool comma = false;
  // The same locale has different names on different systems, so the first one installed is used.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma = true;
      break;
    }
  }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
  IniFile ini;
  // Under such a locale, printf-style output would give 1000,25 and strtod would stop at the point
  // and read 1000.
  ini.WriteFloat("Band0", "From", 1000.25);
  const std::string written = ini.ReadString("Band0", "From", "");
  const double read = ini.ReadFloat("Band0", "From", 0);
  // The locale belongs to the whole process, so it is put back before the checks, once both
  // results have been captured.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(written, "1000.25");
  EXPECT_EQ(read, 1000.25);
}

}  // namespace
}  // namespace brantor
