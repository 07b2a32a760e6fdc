/*
 * Tests exchange rate scenarios: looking up and converting with rates, the built-in defaults,
 * copying, and the XML file a scenario is kept in. The first tests work in memory, along with the
 * two smaller converters, VSameCurrencyConverter and VCurrency. The file tests write a file to a
 * temporary folder, load it through the scenario's FileName, and check both the rates and the
 * messages the notifier recorded. Two outcomes of a failed load are kept apart: a file that cannot
 * be read or parsed leaves the scenario as it was, whereas a wrong document element empties it.
 */
#include "core/currencies/fx_rate_scenario.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/runtime/error.h"
#include "core/runtime/format_settings.h"
#include "support/blocked_file.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

namespace fs = std::filesystem;
using testing::BlockedFile;
using testing::BlockedFiles;
using testing::ExpectReported;
using testing::Obstacle;

// The scenario holds no rates, so the 1 comes from the codes alone: they are equal apart from
// letter case, or one of them is empty.
TEST(FXRateScenario, EqualOrEmptyCodesConvertWithOne) {
  VFXRateScenario scenario;
  EXPECT_EQ(scenario.GetConversionRate("gbp", "GBP"), 1);
  EXPECT_EQ(scenario.GetConversionRate("", "GBP"), 1);
  EXPECT_EQ(scenario.GetConversionRate("GBP", ""), 1);
  EXPECT_EQ(scenario.Convert("GBP", "GBP", 250), 250);
}

// GetRate answers 0 for a pair it does not hold, but converting raises an error. A rate is not
// turned round either: GBP to USD at 2 gives nothing for USD to GBP.
TEST(FXRateScenario, APairWithoutARateRaisesInsteadOfConvertingAtOne) {
  VFXRateScenario scenario;
  scenario.Name = "Euro";
  scenario.SetRate("GBP", "USD", 2);
  EXPECT_EQ(scenario.GetRate("GBP", "JPY"), 0);
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"GBP", "JPY", "No exchange rate from GBP to JPY in scenario \"Euro\""},
      {"USD", "GBP", "No exchange rate from USD to GBP in scenario \"Euro\""},
      // Pairs match exactly inside a scenario.
      {"gbp", "USD", "No exchange rate from gbp to USD in scenario \"Euro\""},
  };
  for (const Case& c : cases) {
    try {
      scenario.Convert(c.from, c.to, 100);
      // ADD_FAILURE does not end the test, so the remaining pairs are still tried.
      ADD_FAILURE() << c.from << " to " << c.to << " converted";
    } catch (const EVError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  VFXRateScenario unnamed;
  EXPECT_THROW(unnamed.GetConversionRate("GBP", "USD"), EVError);
}

// The reverse of 2 is stored as 0.5, and the reverse of 0 as 0 instead of a division by zero.
// Adding the same pair again replaces its rates, so the count stays at 2. The one-way EUR rate
// makes it 3, and DeleteRate takes out one direction only, leaving USD to GBP and EUR to GBP.
TEST(FXRateScenario, AddRateBothWaysStoresTheReverse) {
  VFXRateScenario scenario;
  scenario.AddRate("GBP", "USD", true, 2);
  EXPECT_EQ(scenario.GetRate("GBP", "USD"), 2);
  EXPECT_EQ(scenario.GetRate("USD", "GBP"), 0.5);
  scenario.AddRate("GBP", "USD", true, 0);
  EXPECT_EQ(scenario.GetRate("USD", "GBP"), 0);
  EXPECT_EQ(scenario.GetConversionRate("USD", "GBP"), 0);  // a stored 0 is a rate
  EXPECT_EQ(scenario.GetRateCount(), 2);
  scenario.AddRate("EUR", "GBP", false, 0.7);
  EXPECT_EQ(scenario.FindRate("GBP", "EUR"), nullptr);
  scenario.DeleteRate("GBP", "USD");
  EXPECT_EQ(scenario.FindRate("GBP", "USD"), nullptr);
  EXPECT_EQ(scenario.GetRateCount(), 2);
}

// The JPY rate set beforehand is dropped, as the defaults replace the rates and do not add to
// them. 100 pounds at 1.9845 are 198.45 dollars, and 100 Australian dollars at 0.61 are 61 euros.
TEST(FXRateScenario, DefaultsConvertPoundsToDollars) {
  VFXRateScenario scenario;
  scenario.SetRate("JPY", "GBP", 0.004);
  scenario.LoadDefaults();
  EXPECT_EQ(scenario.GetRateCount(), 12);
  EXPECT_EQ(scenario.Date, EncodeDate(2007, 5, 25));
  EXPECT_NEAR(scenario.Convert("GBP", "USD", 100), 198.45, 1e-9);
  EXPECT_NEAR(scenario.Convert("AUD", "EUR", 100), 61, 1e-9);
  EXPECT_EQ(scenario.FindRate("JPY", "GBP"), nullptr);
}

// The copy takes over the file name too, so saving it would write to the same file as the source.
// Its earlier JPY rate is gone, and its rates are separate objects.
TEST(FXRateScenario, AssignCopiesEverything) {
  VFXRateScenario source("/tmp/a.xml");
  source.LoadDefaults();
  VFXRateScenario copy;
  copy.SetRate("JPY", "GBP", 1);
  copy.Assign(source);
  EXPECT_EQ(copy.FileName, "/tmp/a.xml");
  EXPECT_EQ(copy.GetRateCount(), 12);
  EXPECT_EQ(copy.Description, source.Description);
  EXPECT_EQ(copy.Date, source.Date);
  EXPECT_NE(copy.FindRate("GBP", "EUR"), source.FindRate("GBP", "EUR"));
}

// Only Convert refuses two different codes; GetRate gives 1 for them as well.
TEST(SameCurrencyConverter, RefusesDifferentCodes) {
  const VSameCurrencyConverter converter;
  EXPECT_EQ(converter.Convert("GBP", "gbp", 5), 5);
  EXPECT_EQ(converter.Convert("", "USD", 5), 5);
  EXPECT_EQ(converter.GetRate("GBP", "USD"), 1);
  try {
    converter.Convert("GBP", "USD", 5);
    FAIL() << "no error";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "VSameCurrencyConverter.Convert called for different currencies!");
  }
}

// The amount's own code is the source and the currency's code the target. An amount already in
// dollars comes back unchanged, even with the code in small letters.
TEST(Currency, ExpressesAmountsInItsCode) {
  VFXRateScenario scenario;
  scenario.LoadDefaults();
  const VCurrency dollars("USD", &scenario);
  EXPECT_NEAR(dollars.Convert("GBP", 100), 198.45, 1e-9);
  EXPECT_EQ(dollars.Convert("usd", 100), 100);
}

// Numbers displayed the continental way while it lives.
class CommaDisplay {
 public:
  CommaDisplay() {
    DisplayFormatSettings().DecimalSeparator = ',';
    DisplayFormatSettings().ThousandSeparator = '.';
  }
  ~CommaDisplay() { DisplayFormatSettings() = saved_; }

 private:
  // Initialized before the constructor body runs, so it holds the settings from before the change,
  // which the destructor puts back.
  const FormatSettings saved_ = DisplayFormatSettings();
};

// Files are written and read in binary mode, so the tests see the exact bytes. The notifier
// collects the messages that loading reports.
class FXRateScenarioFileTest : public ::testing::Test {
 protected:
  std::string Write(const char* name, const std::string& text) {
    const std::string path = folder_.PathOf(name);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing::TempFolder folder_;
  testing::RecordingNotifier notifier_;
};

// Beyond the 12 defaults, the scenario gets values that are hard to store: a URL with "&", which
// XML must escape, and a rate of 1e-7, which has to come back exactly. The count after loading is
// 13.
TEST_F(FXRateScenarioFileTest, SavesAndLoadsWithAPointForDecimals) {
  const CommaDisplay commaDisplay;  // the user's display settings never reach the file
  VFXRateScenario scenario(folder_.PathOf("Rates.xml"));
  scenario.LoadDefaults();
  scenario.URL = "http://example.org/?a=1&b=2";
  scenario.SetRate("GBP", "JPY", 1e-7);
  ASSERT_TRUE(scenario.SaveToFile());
  const std::string text = Read(scenario.FileName);
  // A result of 0 from rfind with position 0 means that the text begins with these two lines.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORVANEBRANTOR>\n", 0), 0u);
  EXPECT_NE(text.find("<GBP To=\"USD\" Rate=\"1.9845\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("Date=\"2007-05-25\""), std::string::npos);

  VFXRateScenario loaded(scenario.FileName);
  ASSERT_TRUE(loaded.LoadFromFile());
  EXPECT_EQ(loaded.GetRateCount(), 13);
  EXPECT_EQ(loaded.GetRate("AUD", "EUR"), 0.61);
  EXPECT_EQ(loaded.GetRate("GBP", "JPY"), 1e-7);
  EXPECT_EQ(loaded.Date, EncodeDate(2007, 5, 25));
  EXPECT_EQ(loaded.URL, scenario.URL);
  EXPECT_EQ(loaded.Source, scenario.Source);
  EXPECT_TRUE(notifier_.errors.empty());
}

// Five elements give four pairs, as GBP to USD occurs twice and the later 2.5 wins. The root
// element is accepted in other letter case and a decimal comma is read as a point. A missing rate
// and "nan" both become a stored 0.
TEST_F(FXRateScenarioFileTest, ReadsLenientlyAndKeepsTheLastOfATwicePair) {
  const std::string path = Write("r.xml",
                                 "<OrvaneBrantor><ExchangeRates Date='2008-01-02'>"
                                 "<GBP To='USD' Rate='2'/><GBP To='USD' Rate='2.5'/>"
                                 "<EUR To='GBP' Rate='0,75'/><USD To='EUR'/>"
                                 "<AUD To='EUR' Rate='nan'/></ExchangeRates></OrvaneBrantor>");
  VFXRateScenario scenario(path);
  ASSERT_TRUE(scenario.LoadFromFile());
  EXPECT_EQ(scenario.GetRateCount(), 4);
  EXPECT_EQ(scenario.GetRate("GBP", "USD"), 2.5);
  EXPECT_EQ(scenario.GetRate("EUR", "GBP"), 0.75);
  EXPECT_EQ(scenario.GetRate("USD", "EUR"), 0);
  EXPECT_EQ(scenario.GetRate("AUD", "EUR"), 0);
  EXPECT_EQ(scenario.Date, EncodeDate(2008, 1, 2));
  EXPECT_EQ(scenario.Source, "");
}

// The file parses, but its root has another name. Here the defaults loaded before are lost: no
// rates are left and the date is 0, unlike after a file that cannot be parsed.
TEST_F(FXRateScenarioFileTest, AWrongDocumentElementLoadsAsFalseAndEmpty) {
  const std::string path =
      Write("other.xml", "<OTHER><ExchangeRates><GBP To='USD' Rate='2'/></ExchangeRates></OTHER>");
  VFXRateScenario scenario(path);
  scenario.LoadDefaults();
  EXPECT_FALSE(scenario.LoadFromFile());
  EXPECT_EQ(scenario.GetRateCount(), 0);
  EXPECT_EQ(scenario.Date, 0);
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find(path), std::string::npos);
}

// The elements are never closed, so parsing fails before the scenario is touched and its 12 rates
// stay.
TEST_F(FXRateScenarioFileTest, AnUnparsableFileIsReportedAndLeavesTheScenario) {
  const std::string path = Write("bad.xml", "<ORVANEBRANTOR><ExchangeRates>");
  VFXRateScenario scenario(path);
  scenario.LoadDefaults();
  EXPECT_FALSE(scenario.LoadFromFile());
  EXPECT_EQ(scenario.GetRateCount(), 12);
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find(path), std::string::npos) << notifier_.errors[0];
}

TEST_F(FXRateScenarioFileTest, AFileThatCannotBeLookedAtIsReportedAndLeavesTheScenario) {
  for (const BlockedFile& c : BlockedFiles(folder_.Path(), "r.xml", "not a regular file")) {
    SCOPED_TRACE(c.what);
    // The obstacle lasts for one turn of the loop, so each case meets only its own.
    const Obstacle obstacle(c);
    // The notifier is shared by the whole loop; without this, messages of earlier cases would be
    // checked again.
    notifier_.errors.clear();
    VFXRateScenario scenario(c.file.string());
    scenario.LoadDefaults();
    EXPECT_FALSE(scenario.LoadFromFile());
    EXPECT_EQ(scenario.GetRateCount(), 12);
    ExpectReported(notifier_.errors, c);
  }
}

TEST_F(FXRateScenarioFileTest, AMissingFileIsReportedAndLeavesTheScenario) {
  VFXRateScenario missing(folder_.PathOf("none.xml"));
  missing.LoadDefaults();
  EXPECT_FALSE(missing.LoadFromFile());
  EXPECT_EQ(missing.GetRateCount(), 12);
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_EQ(notifier_.errors[0],
            "Error reading " + missing.FileName + ": " +
                std::make_error_code(std::errc::no_such_file_or_directory).message());
}

// A scenario without a file name neither loads nor saves, and says nothing about it. A save into a
// folder that does not exist also just returns false, so the caller has to act on the result; a
// load from a missing file, by contrast, is reported.
TEST_F(FXRateScenarioFileTest, NoFileMeansFalseWithoutAMessage) {
  VFXRateScenario inMemory;
  EXPECT_FALSE(inMemory.LoadFromFile());
  EXPECT_FALSE(inMemory.SaveToFile());
  VFXRateScenario unwritable((folder_.Path() / "no" / "such" / "folder.xml").string());
  EXPECT_FALSE(unwritable.SaveToFile());
  EXPECT_TRUE(notifier_.errors.empty());
}

// A code becomes the name of an XML element, which cannot hold a space. The GBP rate could be
// written, yet no file may appear: the codes have to be checked before anything is output.
TEST_F(FXRateScenarioFileTest, RefusesToWriteACodeThatIsNoElementName) {
  VFXRateScenario scenario(folder_.PathOf("r.xml"));
  scenario.SetRate("GBP", "USD", 2);
  scenario.SetRate("US D", "GBP", 0.5);
  EXPECT_THROW(scenario.SaveToFile(), EVError);
  EXPECT_FALSE(fs::exists(scenario.FileName));
  // WriteToXML keeps the same rule when called directly: the element passed in gets neither
  // children nor attributes when it raises.
  pugi::xml_document doc;
  pugi::xml_node element = doc.append_child("ExchangeRates");
  EXPECT_THROW(scenario.WriteToXML(element), EVError);
  EXPECT_FALSE(element.first_child());
  EXPECT_FALSE(element.first_attribute());
}

}  // namespace
}  // namespace brantor
