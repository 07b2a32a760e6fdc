#include "core/runtime/text_conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>

#include "core/runtime/clock.h"

namespace brantor {
namespace {

TEST(TextReaders, Booleans) {
  for (const char* text : {"TRUE", "true", "True", "tRuE", "1", "2.5", "-1"}) {
    EXPECT_TRUE(TextToBool(text)) << text;
  }
  for (const char* text : {"FALSE", "false", "fAlSe", "0", "yes", "", "0.0", "x", "true ", "tru"}) {
    EXPECT_FALSE(TextToBool(text)) << text;
  }
}

TEST(TextReaders, Integers) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {" 5", 5},
      {"$FF", 255},
      {"0x10", 16},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", 0},
      {"12a", 0},
      {"5 ", 0},
      {"", 0},
      {"1.5", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << c.text;
}

// Plain integers are read by a shorter path than blank-led or signed ones; a text and those
// forms of it name the same number, so they must read the same, and as the number written.
TEST(TextReaders, PlainIntegersReadAsTheirGeneralForms) {
  const auto expectRead = [](const std::string& text, int expected) {
    EXPECT_EQ(TextToInt(text), expected) << text;
    EXPECT_EQ(TextToInt(" " + text), expected) << text;
    if (text.front() != '-') {
      EXPECT_EQ(TextToInt("+" + text), expected) << text;
    }
  };
  for (int value : {0, 1, 9, 10, 99999999, 999999999, 1000000000, INT_MAX, -1, -999999999,
                    -1000000000, INT_MIN}) {
    expectRead(std::to_string(value), value);
  }
  expectRead("-0", 0);
  expectRead("000000007", 7);
  expectRead("0000000007", 7);
  std::mt19937 random(29);
  for (int i = 0; i < 20000; ++i) {
    const auto value = static_cast<int>(random());
    // Every length from one digit to ten.
    const int shifted = value >> (random() % 31);
    expectRead(std::to_string(shifted), shifted);
  }
  // Out of range, or not whole, either way.
  for (const char* text : {"2147483648", "-2147483649", "9999999999", "1-2", "12-", "-", "0x"}) {
    EXPECT_EQ(TextToInt(text), 0) << text;
  }
}

TEST(TextReaders, FloatsReadTheWholeText) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"12,5", 0}, {"1e3", 1000}, {" 1.5 ", 1.5}, {"-.5", -0.5},     {"1.", 1},    {".", 0},
      {"abc", 0},  {"1.5x", 0},   {"1e", 0},      {"2.5E-2", 0.025}, {"1e999", 0}, {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToFloat(c.text), c.expected) << c.text;
  FormatSettings comma;
  comma.DecimalSeparator = ',';
  EXPECT_EQ(TextToFloat("12,5", comma), 12.5);
  EXPECT_EQ(TextToFloat("12.5", comma), 0);
  EXPECT_EQ(PercentTextToFloat("6.5%"), 6.5);
  EXPECT_EQ(TextToFloat3("1.23456"), 1.235);
}

// Plain decimals are read by a shorter path than texts with an exponent; a text and its
// exponent forms name the same number, so they must read as the very same double.
TEST(TextReaders, PlainDecimalsReadAsTheirExponentForms) {
  const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  const auto expectSameAsExponentForms = [&](const std::string& text) {
    const double plain = TextToFloat(text);
    EXPECT_EQ(bits(plain), bits(TextToFloat(text + "e0"))) << text;
    // The point moved one place right and the exponent one down.
    const std::size_t point = text.find('.');
    if (point != std::string::npos && point + 1 < text.size()) {
      std::string shifted = text;
      std::swap(shifted[point], shifted[point + 1]);
      EXPECT_EQ(bits(plain), bits(TextToFloat(shifted + "E-1"))) << text;
    }
  };
  for (const char* text :
       {"0", "-0", "+0.0", "1", "0.1", "-0.1", "2.50", "+2.5", "0007.125", "100",
        "0.30000000000000004", "9007199254740993", "9007199254740993.0", "4.35", "1234567.891",
        "0.000000000000000000000000000001",
        "179769313486231570000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000",
        "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0"}) {
    expectSameAsExponentForms(text);
  }
  // Digits drawn at random, of every length and point position up to 25 digits.
  std::mt19937 random(17);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 25);
    std::string text = random() % 2 == 0 ? "" : "-";
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    const std::size_t point = random() % static_cast<std::size_t>(digits);
    if (point > 0) text.insert(text.size() - point, ".");
    expectSameAsExponentForms(text);
  }
  // Values worked out by hand: the nearest doubles, ties to even, and the sign of zero kept.
  EXPECT_EQ(TextToFloat("9007199254740993"), 9007199254740992.0);
  EXPECT_EQ(TextToFloat("0.30000000000000004"), 0.1 + 0.2);
  EXPECT_TRUE(std::signbit(TextToFloat("-0")));
  EXPECT_EQ(TextToFloat("1" + std::string(400, '0')), 0);
}

TEST(TextReaders, MoneyIsReadExactly) {
  struct Case {
    const char* text;
    std::int64_t raw;
  } cases[] = {
      {"1.23456", 12346},
      {"0.00005", 0},
      {"0.00015", 2},
      {"-12.5", -125000},
      {"1e2", 1000000},
      {"123456789012.3456", 1234567890123456},
      {"922337203685477.5807", INT64_MAX},
      {"922337203685477.5808", 0},
      {"abc", 0},
      {"0.1", 1000},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToCurr(c.text).Raw(), c.raw) << c.text;
  // Leading zeros change nothing, however many there are.
  const std::string zeros(37, '0');
  const struct {
    std::string text;
    std::int64_t raw;
  } padded[] = {
      {zeros + "1", 10000},
      {"0." + zeros + "1e38", 10000},
      {"-" + zeros + "922337203685477.5807", -INT64_MAX},
      {zeros + "0.00015", 2},
      {zeros + "922337203685477.5808", 0},
  };
  for (const auto& c : padded) EXPECT_EQ(TextToCurr(c.text).Raw(), c.raw) << c.text;
}

// Plain amounts of up to four decimals are read by a shorter path than texts with an exponent;
// a text and its exponent form name the same amount, so they must read the same, and as the
// amount written.
TEST(TextReaders, PlainMoneyReadsAsItsExponentForm) {
  const auto expectRead = [](const std::string& text, std::int64_t raw) {
    EXPECT_EQ(TextToCurr(text).Raw(), raw) << text;
    EXPECT_EQ(TextToCurr(text + "e0").Raw(), raw) << text;
  };
  // Whole units and ten-thousandths as digits, the point placed by hand.
  const auto amountText = [](bool negative, std::uint64_t units, std::uint64_t fraction,
                             int decimals) {
    std::string text = (negative ? "-" : "") + std::to_string(units);
    if (decimals == 0) return text;
    std::string digits = std::to_string(10000 + fraction).substr(1);
    return text + "." + digits.substr(0, static_cast<std::size_t>(decimals));
  };
  std::mt19937_64 random(31);
  constexpr std::uint64_t kSteps[] = {10000, 1000, 100, 10, 1};
  for (int i = 0; i < 20000; ++i) {
    const bool negative = random() % 2 == 0;
    // Every length from one digit to fifteen, past where the shorter path stops.
    const std::uint64_t units = random() % 900'000'000'000'000 >> (random() % 50);
    const auto decimals = static_cast<int>(random() % 5);
    const std::uint64_t step = kSteps[decimals];
    const std::uint64_t fraction = random() % 10000 / step * step;
    const auto raw = static_cast<std::int64_t>(units * 10000 + fraction);
    expectRead(amountText(negative, units, fraction, decimals), negative ? -raw : raw);
  }
  for (const auto& [text, raw] : std::initializer_list<std::pair<const char*, std::int64_t>>{
           {"-0", 0},
           {"99999999999999.9999", 999'999'999'999'999'999},
           {"00000000000000000001.5", 15000},
           {"1.00005", 10000},
           {"1.", 10000},
           {".5", 5000},
           {"-.5", -5000}}) {
    expectRead(text, raw);
  }
  for (const char* text : {"1.2.3", "1-2", "--1", "1.x", "-", "."}) {
    EXPECT_EQ(TextToCurr(text).Raw(), 0) << text;
  }
}

TEST(TextWriters, MoneyIsWrittenExactlyAndReadsBack) {
  const struct {
    std::int64_t raw;
    const char* text;  // raw / 10^4 written out by hand
  } cases[] = {
      {INT64_MAX, "922337203685477.5807"},
      {INT64_MIN, "-922337203685477.5808"},
      {5000, "0.5"},
      {-1, "-0.0001"},
      {0, "0"},
      {1'234'567'890, "123456.789"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CurrToText(Money::FromRaw(c.raw)), c.text);
    if (c.raw != INT64_MIN) EXPECT_EQ(TextToCurr(c.text).Raw(), c.raw) << c.text;
  }
}

TEST(TextReaders, ShortDates) {
  const FixedClock clock(EncodeDate(2026, 12, 12));
  SetClock(&clock);
  struct Case {
    const char* text;
    TDateTime expected;
  } cases[] = {
      {"25/05/2007", 39227},
      {"5/5/2007", 39207},
      {" 25/05/2007 ", 39227},
      {"31/02/2007", 0},
      {"", 0},
      {"25-05-2007", 0},
      {"25/05/07", 39227},
      {"1/1/75", EncodeDate(2075, 1, 1)},
      {"25/05", EncodeDate(2026, 5, 25)},
      {"a/b/c", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToDate(c.text), c.expected) << c.text;
  FormatSettings american;
  american.ShortDateFormat = "mm/dd/yyyy";
  EXPECT_EQ(TextToDate("05/25/2007", american), 39227);
  SetClock(nullptr);
}

// Two-digit years fall in the window from 50 years before the current year to 49 after it.
TEST(TextReaders, TwoDigitYearsFallInAFiftyYearWindow) {
  struct Case {
    TDateTime today;
    const char* text;
    int year;
  } cases[] = {
      // In 2026 the window is 1976-2075: 76 is exactly 50 years back, 75 would be 51.
      {EncodeDate(2026, 12, 12), "1/1/76", 1976},
      {EncodeDate(2026, 12, 12), "25/05/80", 1980},
      {EncodeDate(2026, 12, 12), "1/1/99", 1999},
      {EncodeDate(2026, 12, 12), "1/1/75", 2075},
      {EncodeDate(2026, 12, 12), "1/1/26", 2026},
      {EncodeDate(2026, 12, 12), "1/1/00", 2000},
      // In 2050 the window is 2000-2099, in 2001 it is 1951-2050.
      {EncodeDate(2050, 1, 1), "1/1/00", 2000},
      {EncodeDate(2050, 1, 1), "1/1/99", 2099},
      {EncodeDate(2001, 6, 30), "1/1/51", 1951},
      {EncodeDate(2001, 6, 30), "1/1/50", 2050},
  };
  for (const Case& c : cases) {
    const FixedClock clock(c.today);
    SetClock(&clock);
    EXPECT_EQ(YearOf(TextToDate(c.text)), c.year) << c.text << " in " << YearOf(c.today);
  }
  SetClock(nullptr);
}

TEST(TextReaders, IsoDatesAreTolerant) {
  struct Case {
    const char* text;
    TDateTime expected;
  } cases[] = {
      {"2007-05-25", 39227}, {"2007-5-5", 39207},     {"2007-02-30", 0}, {"2007-05", 0}, {"", 0},
      {"x-01-01", 0},        {"2007-05-25T10:00", 0}, {"2007-13-01", 0}, {"0-05-25", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ISOTextToDate(c.text), c.expected) << c.text;
    EXPECT_EQ(XMLTextToDate(c.text), c.expected) << c.text;
  }
}

// Dates written as files hold them are read by a shorter path than blank-led ones; both name
// the same date, so they must read the same, and as the date written.
TEST(TextReaders, PlainIsoDatesReadAsTheirGeneralForms) {
  const auto expectRead = [](const std::string& text, TDateTime expected) {
    EXPECT_EQ(ISOTextToDate(text), expected) << text;
    EXPECT_EQ(ISOTextToDate(" " + text), expected) << text;
  };
  // Every day of four centuries around the dates models hold, and the calendar's ends.
  for (TDateTime date = EncodeDate(1800, 1, 1); date <= EncodeDate(2200, 12, 31); ++date) {
    expectRead(DateToISOText(date), date);
  }
  expectRead("0001-01-01", EncodeDate(1, 1, 1));
  expectRead("9999-12-31", EncodeDate(9999, 12, 31));
  // Days and months out of range, a year 0, and the leap day of years without one.
  for (const char* text : {"0000-01-01", "2007-00-10", "2007-13-01", "2007-01-00", "2007-01-32",
                           "2007-02-29", "1900-02-29", "2100-02-29", "2007-99-99"}) {
    expectRead(text, kEmptyDate);
  }
  expectRead("2000-02-29", EncodeDate(2000, 2, 29));
  // Ten characters that are not the plain form, read leniently.
  for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, TDateTime>>{
           {"2007-5-25 ", EncodeDate(2007, 5, 25)},
           {"2007-05-2x", EncodeDate(2007, 5, 2)},
           {"2007/05/25", 0},
           {"207-005-25", EncodeDate(207, 5, 25)},
           {"+207-05-25", EncodeDate(207, 5, 25)}}) {
    expectRead(text, expected);
  }
}

TEST(TextWriters, DatesBooleansAndNumbers) {
  EXPECT_EQ(DateToXMLText(0), "");
  EXPECT_EQ(DateToXMLText(0.75), "");
  EXPECT_EQ(DateToXMLText(39227.5), "2007-05-25");
  EXPECT_EQ(DateToISOText(0), "1899-12-30");
  EXPECT_EQ(DateToDMYText(39227), "25/05/2007");
  EXPECT_EQ(DateToDMYText(0), "");
  EXPECT_EQ(BoolToText(true), "TRUE");
  EXPECT_EQ(BoolToText(false), "FALSE");
  EXPECT_EQ(FloatToText0(2.5), "3");
  EXPECT_EQ(FloatToText3(6.5), "6.500");
  EXPECT_EQ(FloatToText5(0.123456), "0.12346");
}

}  // namespace
}  // namespace brantor
