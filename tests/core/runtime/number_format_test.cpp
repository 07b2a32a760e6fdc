#include "core/runtime/number_format.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

TEST(FormatFloat, PatternsOfTheFilesAndDisplays) {
  struct Case {
    const char* pattern;
    double value;
    const char* expected;
  } cases[] = {
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0", -0.4, "0"},
      {"0.000", 0.0625, "0.063"},
      {"0.000", 1.0005, "1.001"},
      {"0.000", 1.0004999, "1.000"},
      {"0.00", 2.675, "2.68"},
      {"0.00000", 1.0 / 3, "0.33333"},
      {",0", 1234567.5, "1,234,568"},
      {",0", -999.5, "-1,000"},
      {"#,##0", 0, "0"},
      {"#,##0", 999999.5, "1,000,000"},
      {"#,##0.00", 1234.5, "1,234.50"},
      {"#,##0.00", -0.004, "0.00"},
      {"0.000%", 3, "3.000%"},
      {"0.##", 1.5, "1.5"},
      {"0.##", 2, "2"},
      {"#.##", 0.25, ".25"},
      {"000", 7, "007"},
      {"0", 123456789012.0, "123456789012"},
      {"£#,##0;-£#,##0", -1234.5, "-£1,235"},
      {"£#,##0", -1234.5, "-£1,235"},
      {"\"Fr.\"#,##0", 1234.5, "Fr.1,235"},
      {"'kr,'0.0", 2.25, "kr,2.3"},
      {"0.00;(0.00);\"nil\"", 0.001, "nil"},
      {"0.00;(0.00);\"nil\"", -5, "(5.00)"},
      {"0.00;;\"nil\"", -5, "-5.00"},
      // A carry through every kept digit adds one before them: 999.9996 to 1000.000.
      {"0.000", 999.9996, "1000.000"},
      {"#,##0", 999.5, "1,000"},
      {"0", 0.5, "1"},
      {"0.##", 0.999, "1"},
      // Beyond the 15 significant digits an integer part is zeros.
      {",0", 1.25e20, "125,000,000,000,000,000,000"},
      {"0.0000", 1e-20, "0.0000"},
      {"0.0000", -0.00004, "0.0000"},
      // The value is first taken to 15 digits, 0.00015 and not 0.000149999..., then rounded.
      {"0.0000", 0.00015, "0.0002"},
      {"0000.0", 12.34, "0012.3"},
      {"0.0000000000000000", 1.0 / 3, "0.3333333333333330"},
      {"0;;;x", 0, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected) << c.pattern << " of " << c.value;
  }
}

TEST(FormatFloat, DisplaySeparatorsComeFromTheSettings) {
  FormatSettings settings;
  settings.DecimalSeparator = ',';
  settings.ThousandSeparator = '.';
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, settings), "1.234,50");
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1,234.50");
}

TEST(FloatToStr, FifteenSignificantDigits) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {0.1 + 0.2, "0.3"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {1.5e-6, "1.5E-6"},
      {123.456, "123.456"},
      {-2.5, "-2.5"},
      {100, "100"},
      {0, "0"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1.25e20, "1.25E20"},
      {2.0 / 3, "0.666666666666667"},
      // The shortest text of these doubles ends in a 5 just past the 15th digit or has too few
      // digits to stand for the value: the digits come from the exact binary value (worked with
      // Python's decimal module to 15 digits).
      {0.5269895870742785, "0.526989587074278"},
      {0.6231852674561195, "0.623185267456119"},
      {7.8015302433004879e-310, "7.80153024330049E-310"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
}

TEST(FormatFixed, RoundsHalfAwayFromZeroWithAPoint) {
  EXPECT_EQ(FormatFixed(1.0005, 3), "1.001");
  EXPECT_EQ(FormatFixed(-1.0005, 3), "-1.001");
  EXPECT_EQ(FormatFixed(-0.0001, 2), "0.00");
  EXPECT_EQ(FormatFixed(99.96, 1), "100.0");
  EXPECT_EQ(FormatFixed(5, 0), "5");
}

}  // namespace
}  // namespace brantor
