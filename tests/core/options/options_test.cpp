/*
 * Builds VOptions against a throwaway home and checks the folders, settings, files and messages
 * that come out of it. The fixture points the desktop's environment variables at temporary
 * folders; a test then plants ini files or passes command-line arguments, and constructs VOptions,
 * which does its reading and folder making in the constructor. The planting therefore has to come
 * first. Messages reach the tests through notifier_, and the environment is process-wide, so the
 * fixture puts back what it changed.
 */
#include "core/options/options.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/settings/ini_file.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Reading in binary keeps line ends and NUL bytes as they are, which the byte-for-byte comparisons
// rely on. A file that cannot be opened gives an empty string.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Makes the parent folders first because a stream cannot create them. The temporary stream closes
// at the end of its statement, so the whole text, embedded NULs included, is in the file before
// VOptions reads it.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Points the desktop's folders into a fresh temporary home for the test's lifetime.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty string. The value is
      // copied because a later setenv may invalidate the pointer from getenv.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("HOME", home_.PathOf("home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", Config().c_str(), 1);
    ::setenv("XDG_DATA_HOME", Data().c_str(), 1);
    ::setenv("XDG_DOCUMENTS_DIR", home_.PathOf("documents").c_str(), 1);
    ::setenv("TMPDIR", home_.PathOf("tmp").c_str(), 1);
    // The config, data and documents folders are left for VOptions to make.
    fs::create_directories(home_.PathOf("tmp"));
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      // No saved value means the variable was unset before; an empty string would not be the same
      // to code that asks whether it exists.
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }

  std::string Config() const { return home_.PathOf("config"); }
  std::string Data() const { return home_.PathOf("data"); }
  // Where the ini files live unless -syspath names another folder.
  fs::path SystemFolder() const { return fs::path(Config()) / "Orvane/Brantor"; }
  // Templates and exchange rate scenarios go here by default; with -syspath the scenarios move to
  // the system folder instead.
  fs::path DataFolder() const { return fs::path(Data()) / "Orvane/Brantor"; }

  // A variable that SetUp overwrites must be listed here too, or its test value would leak into
  // later tests.
  static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                               "XDG_DOCUMENTS_DIR", "TMPDIR"};
  testing::TempFolder home_;
  // Not passed to VOptions anywhere: the tests just read its errors after construction.
  testing::RecordingNotifier notifier_;
  // The names can be bare pointers because they point at the string literals in kVariables.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(OptionsTest, FirstStartInAnEmptyHomeMakesEveryFolderAndTheDefaultScenario) {
  const VOptions options({});
  const VPaths& paths = *options.Paths;
  // Folder paths end in a slash, so a file name can be appended as it stands.
  EXPECT_EQ(paths.SystemPath, SystemFolder().string() + "/");
  EXPECT_EQ(paths.TemplatesPath, DataFolder().string() + "/Templates/");
  EXPECT_EQ(paths.ModelsPath, home_.PathOf("documents") + "/ORVANE Brantor Models/");
  EXPECT_EQ(paths.PISCESPath, home_.PathOf("documents") + "/PISCES Files/");
  EXPECT_EQ(paths.TempPath, home_.PathOf("tmp") + "/ORVANE Brantor/");
  // Besides the paths compared above, this covers UserPath, ExcelReportsPath and
  // ExchangeRatesPath, whose exact values are not pinned.
  for (const std::string* folder :
       {&paths.SystemPath, &paths.UserPath, &paths.TemplatesPath, &paths.ExcelReportsPath,
        &paths.ExchangeRatesPath, &paths.TempPath, &paths.ModelsPath, &paths.PISCESPath}) {
    EXPECT_TRUE(fs::is_directory(*folder)) << *folder;
  }
  EXPECT_TRUE(fs::exists(DataFolder() / "ExchangeRates/Default.xml"));
  const IniFile index((SystemFolder() / "ExchangeRates.ini").string());
  EXPECT_EQ(index.ReadString("Default", "FileName", ""), "Default.xml");
  EXPECT_EQ(index.ReadString("Default", "Date", ""), "2007-05-25");
  EXPECT_EQ(options.QuarterDaysProfile->Count(), 5);
  EXPECT_EQ(options.RoundingRules->Bands().Count(), 3);
  EXPECT_EQ(options.Defaults->CashflowTerm, 5);
  EXPECT_TRUE(options.CalcSettings.ConvertInitialYield);
  EXPECT_FALSE(options.RuntimeSettings.PortfolioCalculation);
  // 100 pounds giving 198.45 dollars is a default rate of 1.9845 dollars to the pound.
  EXPECT_EQ(options.FXScenarios->GetScenario("Default").Convert("GBP", "USD", 100), 198.45);
  EXPECT_TRUE(notifier_.errors.empty());
}

TEST_F(OptionsTest, FirstStartKnowsTheIsoCurrenciesWithoutWritingThem) {
  const VOptions options({});
  const VCurrencyCodeList& codes = *options.CurrencyCodes;
  EXPECT_GT(codes.GetCount(), 150);
  ASSERT_NE(codes.Find("GBP"), nullptr);
  EXPECT_EQ(codes.Find("GBP")->GetDisplayText(), "Pound Sterling (GBP)");
  EXPECT_EQ(codes.FormatAmount("GBP", "#,##0", 25000), "£25,000");
  EXPECT_FALSE(fs::exists(SystemFolder() / "CurrencyCodes.ini"));
  EXPECT_TRUE(notifier_.errors.empty());
}

TEST_F(OptionsTest, AnInstallationsOwnCurrencyFileIsUsedAsItIs) {
  WriteText(SystemFolder() / "CurrencyCodes.ini", "[GBP]\nSymbol=GBP\nDescription=Sterling\n");
  const VOptions options({});
  // A count of 1 shows that the file replaces the built-in list of more than 150 codes and is not
  // merged into it.
  ASSERT_EQ(options.CurrencyCodes->GetCount(), 1);
  EXPECT_EQ(options.CurrencyCodes->Find("GBP")->Description, "Sterling");
}

TEST_F(OptionsTest, ASecondStartReadsTheFilesBackUnchanged) {
  { const VOptions first({}); }
  const fs::path scenario = DataFolder() / "ExchangeRates/Default.xml";
  const fs::path index = SystemFolder() / "ExchangeRates.ini";
  const std::string scenarioText = FileText(scenario), indexText = FileText(index);
  // Equal text alone would not reveal a rewrite with the same content; the time stamp does.
  const auto written = fs::last_write_time(scenario);
  const VOptions second({});
  EXPECT_EQ(FileText(scenario), scenarioText);
  EXPECT_EQ(FileText(index), indexText);
  EXPECT_EQ(fs::last_write_time(scenario), written);
}

// Saves, loads into a fresh object and saves again; the text captured after the first save must
// match the text after the second. The pound sign takes a non-ASCII character along, and
// GradientStartColour is left alone to check that an untouched default survives.
TEST_F(OptionsTest, SettingsFilesWrittenAndReadAgainAreByteIdentical) {
  const VOptions options({});
  VSystemSettings settings(options.SystemIniFileName);
  settings.Designer = true;
  settings.LogoFileName = "/srv/logo £.png";
  settings.GradientEndColour = 255;
  settings.GlobalUserPaths = true;
  settings.SaveToFile();
  VDefaults defaults(options.Defaults->FileName);
  defaults.CashflowTerm = 10;
  defaults.YPMethod = TYPMethod::QuarterlyInAdvance;
  defaults.UseNominalRate = true;
  defaults.SaveToFile();
  const std::string settingsText = FileText(settings.FileName);
  const std::string defaultsText = FileText(defaults.FileName);

  VSystemSettings settingsAgain(settings.FileName);
  settingsAgain.LoadFromFile();
  EXPECT_TRUE(settingsAgain.Designer);
  EXPECT_EQ(settingsAgain.LogoFileName, "/srv/logo £.png");
  EXPECT_EQ(settingsAgain.GradientStartColour, 16777215);
  EXPECT_EQ(settingsAgain.GradientEndColour, 255);
  settingsAgain.SaveToFile();
  VDefaults defaultsAgain(defaults.FileName);
  defaultsAgain.LoadFromFile();
  EXPECT_EQ(defaultsAgain.CashflowTerm, 10);
  EXPECT_EQ(defaultsAgain.YPMethod, TYPMethod::QuarterlyInAdvance);
  EXPECT_TRUE(defaultsAgain.UseNominalRate);
  defaultsAgain.SaveToFile();
  EXPECT_EQ(FileText(settings.FileName), settingsText);
  EXPECT_EQ(FileText(defaults.FileName), defaultsText);
}

TEST_F(OptionsTest, SyspathToAMissingFolderWarnsAndFallsBack) {
  const VOptions options({"-syspath", "/nonexistent/brantor"});
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_EQ(notifier_.errors[0],
            "System Path \"/nonexistent/brantor/\" does not exist - reverting to default.\n\n"
            "Please contact your System Administrator.");
  EXPECT_EQ(options.Paths->SystemPath, SystemFolder().string() + "/");
}

// The switch is found in capitals and after another argument. Designer=1 proves that the ini file
// was read from the shared folder, and the default scenario is written there too, rather than in
// the data folder.
TEST_F(OptionsTest, SyspathNamesTheSystemFolderInAnyCase) {
  const std::string shared = home_.PathOf("shared");
  WriteText(fs::path(shared) / "Brantor.ini", "[Reports]\nDesigner=1\n");
  const VOptions options({"model.brm", "-SYSPATH", shared});
  EXPECT_EQ(options.Paths->SystemPath, shared + "/");
  EXPECT_EQ(options.Paths->ExchangeRatesPath, shared + "/ExchangeRates/");
  EXPECT_TRUE(options.SystemSettings->Designer);
  EXPECT_TRUE(fs::exists(fs::path(shared) / "ExchangeRates/Default.xml"));
}

// The switch stands last, with no folder after it, and that passes without a message.
TEST_F(OptionsTest, SyspathWithoutAValueIsIgnored) {
  const VOptions options({"/syspath"});
  EXPECT_EQ(options.Paths->SystemPath, SystemFolder().string() + "/");
  EXPECT_TRUE(notifier_.errors.empty());
}

// With Global=1 the paths in the system ini file count and those in User.ini are passed over.
// PISCES shows this best: it is absent from the system file and falls back to the default, not to
// /elsewhere.
TEST_F(OptionsTest, GlobalUserPathsComeFromTheSystemSettings) {
  const std::string models = home_.PathOf("global models");
  WriteText(SystemFolder() / "Brantor.ini",
            "[UserPaths]\nGlobal=1\n[Paths]\nModels=" + models + "\n");
  WriteText(SystemFolder() / "User.ini", "[Paths]\nModels=/elsewhere\nPISCES=/elsewhere\n");
  const VOptions options({});
  EXPECT_EQ(options.Paths->ModelsPath, models + "/");
  EXPECT_EQ(options.Paths->PISCESPath, home_.PathOf("documents") + "/PISCES Files/");
  EXPECT_TRUE(fs::is_directory(models));
}

// A blank folder used to become "/", the root folder.
TEST_F(OptionsTest, BlankUserFoldersMeanTheDefaults) {
  // An empty value and one of quoted spaces both count as blank.
  WriteText(SystemFolder() / "User.ini", "[Paths]\nModels=\nPISCES=\"  \"\n");
  const VOptions options({});
  EXPECT_EQ(options.Paths->ModelsPath, home_.PathOf("documents") + "/ORVANE Brantor Models/");
  EXPECT_EQ(options.Paths->PISCESPath, home_.PathOf("documents") + "/PISCES Files/");
}

TEST_F(OptionsTest, UnreadableSettingsGiveDefaultsAndSaySo) {
  // Each file, were it read, would change the setting checked; its NUL byte makes it no text.
  const std::string defaultModels = home_.PathOf("documents") + "/ORVANE Brantor Models/";
  // One bad file, with a check that the built-in value is still in force.
  struct Case {
    const char* file;
    std::string text;  // empty: a folder where the file should be
    std::function<void(const VOptions&)> expectDefault;
  };
  // The s suffix matters: a string built from a plain literal would stop at the NUL byte and leave
  // a readable file. Its contents would then show, for instance a Term of 10 in place of the
  // default 5.
  const Case cases[] = {
      {"Defaults.ini", "",
       [](const VOptions& options) { EXPECT_EQ(options.Defaults->CashflowTerm, 5); }},
      {"Defaults.ini", "[Cashflow]\nTerm=10\n\0"s,
       [](const VOptions& options) { EXPECT_EQ(options.Defaults->CashflowTerm, 5); }},
      {"User.ini", "[Paths]\nModels=/elsewhere\n\0"s,
       [&](const VOptions& options) { EXPECT_EQ(options.Paths->ModelsPath, defaultModels); }},
      {"CurrencyCodes.ini", "[USD]\nSymbol=US$\n\0"s,
       [](const VOptions& options) { EXPECT_EQ(options.CurrencyCodes->Find("USD")->Symbol, "$"); }},
  };
  for (const Case& c : cases) {
    const fs::path file = SystemFolder() / c.file;
    SCOPED_TRACE(file.string() + (c.text.empty() ? " as a folder" : ""));
    if (c.text.empty()) {
      fs::create_directories(file);
    } else {
      WriteText(file, c.text);
    }
    // The notifier is shared by all the cases, so old messages must go before the count of one is
    // checked.
    notifier_.errors.clear();
    c.expectDefault(VOptions({}));
    ASSERT_EQ(notifier_.errors.size(), 1u);
    EXPECT_NE(notifier_.errors[0].find(file.string()), std::string::npos) << notifier_.errors[0];
    // Clears the way for the next case, which should meet its own bad file alone; remove_all copes
    // with a folder and a file alike.
    fs::remove_all(file);
  }
}

TEST_F(OptionsTest, TemporaryFileNamesAreUnique) {
  const VOptions options({});
  const std::string first = options.Paths->MakeTempFileName(".xml");
  const std::string second = options.Paths->MakeTempFileName(".xml");
  EXPECT_NE(first, second);
  // rfind from position 0 can match at the start only, so this tests for a prefix.
  EXPECT_EQ(first.rfind(options.Paths->TempPath, 0), 0u);
  EXPECT_EQ(fs::path(first).extension(), ".xml");
}

}  // namespace
}  // namespace brantor
