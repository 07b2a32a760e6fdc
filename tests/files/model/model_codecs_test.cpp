/*
 * Checks how numbers, money, enumerations, booleans and dates become attribute text and are read
 * back. Most tests run a table of cases, with the expected result beside each input, and include
 * text that must fall back to zero, false, no date or the first entry instead of failing.
 * Attribute tests build a small element with Element or the Add functions and read it through the
 * matching Read function. The last two tests compare VAttributeCursor with pugixml's own look-up
 * by name, which serves as the measure of what is right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/profiles/rental_events.h"
#include "core/runtime/date_time.h"
#include "core/xml/xml_document.h"
#include "files/model/model_attributes.h"
#include "files/model/model_value_text.h"
#include "support/comma_locale.h"

namespace brantor {
namespace {

// The cases fix fifteen significant digits, so that 0.1 + 0.2 gives 0.3 and not its binary
// remainder, and 123456789012345678 is rounded to 1.23456789012346E17. They also fix where the
// exponent starts: 0.00001 is still written out, 0.000001 becomes 1E-6. The exponent has no plus
// sign and no padding zeros.
TEST(ModelDecimalText, WritesTheGeneralFormWithAPoint) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {6.5, "6.5"},
      {1.0 / 3.0, "0.333333333333333"},
      {0.1 + 0.2, "0.3"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {1e20, "1E20"},
      {123456789012345678.0, "1.23456789012346E17"},
      {0, "0"},
      {-2.25, "-2.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalText(c.value), c.text) << c.text;
}

// A comma counts as the decimal point only when it stands alone: 6,5 is 6.5, but 1,234.5 and 1,2,3
// are no numbers and give 0. The whole text must be a number, so 6.5% gives 0 and not 6.5. The
// plus sign in 1E+20 is accepted though DecimalText does not write one.
TEST(ModelDecimalText, ReadsAPointOrALoneDecimalComma) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"6.5", 6.5},
      {"6,5", 6.5},
      {"-0,25", -0.25},
      {"1E-6", 0.000001},
      {"1E+20", 1e20},
      {"12", 12},
      {"", 0},
      {"abc", 0},
      {"1,234.5", 0},  // a thousands separator never
                       // occurs, so this is no number
      {"1,2,3", 0},
      {"6.5%", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TextToDecimal(c.text), c.value) << c.text;
}

// Raw values count ten-thousandths, so 12345000 is 1234.5 and -1 is the smallest negative amount.
// The lowest 64-bit value has its own case because its magnitude does not fit the same signed
// type: a writer that simply negated it would overflow.
TEST(ModelMoneyText, WritesUpToFourDecimalsWithoutTrailingZeros) {
  struct Case {
    std::int64_t raw;
    const char* text;
  };
  const Case cases[] = {
      {12345000, "1234.5"},
      {10000000, "1000"},
      {-1, "-0.0001"},
      {0, "0"},
      {-12345678, "-1234.5678"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
  };
  for (const Case& c : cases) EXPECT_EQ(MoneyText(Money::FromRaw(c.raw)), c.text) << c.text;
}

// Digits past the fourth decimal are rounded to a raw unit, halves to the even one: 0.00005 is
// half a unit and gives 0, 0.00015 is one and a half and gives 2. Rounding halves upwards would
// give 1 for the first.
TEST(ModelMoneyText, ReadsAPointOrALoneDecimalComma) {
  struct Case {
    const char* text;
    std::int64_t raw;
  };
  const Case cases[] = {
      {"1234.5", 12345000}, {"1234,5", 12345000},
      {"-0.0001", -1},      {"0.00005", 0},  // ties go to even
      {"0.00015", 2},       {"x", 0},
      {"1,000.5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToMoney(c.text).Raw(), c.raw) << c.text;
}

// Skips when the locale is missing, so that such a machine does not report a pass for something it
// never tried.
TEST(ModelNumberText, AreWrittenWithAPointUnderACommaLocale) {
  testing::CommaLocale locale;
  if (!locale.Installed()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  EXPECT_EQ(DecimalText(6.5), "6.5");
  EXPECT_EQ(DecimalText(0.000001), "1E-6");
  EXPECT_EQ(MoneyText(Money::FromRaw(12345000)), "1234.5");
  EXPECT_DOUBLE_EQ(TextToDecimal("6.5"), 6.5);
}

// One element holding the attribute a with the given text, or without it when text is null.
pugi::xml_node Element(pugi::xml_document& doc, const char* text) {
  // The node returned is only a handle into doc, so doc must outlive it; the loops below therefore
  // declare a document for each case. Null and empty text differ: null leaves the attribute out,
  // empty text writes it without a value.
  NewXMLDocument(doc);
  pugi::xml_node element = doc.append_child("E");
  if (text != nullptr) element.append_attribute("a") = text;
  return element;
}

// Only letter case is forgiven. A trailing space, an ordinal such as 2 or an unknown word gives
// the first entry, TermReversion, just as a missing attribute does.
TEST(ModelEnumAttribute, ReadsTheEntryEqualIgnoringCaseElseTheFirst) {
  struct Case {
    const char* text;
    TCapMethod method;
  };
  const Case cases[] = {
      {"Hardcore", TCapMethod::Hardcore},
      {"hardcore", TCapMethod::Hardcore},
      {"INITIAL YIELD", TCapMethod::InitialYield},
      {"Shortcut DCF", TCapMethod::ShortcutDCF},
      {"Manual", TCapMethod::TermReversion},
      {"Hardcore ", TCapMethod::TermReversion},
      {"2", TCapMethod::TermReversion},
      {"", TCapMethod::TermReversion},
      {nullptr, TCapMethod::TermReversion},
  };
  for (const Case& c : cases) {
    pugi::xml_document doc;
    EXPECT_EQ(ReadEnum<TCapMethod>(Element(doc, c.text), "a"), c.method)
        << (c.text != nullptr ? c.text : "(missing)");
  }
}

TEST(ModelEnumAttribute, AValueBeyondItsTableWritesEmptyAndReadsAsTheFirstEntry) {
  pugi::xml_document doc;
  pugi::xml_node element = Element(doc, nullptr);
  AddEnum(element, "a", static_cast<TCapMethod>(7));
  EXPECT_STREQ(element.attribute("a").value(), "");
  EXPECT_EQ(ReadEnum<TCapMethod>(element, "a"), TCapMethod::TermReversion);

  pugi::xml_node last = doc.append_child("F");
  AddEnum(last, "a", TRentBasis::Geared);
  EXPECT_STREQ(last.attribute("a").value(), "Geared");
  EXPECT_EQ(ReadEnum<TRentBasis>(last, "a"), TRentBasis::Geared);
}

// AddBool writes either value in capitals, while AddFlag writes True or leaves the attribute out.
// Leaving it out loses nothing, since a missing attribute reads as false. Reading takes the whole
// word, so TRU and TRUEX are false, and a number is true unless it is zero: 2.5 is true.
TEST(ModelBoolAttribute, WritesUpperCaseAndReadsAnyCase) {
  pugi::xml_document doc;
  pugi::xml_node element = Element(doc, nullptr);
  AddBool(element, "t", true);
  AddBool(element, "f", false);
  AddFlag(element, "member", true);
  AddFlag(element, "other", false);
  EXPECT_STREQ(element.attribute("t").value(), "TRUE");
  EXPECT_STREQ(element.attribute("f").value(), "FALSE");
  EXPECT_STREQ(element.attribute("member").value(), "True");
  EXPECT_FALSE(element.attribute("other"));

  struct Case {
    const char* text;
    bool value;
  };
  const Case cases[] = {{"TRUE", true},   {"true", true},   {"True", true},  {"FALSE", false},
                        {"yes", false},   {"", false},      {nullptr, false}, {"TRUEX", false},
                        {"TRU", false},   {"FALSEX", false}, {"1", true},     {"2.5", true},
                        {"0", false}};
  for (const Case& c : cases) {
    pugi::xml_document caseDoc;
    EXPECT_EQ(ReadBool(Element(caseDoc, c.text), "a"), c.value)
        << (c.text != nullptr ? c.text : "(missing)");
  }
}

// The leap day shows that the calendar is checked and not just the digits: 29 February exists in
// 2024 but not in 2023, where the text gives no date.
TEST(ModelDateAttribute, IsISOTextAndEmptyForNoDate) {
  pugi::xml_document doc;
  pugi::xml_node element = Element(doc, nullptr);
  AddDate(element, "d", EncodeDate(2024, 2, 29));
  AddDate(element, "none", kEmptyDate);
  EXPECT_STREQ(element.attribute("d").value(), "2024-02-29");
  EXPECT_STREQ(element.attribute("none").value(), "");

  struct Case {
    const char* text;
    TDateTime date;
  };
  const Case cases[] = {{"2024-02-29", EncodeDate(2024, 2, 29)},
                        {"", kEmptyDate},
                        {nullptr, kEmptyDate},
                        {"2023-02-29", kEmptyDate},
                        {"abcd-01-01", kEmptyDate},
                        {"29/02/2024", kEmptyDate}};
  for (const Case& c : cases) {
    pugi::xml_document caseDoc;
    EXPECT_EQ(ReadDate(Element(caseDoc, c.text), "a"), c.date)
        << (c.text != nullptr ? c.text : "(missing)");
  }
}

// An integer is not cut out of a decimal text: 6,5 reads as 6.5 for a decimal but as 0 for an
// integer, not 6.
TEST(ModelNumberAttributes, ReadZeroForTextThatIsNoNumber) {
  struct Case {
    const char* text;
    int integer;
    double decimal;
  };
  const Case cases[] = {
      {"12", 12, 12}, {"-3", -3, -3}, {"6,5", 0, 6.5}, {"x", 0, 0}, {nullptr, 0, 0}};
  for (const Case& c : cases) {
    pugi::xml_document doc;
    pugi::xml_node element = Element(doc, c.text);
    EXPECT_EQ(ReadInteger(element, "a"), c.integer);
    EXPECT_DOUBLE_EQ(ReadDecimal(element, "a"), c.decimal);
  }
}

// A cursor reads every attribute as a plain look-up by name would, in whatever order it is
// asked, missing ones and repeats included.
TEST(ModelAttributeCursor, FindsWhatALookUpByNameFindsInAnyOrder) {
  pugi::xml_document doc;
  pugi::xml_node element = doc.append_child("E");
  const char* names[] = {"a", "b", "c", "d", "e"};
  for (const char* name : names) element.append_attribute(name).set_value(name);
  const std::vector<std::vector<const char*>> orders = {
      {"a", "b", "c", "d", "e"},      {"e", "d", "c", "b", "a"}, {"c", "a", "e", "b", "d"},
      {"a", "x", "b", "b", "e", "a"}, {"e", "e", "x", "x", "c"}, {}};
  for (const auto& order : orders) {
    // A new cursor for each order, since it keeps its position from one look-up to the next and an
    // earlier order would otherwise affect this one.
    const VAttributeCursor attributes(element);
    for (const char* name : order) {
      EXPECT_EQ(attributes.Find(name), element.attribute(name)) << name;
      EXPECT_EQ(ReadText(attributes, name), element.attribute(name).value()) << name;
    }
  }
}

// The same with names known when compiled, which a cursor compares in line and looks for after the
// attributes it found in order only when none of those can have the name: "ab" and "ac" are told
// apart only by their letters.
TEST(ModelAttributeCursor, FindsWhatALookUpByNameFindsForNamesKnownWhenCompiled) {
  pugi::xml_document doc;
  pugi::xml_node element = doc.append_child("E");
  for (const char* name : {"ab", "b", "c", "d"}) element.append_attribute(name).set_value(name);
  // Taking the name as const auto& keeps a literal's array type, and with it the length, up to the
  // call of Find. A const char* parameter would lose it, and these checks would then take the same
  // way as the test above.
  const auto expect = [&](const VAttributeCursor& attributes, const auto& name) {
    EXPECT_EQ(attributes.Find(name), element.attribute(name)) << name;
  };
  {
    // In order with one left out, a name like one found, and one found before asked again.
    const VAttributeCursor attributes(element);
    expect(attributes, "ab");
    expect(attributes, "x");
    expect(attributes, "ac");
    expect(attributes, "b");
    expect(attributes, "ab");
    expect(attributes, "c");
    expect(attributes, "d");
  }
  {
    // Past attributes passed over, those before the cursor are looked at again.
    const VAttributeCursor attributes(element);
    expect(attributes, "c");
    expect(attributes, "ab");
    expect(attributes, "b");
    expect(attributes, "d");
    expect(attributes, "x");
  }
  {
    // Once the last is found, anything asked again is looked for from the first.
    const VAttributeCursor attributes(element);
    // Here the names are plain pointers, so the cursor is brought to its end by run-time names
    // before literals are asked for.
    for (const char* name : {"ab", "b", "c", "d"}) attributes.Find(name);
    expect(attributes, "b");
    expect(attributes, "d");
    expect(attributes, "e");
  }
}

}  // namespace
}  // namespace brantor
