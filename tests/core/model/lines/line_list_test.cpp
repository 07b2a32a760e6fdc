/*
 * Checks line lists, which pair a text with an amount text, and the currency formatting behind
 * them. Amounts are formatted in the currency given to the list, while AddLine takes its amount
 * text as it stands. The tests that need the pound first register it in the shared options.
 */
#include "core/model/lines/line_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/options/currency_format.h"
#include "core/options/options.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

// A fresh installation knows no currencies until its codes file is written; give it pounds.
void KnowPounds() {
  // The options are a single shared instance, so the pound outlasts the test that adds it; the
  // check below keeps it from being added twice.
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  if (codes.Find("GBP") != nullptr) return;
  auto pound = std::make_unique<VCurrencyCode>();
  pound->Code = "GBP";
  pound->Symbol = "\xC2\xA3";
  codes.Add(std::move(pound));
}

TEST(VLineListTest, AmountsPrintInTheListCurrency) {
  KnowPounds();
  VLineList lines("GBP");
  EXPECT_EQ(lines.AddAmount("Head rent", -8000), 0);
  EXPECT_EQ(lines.AddLine("Note", ""), 1);
  EXPECT_EQ(lines.GetLine(0).Text, "Head rent");
  // The literal is split because a hex escape takes in every hex digit after it and would swallow
  // the 8.
  EXPECT_EQ(lines.GetLine(0).AmountText,
            "-\xC2\xA3"
            "8,000");
  EXPECT_EQ(lines.GetCount(), 2);
  EXPECT_THROW(lines.GetLine(2), EVError);
}

// Lines of every length, empty ones too, keep their texts apart and their order when moved.
TEST(VLineListTest, TakeLinesAppendsInOrderAndEmptiesTheSource) {
  const std::string longText(300, 'x');
  VLineList lines;
  lines.AddLine("", "");
  lines.AddLine("Rent", "10,000");
  VLineList source;
  source.AddLine(longText, "1");
  source.AddLine("Capitalised Rent", "");
  lines.TakeLines(source);
  EXPECT_EQ(source.GetCount(), 0);
  ASSERT_EQ(lines.GetCount(), 4);
  const std::pair<std::string, std::string> expected[] = {
      {"", ""}, {"Rent", "10,000"}, {longText, "1"}, {"Capitalised Rent", ""}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines.GetLine(i).Text, expected[i].first) << i;
    EXPECT_EQ(lines.GetLine(i).AmountText, expected[i].second) << i;
  }
  // Taking lines from itself must neither empty the list nor double it.
  lines.TakeLines(lines);
  EXPECT_EQ(lines.GetCount(), 4);
  EXPECT_THROW(lines.GetLine(-1), EVError);
}

struct FormatCase {
  std::string code;
  double amount;
  std::string text;
};

TEST(VLineListTest, UnknownCodesPrintThePlainPatternWithHalvesAwayFromZero) {
  KnowPounds();
  const FormatCase cases[] = {
      {"GBP", 2.5,
       "\xC2\xA3"
       "3"},
      {"GBP", 1234567.4,
       "\xC2\xA3"
       "1,234,567"},
      {"XYZ", -8000, "-8,000"},
      {"", 2.5, "3"},
      {"", -2.5, "-3"},
  };
  for (const FormatCase& c : cases) {
    // 2.5 gives 3 and -2.5 gives -3, where rounding halves to even would give 2 and -2.
    EXPECT_EQ(VLineList(c.code).FormatAmount(c.amount), c.text) << c.code << " " << c.amount;
  }
}

TEST(CurrencyFormatTest, SpreadsheetFormatsShowNegativesRedInBrackets) {
  KnowPounds();
  // An unknown code returns the pattern unchanged.
  EXPECT_EQ(GetCurrencyNumberFormat("XYZ", ",0"), ",0");
  const std::string excel = GetCurrencyExcelFormat("GBP", ",0");
  // Only the join between the positive and the negative section is checked, not the whole format.
  EXPECT_NE(excel.find("_);[Red]("), std::string::npos) << excel;
}

}  // namespace
}  // namespace brantor
