/*
 * Checks the functions that turn typed text into amounts, numbers, rates and dates, and those that
 * turn values back into text. Most tests run a table of cases through a reader with fixed
 * separators and expect either a value or nothing, where nothing means the text was refused. Cases
 * shared by several readers show where they differ, as with exponents and percent signs.
 */
#include "ui/editors/editor_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "support/comma_locale.h"
#include "ui/editors/intervals.h"

namespace brantor {
namespace {

// The default settings, with which the cases below expect a decimal point and a grouping comma.
const FormatSettings kPoint{};
const FormatSettings kComma{.DecimalSeparator = ',', .ThousandSeparator = '.'};

struct MoneyCase {
  const char* text;
  const char* pattern;
  // The amount in ten-thousandths, so 1234 is 12'340'000; empty where the text must be refused.
  std::optional<std::int64_t> raw;
};

// Ties go to even, as the core reads amounts: "1234.56785" is 12345678, where a double times
// 10000 rounded half up would give ...79.
TEST(ReadMoneyText, ReadsTheAmountToTheNearestTenThousandthTiesToEven) {
  // A tie is exactly half a ten-thousandth: 2.12345 is 21234.5 and goes down to the even 21234,
  // while 2.12355 is 21235.5 and goes up to 21236. The largest amount is INT64_MAX, which is odd,
  // so half a unit more would round up past it and is refused instead. The pound sign's bytes
  // stand in a literal of their own because a hex escape would swallow the digits after it.
  const MoneyCase cases[] = {
      {"1234", ",0", 12'340'000},
      {"1,234", ",0", 12'340'000},
      {"1,234.56", ",0.00", 12'345'600},
      {"  1,234.5  ", ",0", 12'345'000},
      {".5", ",0.00", 5'000},
      {"+7", ",0", 70'000},
      {"2.12345", ",0.00", 21'234},
      {"2.12355", ",0.00", 21'236},
      {"0.00005", ",0", 0},
      {"0.00015", ",0", 2},
      {"0.000051", ",0", 1},
      {"1234.56785", ",0", 12'345'678},
      {"2.50005", ",0", 25'000},
      {"0.000049999", ",0", 0},
      {"-0.00005", ",0", 0},
      {"-1,234.00015", ",0.00", -12'340'002},
      {"922337203685477.5807", ",0", INT64_MAX},
      {"\xC2\xA3"
       "1,234",
       "\"\xC2\xA3\",0", 12'340'000},
      {"-\xC2\xA3"
       "5",
       "\"\xC2\xA3\",0", -50'000},
      {"12 EUR", ",0\" EUR\"", 120'000},
      {"", ",0", std::nullopt},
      {"   ", ",0", std::nullopt},
      {"abc", ",0", std::nullopt},
      {"12abc", ",0", std::nullopt},
      {"1.2.3", ",0", std::nullopt},
      {"-", ",0", std::nullopt},
      {".", ",0", std::nullopt},
      {"1e3", ",0", std::nullopt},
      {"922337203685477.58075", ",0", std::nullopt},
      {"99999999999999999999", ",0", std::nullopt},
  };
  for (const MoneyCase& c : cases) {
    const std::optional<Money> money = ReadMoneyText(c.text, c.pattern, kPoint);
    // Stops the test on a mismatch, so the expected value below is only read when there is one.
    ASSERT_EQ(money.has_value(), c.raw.has_value()) << c.text;
    if (money) {
      EXPECT_EQ(money->Raw(), *c.raw) << c.text;
    }
  }
}

TEST(ReadMoneyText, FollowsTheDisplaySeparators) {
  EXPECT_EQ(ReadMoneyText("1.234,5", ",0", kComma), Money::FromRaw(12'345'000));
  // Once the comma is the decimal sign, the point would be grouping digits of the fraction, so the
  // text is refused.
  EXPECT_EQ(ReadMoneyText("1,234.5", ",0", kComma), std::nullopt);
}

TEST(ReadNumberText, ReadsNumbersWithGroupingAndThePatternsPercentSign) {
  EXPECT_EQ(ReadNumberText("1,234.5", "", kPoint), 1234.5);
  // The sign is dropped without dividing by 100: a rate of 5.25 % is held as 5.25.
  EXPECT_EQ(ReadNumberText(" 5.25% ", "0.000%", kPoint), 5.25);
  // An exponent is a number here, though ReadMoneyText refuses one.
  EXPECT_EQ(ReadNumberText("-1e3", "", kPoint), -1000);
  EXPECT_EQ(ReadNumberText("2,5", "0.000%", kComma), 2.5);
  // A percent sign with no digits before it is no number, and blank text gives nothing rather than
  // 0.
  for (const char* unreadable : {"", "  ", "abc", "5.2.1", "%"})
    EXPECT_EQ(ReadNumberText(unreadable, "0.000%", kPoint), std::nullopt) << unreadable;
}

// A thousands separator, or a blank in its place, is taken only where it groups the whole part
// in threes; "7,5" or "7 5" read as 75 would store ten times the rate a user meant. A percentage
// takes nothing beyond 1000 %, so "1,234" and "1e20" are refused there as much as "7,5" is.
TEST(ReadTypedNumbers, TakeThousandsSeparatorsOnlyWhereTheyGroupInThrees) {
  // One text goes through all three readers. The limit for a rate is inclusive, so "-1,000" is
  // taken while "1000.001" is refused, and "999.5%" is read only as a rate because the other two
  // patterns have no percent sign.
  const struct {
    const char* text;
    std::optional<double> money;    // with ",0"
    std::optional<double> number;   // in the general form
    std::optional<double> percent;  // as a rate, with "0.000%" or in an amount's column
  } cases[] = {
      {"7.5", 7.5, 7.5, 7.5},
      {"1,234", 1234, 1234, std::nullopt},
      {"1,234.5", 1234.5, 1234.5, std::nullopt},
      {"12,345,678", 12345678, 12345678, std::nullopt},
      {"-1,234", -1234, -1234, std::nullopt},
      {"999.5%", std::nullopt, std::nullopt, 999.5},
      {"-1,000", -1000, -1000, -1000},
      {"7,5", std::nullopt, std::nullopt, std::nullopt},
      {"12,34", std::nullopt, std::nullopt, std::nullopt},
      {"1,2,3", std::nullopt, std::nullopt, std::nullopt},
      {"1234,567", std::nullopt, std::nullopt, std::nullopt},
      {",5", std::nullopt, std::nullopt, std::nullopt},
      {"1,234,56", std::nullopt, std::nullopt, std::nullopt},
      {"1e20", std::nullopt, 1e20, std::nullopt},
      {"1 234", 1234, 1234, std::nullopt},
      {"12 345 678", 12345678, 12345678, std::nullopt},
      {"7 5", std::nullopt, std::nullopt, std::nullopt},
      {"12 34", std::nullopt, std::nullopt, std::nullopt},
      {"1 234 5", std::nullopt, std::nullopt, std::nullopt},
      {"1.5 5", std::nullopt, std::nullopt, std::nullopt},
      {"1000.001", 1000.001, 1000.001, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Money> money = ReadMoneyText(c.text, ",0", kPoint);
    ASSERT_EQ(money.has_value(), c.money.has_value()) << c.text;
    if (money) {
      EXPECT_EQ(money->ToDouble(), *c.money) << c.text;
    }
    // Comparing the optionals checks refusal and value at once.
    EXPECT_EQ(ReadNumberText(c.text, "", kPoint), c.number) << c.text;
    EXPECT_EQ(ReadPercentText(c.text, "0.000%", kPoint), c.percent) << c.text;
    // The pattern here has no percent sign, yet the results must be the same, "999.5%" included.
    EXPECT_EQ(ReadPercentText(c.text, ",0", kPoint), c.percent) << c.text;
  }
}

// The fields read and show the program's own separators whatever the machine's locale, so a
// decimal comma typed there is refused as any other unreadable text, never read as a grouping.
TEST(ReadTypedNumbers, ReadTheSameUnderACommaLocale) {
  // Kept in a named variable so that it lives through the reads below.
  const testing::CommaLocale locale;
  if (!locale.Installed()) GTEST_SKIP() << "no locale with a decimal comma";
  EXPECT_EQ(ReadPercentText("7.5", "0.000%", kPoint), 7.5);
  EXPECT_EQ(ReadPercentText("7,5", "0.000%", kPoint), std::nullopt);
  EXPECT_EQ(ReadNumberText("1,234.5", "", kPoint), 1234.5);
}

// The two results must stay apart: blank text is a valid answer that empties the date, while
// nothing means the text could not be read.
TEST(ReadDateText, BlankIsTheEmptyDateAndUnreadableIsNothing) {
  EXPECT_EQ(ReadDateText("", kPoint), kEmptyDate);
  EXPECT_EQ(ReadDateText("  ", kPoint), kEmptyDate);
  EXPECT_EQ(ReadDateText("31/12/2024", kPoint), EncodeDate(2024, 12, 31));
  // A day the month lacks, another order of parts, a word and one part too many.
  for (const char* unreadable : {"31/02/2024", "2024-12-31", "tomorrow", "1/2/3/4"})
    EXPECT_EQ(ReadDateText(unreadable, kPoint), std::nullopt) << unreadable;
}

TEST(ShowText, FormatsWithThePatternAndLeavesTheEmptyDateBlank) {
  EXPECT_EQ(ShowNumberText(2.5, "0.000%", kPoint), "2.500%");
  EXPECT_EQ(ShowNumberText(1234.5, "", kPoint), "1234.5");
  // The pattern has no decimals, so the half is rounded and 567.5 shows as 568.
  EXPECT_EQ(ShowNumberText(-1234567.5, ",0", kPoint), "-1,234,568");
  EXPECT_EQ(ShowDateText(EncodeDate(2024, 3, 5), kPoint), "05/03/2024");
  EXPECT_EQ(ShowDateText(kEmptyDate, kPoint), "");
}

// An unlisted interval is not moved to its nearest neighbour: 2 and 4 become 12, not 3, and so do
// 0, 24 and a negative one.
TEST(ShownInterval, KeepsTheListedIntervalsAndTakesAnyOtherAsAnnual) {
  const struct {
    int stored;
    int shown;
  } cases[] = {{1, 1}, {3, 3}, {6, 6}, {12, 12}, {0, 12}, {2, 12}, {4, 12}, {24, 12}, {-3, 12}};
  for (const auto& c : cases) EXPECT_EQ(ShownInterval(c.stored), c.shown) << c.stored;
}

}  // namespace
}  // namespace brantor
