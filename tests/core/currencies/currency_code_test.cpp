/*
 * Tests the list of currency codes: finding a code, building number patterns from its symbol,
 * formatting amounts, copying and the ini file. The fixture gives each of its tests a new list of
 * five codes and a file name in a temporary folder. No file is there until a test saves the list
 * or puts something in its place. The load tests then compare the list in memory with what the
 * file held.
 */
#include "core/currencies/currency_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/settings/ini_file.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::unique_ptr<VCurrencyCode> MakeCode(const char* code, const char* symbol, bool suffix,
                                        const char* description = "") {
  auto item = std::make_unique<VCurrencyCode>();
  item->Code = code;
  item->Symbol = symbol;
  item->Suffix = suffix;
  item->Description = description;
  return item;
}

// The five codes differ in what formatting must cope with: a multi-byte symbol before the number
// (GBP) and after it (EUR), symbols that hold a point or a comma themselves (CHF, SEK), and no
// symbol at all (XXX).
class CurrencyCodeListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list_.FileName = folder_.PathOf("CurrencyCodes.ini");
    list_.Add(MakeCode("GBP", "\xC2\xA3", false, "Pound sterling"));
    list_.Add(MakeCode("EUR", "\xE2\x82\xAC", true, "Euro"));
    list_.Add(MakeCode("CHF", "Fr.", false, "Swiss franc"));
    list_.Add(MakeCode("SEK", "kr,", true, "Swedish krona"));
    list_.Add(MakeCode("XXX", "", false));
  }

  testing::TempFolder folder_;
  // Built without a file name, which SetUp fills in once the temporary folder is there.
  VCurrencyCodeList list_{""};
};

// A code of blanks alone is not valid, even with a description.
TEST(CurrencyCode, DisplayTextAndValidity) {
  auto code = MakeCode(" ", "", false, "None");
  EXPECT_FALSE(code->IsValid());
  code->Code = "USD";
  EXPECT_TRUE(code->IsValid());
  EXPECT_EQ(code->GetDisplayText(), "None (USD)");
}

TEST_F(CurrencyCodeListTest, FindsCodesIgnoringCase) {
  EXPECT_EQ(list_.IndexOf("eur"), 1);
  EXPECT_EQ(list_.Find("gbp"), &list_.GetItem(0));
  EXPECT_EQ(list_.IndexOf("USD"), -1);
  EXPECT_EQ(list_.Find("USD"), nullptr);
}

// A pattern has two parts, for positive and negative amounts. In the number format the minus
// stands before the whole, symbol included; the Excel format uses red brackets instead. An empty
// symbol adds no quotes but still gives both parts.
TEST_F(CurrencyCodeListTest, PatternsQuoteTheSymbol) {
  struct Case {
    const char* code;
    const char* number;
    const char* excel;
  };
  const Case cases[] = {
      {"GBP", "\"\xC2\xA3\"#,##0;-\"\xC2\xA3\"#,##0",
       "\"\xC2\xA3\"#,##0_);[Red](\"\xC2\xA3\"#,##0)"},
      {"eur", "#,##0\"\xE2\x82\xAC\";-#,##0\"\xE2\x82\xAC\"",
       "#,##0\"\xE2\x82\xAC\"_);[Red](#,##0\"\xE2\x82\xAC\")"},
      {"XXX", "#,##0;-#,##0", "#,##0_);[Red](#,##0)"},
      {"USD", "#,##0", "#,##0"},  // unknown: the pattern itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list_.GetNumberFormat(c.code, "#,##0"), c.number) << c.code;
    EXPECT_EQ(list_.GetExcelFormat(c.code, "#,##0"), c.excel) << c.code;
  }
}

// The symbol's own characters must not act as format characters: the point of "Fr." and the comma
// of "kr," come out as they are. A half rounds away from zero, so -1234.5 gives 1,235 after the
// minus and symbol, while 1234.4 gives 1,234.
TEST_F(CurrencyCodeListTest, FormatsAmountsWithSymbolsAsLiterals) {
  list_.Add(MakeCode("QQQ", "a'b\"c", false));
  list_.Add(MakeCode("DQT", "\"\"", true));
  struct Case {
    const char* code;
    const char* fmt;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"GBP", "#,##0", -1234.5,
       "-\xC2\xA3"
       "1,235"},
      {"GBP", "#,##0", 1234.4,
       "\xC2\xA3"
       "1,234"},
      {"CHF", "#,##0.00", 1234.5, "Fr.1,234.50"},
      {"SEK", "#,##0", 1234.5, "1,235kr,"},
      {"USD", "#,##0", 1234.5, "1,235"},
      // Both quote marks: neither may end the literal early.
      {"QQQ", "#,##0.00", 1234.5, "a'b\"c1,234.50"},
      {"QQQ", "#,##0.00", -1234.5, "-a'b\"c1,234.50"},
      {"DQT", "0", 7, "7\"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list_.FormatAmount(c.code, c.fmt, c.value), c.text) << c.code;
  }
}

// Patterns are kept between amounts; each change to a code or to the list shows in the next one.
TEST_F(CurrencyCodeListTest, AmountsFollowEveryChangeToTheCodes) {
  EXPECT_EQ(list_.FormatAmount("CHF", "#,##0", 1234), "Fr.1,234");
  // The code is changed through the pointer from Find, so the list itself is not called; the next
  // amount must still show the new symbol.
  list_.Find("CHF")->Symbol = "SFr";
  EXPECT_EQ(list_.FormatAmount("CHF", "#,##0", 1234), "SFr1,234");
  list_.Find("CHF")->Suffix = true;
  EXPECT_EQ(list_.FormatAmount("chf", "#,##0", 1234), "1,234SFr");
  EXPECT_EQ(list_.GetNumberFormat("CHF", "0"), "0\"SFr\";-0\"SFr\"");
  // After the rename nothing answers to "CHF", so the amount comes out as for an unknown code,
  // without a symbol.
  list_.Find("CHF")->Code = "XCH";
  EXPECT_EQ(list_.FormatAmount("CHF", "#,##0", 1234), "1,234");
  // A new code first in the list is found before an older one of the same name.
  list_.Insert(0, MakeCode("GBP", "GB", false));
  EXPECT_EQ(list_.FormatAmount("GBP", "#,##0", 1234), "GB1,234");
  list_.Delete(0);
  EXPECT_EQ(list_.FormatAmount("GBP", "#,##0", 1234),
            "\xC2\xA3"
            "1,234");
  VCurrencyCodeList other("");
  other.Add(MakeCode("GBP", "L", true));
  list_.Assign(other);
  EXPECT_EQ(list_.FormatAmount("GBP", "#,##0", 1234), "1,234L");
}

// Of the six codes in the source the blank one is left out, and the AUD that the copy held before
// is gone, which leaves five. They keep their order, so SEK is still at index 3, and they are
// objects of the copy's own.
TEST_F(CurrencyCodeListTest, AssignCopiesOnlyValidCodes) {
  VCurrencyCodeList copy("");
  copy.Add(MakeCode("AUD", "$", false));
  list_.Add(MakeCode("  ", "?", false));
  copy.Assign(list_);
  ASSERT_EQ(copy.GetCount(), 5);
  EXPECT_EQ(copy.GetItem(3).Symbol, "kr,");
  EXPECT_TRUE(copy.GetItem(3).Suffix);
  EXPECT_NE(&copy.GetItem(0), &list_.GetItem(0));
}

TEST_F(CurrencyCodeListTest, AMissingFileLeavesTheList) {
  list_.LoadFromFile();
  EXPECT_EQ(list_.GetCount(), 5);
}

// Whatever is wrong with the file, the five codes stay and one error names the path. The first
// case holds a well-formed USD section before its NUL byte, so finding no USD shows that nothing
// is taken from a file that is refused.
TEST_F(CurrencyCodeListTest, AnUnreadableFileLeavesTheListAndSaysWhy) {
  const fs::path file = list_.FileName;
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  // The s suffix keeps the NUL in the string; written as a plain literal, the text would end
  // before it.
  const Case cases[] = {
      {"not a text file", [&] { std::ofstream(file, std::ios::binary) << "[USD]\nSymbol=$\n\0"s; }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a link to itself", [&] { fs::create_symlink(file.filename(), file); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    testing::RecordingNotifier notifier;
    list_.LoadFromFile();
    EXPECT_EQ(list_.GetCount(), 5);
    EXPECT_EQ(list_.IndexOf("USD"), -1);
    ASSERT_EQ(notifier.errors.size(), 1u);
    EXPECT_NE(notifier.errors[0].find(file.string()), std::string::npos) << notifier.errors[0];
    // Clears the path so that the next case can put its own obstacle there.
    fs::remove(file);
  }
}

// The AUD added before loading must vanish: the file replaces the list, giving 5 codes and not 6.
TEST_F(CurrencyCodeListTest, SavesAndLoadsInFileOrder) {
  list_.SaveToFile();
  VCurrencyCodeList loaded(list_.FileName);
  loaded.Add(MakeCode("AUD", "$", false));
  loaded.LoadFromFile();
  ASSERT_EQ(loaded.GetCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(loaded.GetItem(i).Code, list_.GetItem(i).Code);
    EXPECT_EQ(loaded.GetItem(i).Symbol, list_.GetItem(i).Symbol);
    EXPECT_EQ(loaded.GetItem(i).Suffix, list_.GetItem(i).Suffix);
    EXPECT_EQ(loaded.GetItem(i).Description, list_.GetItem(i).Description);
  }
}

// The second save goes to a file that still has the CHF section from the first, so it must remove
// that section and not just write the remaining four. A true Suffix is stored as "1".
TEST_F(CurrencyCodeListTest, SavingAfterADeleteErasesTheSection) {
  list_.SaveToFile();
  list_.Delete(list_.IndexOf("CHF"));
  list_.SaveToFile();
  const IniFile ini(list_.FileName);
  EXPECT_FALSE(ini.SectionExists("CHF"));
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"GBP", "EUR", "SEK", "XXX"}));
  EXPECT_EQ(ini.ReadString("EUR", "Suffix", ""), "1");
}

}  // namespace
}  // namespace brantor
