/*
 * Checks how dates are read from packed numbers and from typed text, and how a typed value is told
 * to be an amount or a percentage. The two date readers differ on a day past the month's end: the
 * packed form falls back to the last day, the text form gives the empty date.
 */
#include "files/val/val_dates.h"

#include <gtest/gtest.h>

#include "core/runtime/error.h"

namespace brantor {
namespace {

TEST(ValDates, PackedDates) {
  struct Case {
    std::int32_t packed;
    TDateTime expected;
  };
  // Six digits are a year and month and get day 1, so 200703 is 1/3/2007. Month 13, month 0 or day
  // 0 gives the empty date.
  const Case cases[] = {
      {20070315, EncodeDate(2007, 3, 15)},
      {200703, EncodeDate(2007, 3, 1)},
      {20070231, EncodeDate(2007, 2, 28)},
      {20080231, EncodeDate(2008, 2, 29)},
      {20071301, kEmptyDate},
      {20070300, kEmptyDate},
      {200700, kEmptyDate},
      {0, kEmptyDate},
      {-20070315, kEmptyDate},
      {99991231, EncodeDate(9999, 12, 31)},
  };
  for (const Case& c : cases) EXPECT_EQ(ZDateToDate(c.packed), c.expected) << c.packed;
  // EXPECT_THROW checks the type alone, so the inner catch compares the message and throws again
  // for the outer check.
  EXPECT_THROW(
      {
        try {
          ZDateToDate(100000101);
        } catch (const EVError& e) {
          EXPECT_STREQ(e.what(), "ZDate out of range");
          throw;
        }
      },
      EVError);
}

TEST(ValDates, TextDates) {
  struct Case {
    const char* text;
    TDateTime expected;
  };
  // Day comes first, and a short year is taken literally: "25/12/10" falls in year 10, not 2010.
  const Case cases[] = {
      {"15/3/2007", EncodeDate(2007, 3, 15)},
      {"15 3 2007", EncodeDate(2007, 3, 15)},
      {"15.3.2007", EncodeDate(2007, 3, 15)},
      {"3/2007", EncodeDate(2007, 3, 1)},
      {"25/12/10", EncodeDate(10, 12, 25)},
      {"2007", kEmptyDate},
      {"1/2/3/4", kEmptyDate},
      {"31/2/2007", kEmptyDate},
      {"x/3/2007", kEmptyDate},
      {"15/13/2007", kEmptyDate},
      {"", kEmptyDate},
      {"15//2007", kEmptyDate},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToZDate(c.text), c.expected) << c.text;
}

TEST(ValDates, AmountAndPercentTexts) {
  struct Case {
    const char* text;
    bool digit, amount, percent;
  };
  const Case cases[] = {
      {"12000", true, true, false}, {"5%", true, false, true},   {"erv", false, false, false},
      {"", false, false, false},    {"%5", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartsWithDigit(c.text), c.digit) << c.text;
    EXPECT_EQ(IsAmountText(c.text), c.amount) << c.text;
    EXPECT_EQ(IsPercentText(c.text), c.percent) << c.text;
  }
}

}  // namespace
}  // namespace brantor
