/*
 * Tests the manager that keeps named exchange rate scenarios, one XML file each in a folder, and
 * an ini file that lists them by section with file name and date. A start makes sure that the
 * Default scenario exists; scenarios are read later, when GetScenario first asks for one, and then
 * kept in memory. Many tests therefore prepare the files, start a manager, and start another on
 * the same files to see what was really stored. Failures at start-up and while reading reach the
 * notifier, whereas creating, saving and deleting raise EVError.
 */
#include "core/currencies/fx_scenario_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "core/settings/ini_file.h"
#include "core/xml/xml_document.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

namespace fs = std::filesystem;

// A system folder of its own, with "ExchangeRates.ini" and the "ExchangeRates" folder in it.
class FXScenarioManagerTest : public ::testing::Test {
 protected:
  // New scenarios are dated by the clock, so it is fixed at 1 March 2024. TearDown must take it
  // back, because the clock is a member and is destroyed with the fixture.
  void SetUp() override { SetClock(&clock_); }
  void TearDown() override { SetClock(nullptr); }
  std::string Folder() const { return (system_ / "ExchangeRates").string(); }
  std::string IniName() const { return (system_ / "ExchangeRates.ini").string(); }
  std::string PathOf(const char* name) const { return (system_ / "ExchangeRates" / name).string(); }
  // Each call makes a new manager with nothing loaded, on the same folder and ini file, and so
  // acts as a restart of the program.
  std::unique_ptr<VFXScenarioManager> Start() {
    return std::make_unique<VFXScenarioManager>(Folder(), IniName());
  }
  void WriteIni(const char* text) { std::ofstream(IniName(), std::ios::binary) << text; }
  // Puts a link to itself in place of the path, so that looking for anything there fails.
  static void Loop(const fs::path& path) {
    // The old file or folder has to go first, since a link cannot be created over an existing
    // path. The link's target is its own name, so resolving it never ends and the system answers
    // ELOOP.
    fs::remove_all(path);
    fs::create_symlink(path.filename(), path);
  }
  // What EVError call raises, or "" when it raises nothing.
  template <typename Call>
  static std::string RaisedBy(Call&& call) {
    // An exception of another type is not caught here and fails the test.
    try {
      call();
    } catch (const EVError& e) {
      return e.what();
    }
    return "";
  }

  testing::TempFolder folder_;
  // Refers to the path inside folder_, so it has to be declared after it.
  const fs::path& system_ = folder_.Path();
  FixedClock clock_{EncodeDate(2024, 3, 1)};
  testing::RecordingNotifier notifier_;
};

// With nothing on disk, the start writes both the XML file with the 12 built-in rates and its
// section in the ini file, and the dates in the two agree.
TEST_F(FXScenarioManagerTest, FirstStartWritesTheDefaultScenario) {
  auto manager = Start();
  pugi::xml_document doc;
  LoadXMLDocument(doc, PathOf("Default.xml"));
  const pugi::xml_node rates = doc.child("ORVANEBRANTOR").child("ExchangeRates");
  EXPECT_EQ(std::distance(rates.children().begin(), rates.children().end()), 12);
  EXPECT_STREQ(rates.attribute("Date").value(), "2007-05-25");

  const IniFile ini(IniName());
  EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"Default"});
  EXPECT_EQ(ini.ReadString("Default", "FileName", ""), "Default.xml");
  EXPECT_EQ(ini.ReadString("Default", "Date", ""), "2007-05-25");
  EXPECT_TRUE(notifier_.errors.empty());
  EXPECT_NEAR(manager->GetScenario("Default").Convert("GBP", "USD", 100), 198.45, 1e-9);
}

TEST_F(FXScenarioManagerTest, ASecondStartWritesNothing) {
  // The manager is dropped at once; only its files matter here.
  Start();
  struct stat xmlBefore {
  }, iniBefore{}, xmlAfter{}, iniAfter{};
  ASSERT_EQ(::stat(PathOf("Default.xml").c_str(), &xmlBefore), 0);
  ASSERT_EQ(::stat(IniName().c_str(), &iniBefore), 0);
  Start();
  ASSERT_EQ(::stat(PathOf("Default.xml").c_str(), &xmlAfter), 0);
  ASSERT_EQ(::stat(IniName().c_str(), &iniAfter), 0);
  // Every save replaces the file, so an unchanged inode means no save.
  EXPECT_EQ(xmlAfter.st_ino, xmlBefore.st_ino);
  EXPECT_EQ(iniAfter.st_ino, iniBefore.st_ino);
}

// The Default section exists but lacks its FileName. The start adds the missing key and leaves the
// Euro section alone.
TEST_F(FXScenarioManagerTest, AMissingDefaultFileNameIsRestored) {
  WriteIni("[Euro]\nFileName=Euro.xml\n[Default]\nDate=2007-05-25\n");
  Start();
  const IniFile ini(IniName());
  EXPECT_EQ(ini.ReadString("Default", "FileName", ""), "Default.xml");
  EXPECT_EQ(ini.ReadString("Euro", "FileName", ""), "Euro.xml");
}

// "blocker" is a plain file, so no folder can be made beneath it. The constructor must still
// finish, with one error that names the scenario file.
TEST_F(FXScenarioManagerTest, AnUnwritableFolderDoesNotStopStartUp) {
  std::ofstream(system_ / "blocker") << "";
  VFXScenarioManager manager((system_ / "blocker" / "ExchangeRates").string(), IniName());
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find("Default.xml"), std::string::npos) << notifier_.errors[0];
}

TEST_F(FXScenarioManagerTest, AFolderThatCannotBeSearchedDoesNotStopStartUp) {
  // A link to itself: looking for the file in it fails, where in a missing folder it does not.
  const fs::path loop = system_ / "ExchangeRates";
  fs::create_symlink(loop.filename(), loop);
  Start();
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find(PathOf("Default.xml")), std::string::npos)
      << notifier_.errors[0];
}

// The second start finds the cut-off file in place and does not read it, so the error comes only
// with GetScenario. The result is then an empty scenario and not the built-in rates, so a
// conversion raises an error instead of using rates that the file never gave.
TEST_F(FXScenarioManagerTest, ADamagedScenarioLoadsEmptyAndIsReported) {
  Start();
  std::ofstream(PathOf("Default.xml"), std::ios::trunc) << "<ORVANEBRANTOR><Exchange";
  auto manager = Start();
  EXPECT_TRUE(notifier_.errors.empty());  // start-up only checks that the file is there
  const VFXRateScenario& scenario = manager->GetScenario("Default");
  EXPECT_EQ(scenario.GetRateCount(), 0);
  EXPECT_EQ(RaisedBy([&] { scenario.Convert("GBP", "USD", 100); }),
            "No exchange rate from GBP to USD in scenario \"Default\"");
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find(PathOf("Default.xml")), std::string::npos);
}

// Euro is still registered, so its lost file gives an empty scenario, not the built-in rates that
// an unregistered name gets. Converting between equal codes needs no rate and still works.
TEST_F(FXScenarioManagerTest, AMissingScenarioFileIsReportedAndConvertsNothing) {
  auto manager = Start();
  ASSERT_TRUE(manager->NewScenario("Euro"));
  manager->GetScenario("Euro").AddRate("GBP", "USD", true, 2);
  manager->SaveScenario("Euro");
  fs::remove(PathOf("Euro.xml"));
  auto restarted = Start();
  const VFXRateScenario& euro = restarted->GetScenario("Euro");
  EXPECT_EQ(euro.GetRateCount(), 0);
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find(PathOf("Euro.xml")), std::string::npos) << notifier_.errors[0];
  EXPECT_EQ(RaisedBy([&] { euro.Convert("GBP", "USD", 100); }),
            "No exchange rate from GBP to USD in scenario \"Euro\"");
  EXPECT_EQ(euro.Convert("usd", "USD", 100), 100);
}

// A name without a section gets the 12 built-in rates in a scenario without a file. It is kept
// under that name, so a second request returns the same object; FindLoaded tells letter case
// apart.
TEST_F(FXScenarioManagerTest, UnregisteredNamesGiveTheBuiltInRatesOnce) {
  auto manager = Start();
  VFXRateScenario& first = manager->GetScenario("Nowhere");
  EXPECT_EQ(&manager->GetScenario("Nowhere"), &first);
  EXPECT_EQ(first.GetRateCount(), 12);
  EXPECT_EQ(first.FileName, "");
  EXPECT_EQ(manager->FindLoaded("nowhere"), nullptr);
  EXPECT_EQ(manager->GetScenario("").GetRateCount(), 12);
  // Empties the cache, so the reference in first is not used after this.
  manager->ClearCache();
  EXPECT_EQ(manager->FindLoaded("Nowhere"), nullptr);
}

TEST_F(FXScenarioManagerTest, NewScenariosAreRegisteredAndSaved) {
  auto manager = Start();
  ASSERT_TRUE(manager->NewScenario("Budget 2024"));
  EXPECT_FALSE(manager->NewScenario("Budget 2024"));
  // Section names ignore letter case, hence the refusal.
  EXPECT_FALSE(manager->NewScenario("default"));  // would take over the Default section
  EXPECT_EQ(manager->GetScenarioNames(), (std::vector<std::string>{"Default", "Budget 2024"}));
  VDates dates;
  // This entry must be gone afterwards: GetScenarioDates refills the list with one date for each
  // name, in the order asked, and 0 for a name that is not registered.
  dates.Add(1);
  manager->GetScenarioDates({"Budget 2024", "Default", "Nowhere"}, dates);
  ASSERT_EQ(dates.Count(), 3);
  EXPECT_EQ(dates[0], EncodeDate(2024, 3, 1));
  EXPECT_EQ(dates[1], EncodeDate(2007, 5, 25));
  EXPECT_EQ(dates[2], 0);

  VFXRateScenario& budget = manager->GetScenario("Budget 2024");
  EXPECT_EQ(budget.FileName, PathOf("Budget 2024.xml"));
  EXPECT_EQ(budget.GetRateCount(), 0);
  // The rate is stored both ways, so after the restart EUR to GBP is 1 / 1.25 = 0.8. The save also
  // carries the changed date over to the ini file, replacing the day on which the scenario was
  // created.
  budget.AddRate("GBP", "EUR", true, 1.25);
  budget.Date = EncodeDate(2024, 3, 4);
  manager->SaveScenario("Budget 2024");
  EXPECT_EQ(IniFile(IniName()).ReadString("Budget 2024", "Date", ""), "2024-03-04");
  auto restarted = Start();
  EXPECT_EQ(restarted->GetScenario("Budget 2024").GetRate("EUR", "GBP"), 0.8);
}

// A name serves both as a file name and as an ini section, so path separators, "..", brackets, a
// leading ";" or space, tabs and blank names are refused.
TEST_F(FXScenarioManagerTest, RefusesNamesThatAreNoFileOrSection) {
  auto manager = Start();
  for (const char* name : {"", "  ", "a/b", "..", "a\\b", "x]", "[x", ";x", "a\tb", " a"}) {
    EXPECT_THROW(manager->NewScenario(name), EVError) << '"' << name << '"';
  }
  EXPECT_EQ(manager->GetScenarioNames(), std::vector<std::string>{"Default"});
  // The system folder still holds just the ini file and the scenario folder, so no refused name
  // left a file there.
  EXPECT_EQ(std::distance(fs::directory_iterator(system_), fs::directory_iterator()), 2);
  try {
    CheckScenarioName("../rates");
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "\"../rates\" cannot be used as a scenario name: it holds \"/\"");
  }
}

// Three failures with messages of their own: a name never registered or loaded, a scenario that
// lives in memory without a file, and a file that cannot be written.
TEST_F(FXScenarioManagerTest, SaveScenarioFailures) {
  auto manager = Start();
  try {
    manager->SaveScenario("Budget");
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "Scenario Budget does not exist");
  }
  manager->GetScenario("Budget");  // in memory only
  try {
    manager->SaveScenario("Budget");
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "Unable to save scenario Budget: it has no file");
  }
  // The message names the file and why it could not be written.
  ASSERT_TRUE(manager->NewScenario("Q1"));
  // Loads the scenario while its file is still good. The save further down then fails at writing,
  // where a folder now has the file's name.
  manager->GetScenario("Q1");
  fs::remove(PathOf("Q1.xml"));
  fs::create_directory(PathOf("Q1.xml"));
  try {
    manager->SaveScenario("Q1");
    FAIL() << "no error";
  } catch (const EVError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("Unable to save scenario Q1: ", 0), 0u) << message;
    EXPECT_NE(message.find(PathOf("Q1.xml")), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(EISDIR)), std::string::npos) << message;
  }
}

// The first start creates Default.xml, then the ini file is replaced by hand. A section without a
// file name raises on reading, but deleting it returns false. A file name that leads out of the
// folder raises for both, and the file it points to stays.
TEST_F(FXScenarioManagerTest, SectionsWithoutASafeFileName) {
  Start();
  std::ofstream(system_ / "outside.xml") << "<ORVANEBRANTOR><ExchangeRates/></ORVANEBRANTOR>";
  WriteIni(
      "[Default]\nFileName=Default.xml\n[Empty]\nDate=2020-01-01\n[Escape]\n"
      "FileName=../outside.xml\n");
  auto manager = Start();
  try {
    manager->GetScenario("Empty");
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "No filename for scenario Empty");
  }
  EXPECT_THROW(manager->GetScenario("Escape"), EVError);
  EXPECT_THROW(manager->DeleteScenario("Escape"), EVError);
  EXPECT_TRUE(fs::exists(system_ / "outside.xml"));
  EXPECT_FALSE(manager->DeleteScenario("Empty"));
}

// Deleting removes the file and the section but not the loaded scenario, so the reference obtained
// before still matches what FindLoaded returns. A second delete finds no section and returns
// false.
TEST_F(FXScenarioManagerTest, DeleteRemovesFileAndSection) {
  auto manager = Start();
  ASSERT_TRUE(manager->NewScenario("Spare"));
  VFXRateScenario& cached = manager->GetScenario("Spare");
  EXPECT_TRUE(manager->DeleteScenario("Spare"));
  EXPECT_FALSE(fs::exists(PathOf("Spare.xml")));
  EXPECT_FALSE(manager->ScenarioExists("Spare"));
  EXPECT_EQ(manager->FindLoaded("Spare"), &cached);
  EXPECT_FALSE(manager->DeleteScenario("Spare"));
}

// Permission denied is left out of these: tests may run as root, who is never refused.
TEST_F(FXScenarioManagerTest, NewScenarioRaisesWhenItsFileCannotBeLookedFor) {
  // The lookup is made to fail at two places: at the scenario's own file, and at the folder above
  // it.
  for (const fs::path& looped : {fs::path(PathOf("Spare.xml")), fs::path(Folder())}) {
    SCOPED_TRACE(looped.string());
    auto manager = Start();
    Loop(looped);
    const std::string message = RaisedBy([&] { manager->NewScenario("Spare"); });
    EXPECT_NE(message.find(PathOf("Spare.xml")), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(ELOOP)), std::string::npos) << message;
    // The failed attempt must not leave a section behind for a file that was never written.
    EXPECT_FALSE(manager->ScenarioExists("Spare"));
    fs::remove(looped);
  }
}

// The reverse case: when the file cannot be looked for, the section has to stay, so that the
// scenario remains known and the delete can be tried again.
TEST_F(FXScenarioManagerTest, DeleteScenarioRaisesWhenItsFileCannotBeLookedFor) {
  for (const fs::path& looped : {fs::path(PathOf("Spare.xml")), fs::path(Folder())}) {
    SCOPED_TRACE(looped.string());
    auto manager = Start();
    ASSERT_TRUE(manager->NewScenario("Spare"));
    Loop(looped);
    const std::string message = RaisedBy([&] { manager->DeleteScenario("Spare"); });
    EXPECT_NE(message.find(PathOf("Spare.xml")), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(ELOOP)), std::string::npos) << message;
    EXPECT_TRUE(manager->ScenarioExists("Spare"));
    // Removes only the link. The scenario file went when Loop replaced it or its folder, so the
    // delete below has just the section left to erase and still returns true. That also frees the
    // name for the next turn.
    fs::remove(looped);
    EXPECT_TRUE(manager->DeleteScenario("Spare"));  // with the file gone, as it is now
  }
}

}  // namespace
}  // namespace brantor
