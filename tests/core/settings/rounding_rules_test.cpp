/*
 * Checks rounding bands first in memory and then through an ini file on disk. A band pairs a From
 * threshold with a digit count; Round picks a band the value reaches and rounds to a power of ten
 * taken from its digits. The in-memory tests pass a file name but neither load nor save. The file
 * tests put text into a temporary folder, load it through a new rules object and check the bands
 * or the rounded results. Where a load is expected to fail, a notifier created beforehand collects
 * the error while the default bands take over.
 */
#include "core/settings/rounding_rules.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/runtime/error.h"
#include "core/settings/ini_file.h"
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
using testing::RecordingNotifier;
using testing::TempFolder;
using namespace std::string_literals;

// Binary mode keeps line ends and zero bytes exactly as given. The temporary stream closes at the
// end of the statement, so the text is on disk before a test goes on to load it.
void WriteText(const std::string& fileName, std::string_view text) {
  std::ofstream(fileName, std::ios::binary) << text;
}

std::string ReadText(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RoundingCase {
  double value;
  double expected;
};

// The unit is 10^(Digits - 1), so one digit means whole units and two mean tens. For example
// 12'345 reaches the 10'000 band with two digits: 12'345 / 10 = 1'234.5, which rounds up to 1'235
// and gives 12'350. The band is chosen by the value before rounding, which is why 9'999.5 still
// rounds to whole units.
TEST(RoundingRulesTest, DefaultBandsRoundByTheHighestBandReached) {
  VRoundingRules rules("unused.ini");
  rules.SetDefaults();
  const RoundingCase cases[] = {
      {999.6, 999.6},          // below every band
      {1'000, 1'000},          // the first band's From itself
      {1'234.5, 1'235},        // whole units, half upwards
      {1'234.49, 1'234},       //
      {9'999.5, 10'000},       // still the unit band
      {10'004, 10'000},        // tens
      {12'345, 12'350},        //
      {999'999.9, 1'000'000},  //
      {1'000'050, 1'000'100},  // hundreds
      {1'234'567, 1'234'600},  //
      {-1'234.5, -1'234.5},    // no band reaches below zero
      {0, 0},
  };
  for (const RoundingCase& c : cases) {
    EXPECT_DOUBLE_EQ(rules.Round(c.value), c.expected) << c.value;
  }
}

TEST(RoundingRulesTest, BandsWithoutDigitsOrWithHugeUnits) {
  VRoundingRules rules("unused.ini");
  EXPECT_EQ(rules.Round(1'234.5), 1'234.5);  // no bands at all
  // A From of zero lets 1'234.5 reach the band, so only the digit count can be what leaves the
  // value unrounded.
  rules.AddBand(0, Money::FromRaw(0));
  EXPECT_EQ(rules.Round(1'234.5), 1'234.5);
  rules.Bands().Clear();
  rules.AddBand(-2, Money::FromRaw(0));
  EXPECT_EQ(rules.Round(1'234.5), 1'234.5);
  // A unit of 10^399 overflows a double; the value rounds to nothing instead of NaN.
  rules.Bands().Clear();
  rules.AddBand(400, Money::FromRaw(0));
  // Dividing by an infinite unit gives 0, and multiplying that 0 by infinity again would give NaN,
  // so this case needs an answer of its own.
  EXPECT_EQ(rules.Round(1'234.5), 0.0);
}

// The fifth decimal is rounded, not cut off: 1'000.12345678 is 10'001'234.5678 ten-thousandths,
// which becomes 10'001'235. Cutting would leave 1'000.1234.
TEST(RoundingRulesTest, AddBandKeepsFourDecimalsOfFrom) {
  VRoundingRules rules("unused.ini");
  rules.AddBand(2, Money::FromDouble(1'000.12345678));
  ASSERT_EQ(rules.Bands().Count(), 1);
  EXPECT_DOUBLE_EQ(rules.Bands()[0].From, 1'000.1235);
  EXPECT_EQ(rules.Bands()[0].Digits, 2);
  // With one band, index 1 is just past the end and must raise instead of reading outside the
  // list.
  EXPECT_THROW(rules.Bands()[1], EVError);
}

class RoundingRulesFileTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Initialised from folder_, so it has to stay declared after it.
  std::string fileName_ = folder_.PathOf("RoundingRules.ini");
};

// No test text is written here, so the load finds nothing at the path. The count is asserted first
// because the loop indexes three bands.
TEST_F(RoundingRulesFileTest, MissingFileGivesTheDefaults) {
  VRoundingRules rules(fileName_);
  rules.LoadFromFile();
  ASSERT_EQ(rules.Bands().Count(), 3);
  const double froms[] = {1'000, 10'000, 1'000'000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rules.Bands()[i].From, froms[i]);
    EXPECT_EQ(rules.Bands()[i].Digits, i + 1);
  }
}

// A file that exists but holds no section stands for a list saved empty, unlike a missing file,
// which brings the defaults back.
TEST_F(RoundingRulesFileTest, FileWithoutSectionsGivesNoBands) {
  for (std::string_view text : {"", "; saved with every band removed\r\n"}) {
    WriteText(fileName_, text);
    VRoundingRules rules(fileName_);
    // Starting with three bands shows that loading replaces what was there; with the defaults
    // still in place 12'345 would become 12'350.
    rules.SetDefaults();
    rules.LoadFromFile();
    EXPECT_EQ(rules.Bands().Count(), 0);
    EXPECT_EQ(rules.Round(12'345), 12'345);
  }
}

// File order is kept even when the thresholds descend, and the search takes the last band the
// value reaches, not the one with the highest From. So 6'123.4 stops at From=100 and becomes
// 6'120, where the band from 5'000 would have given 6'100.
TEST_F(RoundingRulesFileTest, DescendingBandsAreSearchedFromTheLast) {
  WriteText(fileName_,
            "[Band0]\r\nFROM=5000\r\ndigits=3\r\n"
            "[Band1]\r\nFrom=100\r\nDigits=2\r\n");
  VRoundingRules rules(fileName_);
  rules.LoadFromFile();
  ASSERT_EQ(rules.Bands().Count(), 2);
  // Band1 applies first: tens, not the hundreds of Band0.
  EXPECT_DOUBLE_EQ(rules.Round(6'123.4), 6'120);
  // 345 / 10 = 34.5 rounds up to 35, hence 350. The next value, 50, lies below both thresholds and
  // stays as it is.
  EXPECT_DOUBLE_EQ(rules.Round(345), 350);
  EXPECT_EQ(rules.Round(50), 50);
}

TEST_F(RoundingRulesFileTest, SectionsAreBandsInFileOrderWhateverTheirNames) {
  WriteText(fileName_,
            "[Zeta]\nFrom=2000\nDigits=2\n"
            "[Alpha]\nFrom=1234,5\n"  // a comma decimal from a comma locale; no Digits
            "[Band7]\nFrom=junk\nDigits=x\n");
  VRoundingRules rules(fileName_);
  rules.LoadFromFile();
  ASSERT_EQ(rules.Bands().Count(), 3);
  EXPECT_EQ(rules.Bands()[0].From, 2'000);
  EXPECT_EQ(rules.Bands()[0].Digits, 2);
  EXPECT_EQ(rules.Bands()[1].From, 1'234.5);
  EXPECT_EQ(rules.Bands()[1].Digits, 0);
  // Text that is no number reads as 0 and the band is kept. That differs from a number too large
  // for From, which makes the whole load fall back to the defaults.
  EXPECT_EQ(rules.Bands()[2].From, 0);
  EXPECT_EQ(rules.Bands()[2].Digits, 0);
}

// Four sections shrink to two: the surplus Band2 and the foreign Stray both have to go, or the
// next load would read them as bands. The comment line at the top survives the save.
TEST_F(RoundingRulesFileTest, SavingFewerBandsLeavesExactlyThem) {
  WriteText(fileName_,
            "; rounding\n[Band0]\nFrom=1\nDigits=1\n[Band1]\nFrom=2\nDigits=1\n"
            "[Band2]\nFrom=3\nDigits=1\n[Stray]\nFrom=4\n");
  VRoundingRules rules(fileName_);
  rules.AddBand(2, Money::FromDouble(500.25));
  // Raw amounts count ten-thousandths, so the scale factor is needed to get a From of 20'000.
  rules.AddBand(3, Money::FromRaw(20'000 * Money::kScale));
  rules.SaveToFile();

  // Reading the file directly checks the written text itself, which a reload through the same
  // class could not do.
  const IniFile saved(fileName_);
  EXPECT_EQ(saved.ReadSections(), (std::vector<std::string>{"Band0", "Band1"}));
  EXPECT_EQ(saved.ReadString("Band0", "From", ""), "500.25");
  EXPECT_EQ(saved.ReadString("Band1", "Digits", ""), "3");
  EXPECT_NE(ReadText(fileName_).find("; rounding"), std::string::npos);

  VRoundingRules reloaded(fileName_);
  reloaded.LoadFromFile();
  ASSERT_EQ(reloaded.Bands().Count(), 2);
  EXPECT_EQ(reloaded.Bands()[0].From, 500.25);
  EXPECT_EQ(reloaded.Bands()[0].Digits, 2);
  EXPECT_EQ(reloaded.Bands()[1].From, 20'000);
  EXPECT_EQ(reloaded.Bands()[1].Digits, 3);
}

// Saved with 15 significant digits, the largest From rounded beyond the money range and the next
// load refused the file; others came back changed.
TEST_F(RoundingRulesFileTest, SavedBandsLoadBackExactly) {
  // Rounding INT64_MAX / 10^4 to 15 significant digits gives 922337203685478, which is above the
  // largest amount of 922337203685477.5807. The other rows cover the lower limit, trailing zeros
  // that are dropped, a full set of decimals, the smallest negative step and zero.
  const struct {
    std::int64_t raw;
    const char* text;  // raw / 10^4 written out by hand
  } cases[] = {
      {INT64_MAX, "922337203685477.5807"},
      {INT64_MIN, "-922337203685477.5808"},
      {9'223'372'036'854'775'000, "922337203685477.5"},
      {1'234'567'890'123'456, "123456789012.3456"},
      {-1, "-0.0001"},
      {0, "0"},
  };
  VRoundingRules rules(fileName_);
  for (const auto& c : cases) rules.AddBand(2, Money::FromRaw(c.raw));
  rules.SaveToFile();

  const IniFile saved(fileName_);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(saved.ReadString("Band" + std::to_string(i), "From", ""), cases[i].text);
  }
  // It has to exist before the load to collect its errors. An error here would mean that the
  // defaults replaced the saved bands.
  RecordingNotifier notifier;
  VRoundingRules reloaded(fileName_);
  reloaded.LoadFromFile();
  EXPECT_TRUE(notifier.errors.empty()) << notifier.errors[0];
  ASSERT_EQ(reloaded.Bands().Count(), rules.Bands().Count());
  for (int i = 0; i < rules.Bands().Count(); ++i) {
    EXPECT_EQ(reloaded.Bands()[i].From, rules.Bands()[i].From) << cases[i].text;
  }
}

TEST_F(RoundingRulesFileTest, DamagedFileGivesTheDefaultsAndSaysWhy) {
  // The s suffix keeps the zero byte and what follows it. As a plain literal the text would end
  // after From=1000 and be a valid file.
  const std::string damaged[] = {
      "[Band0]\nFrom=1000\0\x01\x02"s,    // not a text file
      "[Band0]\nFrom=1e300\nDigits=1\n",  // beyond what From can hold
  };
  for (const std::string& text : damaged) {
    WriteText(fileName_, text);
    RecordingNotifier notifier;
    VRoundingRules rules(fileName_);
    rules.LoadFromFile();
    EXPECT_EQ(rules.Bands().Count(), 3);
    EXPECT_DOUBLE_EQ(rules.Round(1'234.5), 1'235);
    // One report for each damaged file, and it must name the file.
    ASSERT_EQ(notifier.errors.size(), 1u);
    EXPECT_NE(notifier.errors[0].find(fileName_), std::string::npos) << notifier.errors[0];
  }
}

TEST_F(RoundingRulesFileTest, AFileThatCannotBeLookedAtGivesTheDefaultsAndSaysWhy) {
  for (const BlockedFile& c :
       BlockedFiles(folder_.Path(), "RoundingRules.ini", "not a regular file")) {
    SCOPED_TRACE(c.what);
    const Obstacle obstacle(c);
    RecordingNotifier notifier;
    VRoundingRules rules(c.file.string());
    rules.AddBand(5, Money::FromRaw(0));  // not what the defaults hold
    rules.LoadFromFile();
    // The band added above must be gone: a load that only appended the defaults would count four.
    ASSERT_EQ(rules.Bands().Count(), 3);
    EXPECT_DOUBLE_EQ(rules.Round(12'345), 12'350);
    ExpectReported(notifier.errors, c);
  }
}

// A save must raise before it writes anything, so the old content is compared byte for byte
// afterwards. The zero byte in the text is what makes the file unreadable as an ini file.
TEST_F(RoundingRulesFileTest, SavingOverAnUnreadableFileRaisesAndKeepsIt) {
  const std::string binary = "[Band0]\0"s;
  WriteText(fileName_, binary);
  VRoundingRules rules(fileName_);
  rules.SetDefaults();
  EXPECT_THROW(rules.SaveToFile(), EVError);
  EXPECT_EQ(ReadText(fileName_), binary);
}

}  // namespace
}  // namespace brantor
