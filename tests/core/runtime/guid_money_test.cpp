/*
 * Tests the text form of GUIDs, money held as whole ten-thousandths, and date patterns. The GUID
 * writer is compared with snprintf, and the reader is then tried with good and bad characters in
 * each digit's place; refused text must leave the target as it was. The money tests look at the
 * raw integer to show how ties round, that sums stay exact and that results outside 64 bits raise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/date_format.h"
#include "core/runtime/error.h"
#include "core/runtime/guid.h"
#include "core/runtime/money.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using testing::ExpectError;

TEST(Guid, TextFormRoundTripsInEitherCase) {
  // The fourth group of the text is the first two bytes of D4, and the last group is the other
  // six. Text is written in upper case, while lower case is accepted on reading.
  const TGUID guid{0x12345678, 0x9ABC, 0xDEF0, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}};
  EXPECT_EQ(GUIDToText(guid), "{12345678-9ABC-DEF0-1234-56789ABCDEF0}");
  TGUID read;
  ASSERT_TRUE(TryTextToGUID("{12345678-9abc-def0-1234-56789abcdef0}", read));
  EXPECT_EQ(read, guid);
}

// The registry form written digit by digit matches the one printf gives, for every digit in
// every position.
TEST(Guid, TextFormIsThePrintfForm) {
  const auto printed = [](const TGUID& g) {
    // The text has 32 digits, 4 hyphens and 2 braces, 38 characters, plus the closing zero.
    char buffer[39];
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.D1,
                  g.D2, g.D3, g.D4[0], g.D4[1], g.D4[2], g.D4[3], g.D4[4], g.D4[5], g.D4[6],
                  g.D4[7]);
    return std::string(buffer);
  };
  std::vector<TGUID> guids = {
      kNullGUID,
      {0xFFFFFFFF, 0xFFFF, 0xFFFF, {255, 255, 255, 255, 255, 255, 255, 255}},
      {0x0000000F, 0x00F0, 0x0F00, {0x01, 0x10, 0x0A, 0xA0, 0, 9, 0x90, 0xF}}};
  // Multiplying by a number made of ones repeats the digit: 10 * 0x11 is 0xAA, so each of the 32
  // places shows the same digit in turn.
  for (std::uint32_t digit = 0; digit < 16; ++digit) {
    const auto b = static_cast<std::uint8_t>(digit * 0x11);
    guids.push_back({digit * 0x11111111u,
                     static_cast<std::uint16_t>(digit * 0x1111),
                     static_cast<std::uint16_t>(digit * 0x1111),
                     {b, b, b, b, b, b, b, b}});
  }
  for (int i = 0; i < 1000; ++i) guids.push_back(NewGUID());
  for (const TGUID& guid : guids) {
    const std::string text = GUIDToText(guid);
    EXPECT_EQ(text, printed(guid));
    TGUID read;
    ASSERT_TRUE(TryTextToGUID(text, read)) << text;
    EXPECT_EQ(read, guid) << text;
  }
}

TEST(Guid, BadTextLeavesTheGuidUnchanged) {
  // A new GUID is not null, so a reader that cleared its target before failing would be noticed.
  const TGUID before = NewGUID();
  // In order: empty text, missing braces, G as a digit, the fourth hyphen missing, and an
  // underscore for the first hyphen.
  for (const char* text :
       {"", "12345678-9ABC-DEF0-1234-56789ABCDEF0", "{12345678-9ABC-DEF0-1234-56789ABCDEFG}",
        "{12345678-9ABC-DEF0-123456789ABCDEF0}", "{12345678_9ABC-DEF0-1234-56789ABCDEF0}"}) {
    TGUID guid = before;
    EXPECT_FALSE(TryTextToGUID(text, guid)) << text;
    EXPECT_EQ(guid, before);
  }
}

// Every character that is not a hexadecimal digit, in every digit's place, is refused: the
// characters either side of the digits' ranges and those of the high half included.
TEST(Guid, EveryNonDigitInEveryPlaceIsRefused) {
  const std::string good = "{12345678-9ABC-DEF0-1234-56789ABCDEF0}";
  const std::string digits = "0123456789abcdefABCDEF";
  const TGUID before = NewGUID();
  // Places 0 and the last are the braces, and the hyphens are skipped, which leaves the 32 digits.
  for (std::size_t place = 1; place + 1 < good.size(); ++place) {
    if (good[place] == '-') continue;
    // The counter is an int because an 8-bit one could not reach 256 and the loop would not end.
    // With 22 accepted characters, 234 are tried in each place, the zero byte among them.
    for (int c = 0; c < 256; ++c) {
      if (digits.find(static_cast<char>(c)) != std::string::npos) continue;
      std::string text = good;
      text[place] = static_cast<char>(c);
      TGUID guid = before;
      // ASSERT ends the test at the first wrong character instead of reporting thousands.
      ASSERT_FALSE(TryTextToGUID(text, guid)) << place << " " << c;
      ASSERT_EQ(guid, before);
    }
  }
}

// Each digit, of either case, in every place reads as its value there and leaves the other places
// as they were.
TEST(Guid, EveryDigitInEveryPlaceReadsAsItsValue) {
  const std::string zero = "{00000000-0000-0000-0000-000000000000}";
  const std::string digits = "0123456789abcdefABCDEF";
  for (std::size_t place = 1; place + 1 < zero.size(); ++place) {
    if (zero[place] == '-') continue;
    // The digit's place among the 32, the first most significant.
    const std::size_t index = place - 1 - (place > 9) - (place > 14) - (place > 19) - (place > 24);
    for (std::size_t d = 0; d < digits.size(); ++d) {
      // Positions 0 to 15 are the digits and the lower-case letters, and 16 to 21 the capitals, so
      // 6 is taken off: "A" at 16 becomes 10.
      const unsigned value = d < 16 ? static_cast<unsigned>(d) : static_cast<unsigned>(d - 6);
      std::string text = zero;
      text[place] = digits[d];
      TGUID read;
      ASSERT_TRUE(TryTextToGUID(text, read)) << text;
      std::uint8_t bytes[16] = {};
      // Two digits make a byte, the first its high half. Place 10, just after the first hyphen,
      // has index 8 and so sets the high half of bytes[4], the top of D2.
      bytes[index / 2] = static_cast<std::uint8_t>(index % 2 == 0 ? value << 4 : value);
      // Shifts put the first byte of each field highest whatever the machine's byte order, as the
      // text does.
      const TGUID expected{
          static_cast<std::uint32_t>(bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]),
          static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]),
          static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]),
          {bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]}};
      EXPECT_EQ(read, expected) << text;
    }
  }
}

TEST(Guid, NewGuidsAreDistinctAndNeverNull) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const TGUID guid = NewGUID();
    EXPECT_FALSE(guid.IsNull());
    // Random (version 4) identities of the standard variant.
    EXPECT_EQ(guid.D3 >> 12, 4);
    // The two top bits of this byte must be 1 and 0, so it lies between 0x80 and 0xBF.
    EXPECT_EQ(guid.D4[0] & 0xC0, 0x80);
    seen.insert(GUIDToText(guid));
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(Money, ConversionRoundsTiesToEven) {
  // The amount is multiplied by 10,000. The inputs 0.03125 and 0.09375 are exact in binary, so
  // they give true ties: 312.5 goes down to the even 312 and 937.5 up to the even 938.
  EXPECT_EQ(Money::FromDouble(0.03125).Raw(), 312);  // 312.5 exactly
  EXPECT_EQ(Money::FromDouble(0.09375).Raw(), 938);  // 937.5 exactly
  EXPECT_EQ(Money::FromDouble(-0.03125).Raw(), -312);
  EXPECT_EQ(Money::FromDouble(1234.56789).Raw(), 12345679);
  EXPECT_EQ(Money::FromDouble(0.1).ToDouble(), 0.1);
  // 1e16 would need a raw value of 1e20, and a signed 64-bit integer ends near 9.22e18.
  EXPECT_THROW(Money::FromDouble(1e16), EVError);
  EXPECT_THROW(Money::FromDouble(std::nan("")), EVError);
}

TEST(Money, SumsExactlyWhereFloatsDrift) {
  Money total;
  double floating = 0;
  for (int i = 0; i < 1000; ++i) {
    // Each 0.1 is stored as exactly 1000, and a thousand of them make 1,000,000, that is 100. As a
    // double, 0.1 is only approximate, and its error builds up in the other sum.
    total += Money::FromDouble(0.1);
    floating += 0.1;
  }
  EXPECT_EQ(total.Raw(), 1000000);
  EXPECT_NE(floating, 100.0);
}

TEST(Money, ArithmeticBeyondTheRangeRaisesInsteadOfWrapping) {
  const Money top = Money::FromRaw(INT64_MAX);
  const Money bottom = Money::FromRaw(INT64_MIN);
  const Money tick = Money::FromRaw(1);
  // The negative side holds one value more than the positive, so negating the bottom goes one past
  // the top, and tick - bottom goes two past it. Signed overflow is undefined in C++, so it has to
  // be detected without relying on a wrapped result.
  const std::vector<std::function<Money()>> overflows = {
      [=] { return top + tick; },
      [=] { return bottom - tick; },
      [=] { return tick - bottom; },
      [=] { return -bottom; },
      [=] {
        Money sum = top;
        return sum += tick;
      },
      [=] {
        Money difference = bottom;
        return difference -= tick;
      },
      // Two ERVs of 6e14 each: 1.2e15 is past the end near 9.22e14.
      [] { return Money::FromDouble(6e14) + Money::FromDouble(6e14); },
  };
  for (std::size_t i = 0; i < overflows.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectError(overflows[i], "Amount out of range for money");
  }
  // Up to the ends themselves nothing raises.
  EXPECT_EQ((top - tick) + tick, top);
  EXPECT_EQ((bottom + tick) - tick, bottom);
  // The lowest amount that can be negated is one tick above the bottom.
  EXPECT_EQ(-top, bottom + tick);
}

TEST(FormatDateTime, PatternLetters) {
  // Three quarters of a day is 18:00.
  const TDateTime date = EncodeDate(2007, 5, 25) + 0.75;
  FormatSettings dashes;
  // The slash in a pattern stands for the separator in the settings, so dashes come out.
  dashes.DateSeparator = '-';
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", date, dashes), "25-05-2007");
  EXPECT_EQ(FormatDateTime("d mmm yyyy", date), "25 May 2007");
  EXPECT_EQ(FormatDateTime("dddd d mmmm yy", date), "Friday 25 May 07");
  // Minutes are written nn, since m stands for the month.
  EXPECT_EQ(FormatDateTime("hh:nn:ss", date), "18:00:00");
  // Quoted text is copied as it is, and a single m gives the month without a leading zero.
  EXPECT_EQ(FormatDateTime("'Q'm", date), "Q5");
}

}  // namespace
}  // namespace brantor
