/*
 * Checks how a currency list is filled from ISO 4217 data and what happens when that data can't be
 * used. LoadIsoCurrencyCodes is tried with its default source and with a path that does not exist,
 * AddIsoCurrencyCodes with XML held in the tests. The tests fill fresh VCurrencyCodeList objects
 * and read them back by position, by code or through FormatAmount, so no state passes from one
 * test to another.
 */
#include "core/currencies/iso_currency_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/currencies/currency_code.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

TEST(IsoCurrencyCodesTest, TheInstalledListHoldsEveryCurrentCurrencyOnceWithTheCommonSymbols) {
  VCurrencyCodeList list("");
  LoadIsoCurrencyCodes(list);
  // ISO 4217 lists about 180 current currencies.
  ASSERT_GT(list.GetCount(), 150);
  std::set<std::string> codes;
  for (int i = 0; i < list.GetCount(); ++i) {
    const VCurrencyCode& code = list.GetItem(i);
    EXPECT_EQ(code.Code.size(), 3u) << code.Code;
    EXPECT_FALSE(code.Description.empty()) << code.Code;
    // insert gives false in second when the set already holds the code, so a repeated code fails
    // here by name.
    EXPECT_TRUE(codes.insert(code.Code).second) << code.Code << " twice";
  }
  // The Deutsche Mark was withdrawn in 2002.
  EXPECT_EQ(list.Find("DEM"), nullptr);
  struct Expected {
    const char* code;
    const char* description;
    const char* amount;  // 1234567.891 as "#,##0.00"
  };
  const Expected expected[] = {
      {"GBP", "Pound Sterling", "£1,234,567.89"}, {"EUR", "Euro", "€1,234,567.89"},
      {"USD", "US Dollar", "$1,234,567.89"},      {"SEK", "Swedish Krona", "1,234,567.89 kr"},
      {"AED", "UAE Dirham", "1,234,567.89"},  // no common symbol: the amount alone
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.code);
    const VCurrencyCode* code = list.Find(e.code);
    // Ends the test on a missing code, because the next line dereferences the pointer.
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->Description, e.description);
    EXPECT_EQ(list.FormatAmount(e.code, "#,##0.00", 1234567.891), e.amount);
  }
}

TEST(IsoCurrencyCodesTest, CodesAlreadyKnownAndWithdrawnOrBlankEntriesAreLeftAlone) {
  VCurrencyCodeList list("");
  auto own = std::make_unique<VCurrencyCode>();
  // The lower-case code must still count as the GBP of the XML, and its symbol must survive the
  // import.
  own->Code = "gbp";
  own->Symbol = "GBP ";
  list.Add(std::move(own));
  AddIsoCurrencyCodes(list, R"(<?xml version="1.0"?>
<iso_4217_entries>
  <iso_4217_entry letter_code="XTS" currency_name="Test" />
  <iso_4217_entry letter_code="GBP" currency_name="Pound Sterling" />
  <iso_4217_entry letter_code="" currency_name="Nameless" />
  <iso_4217_entry letter_code="EUR" currency_name="Euro" />
  <historic_iso_4217_entry letter_code="FRF" currency_name="French Franc" date_withdrawn="2002-03" />
</iso_4217_entries>)",
                      "test list");
  // One entry was there before and two are added, XTS and EUR: GBP is known, the blank code is
  // skipped and the historic element is passed over.
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItem(0).Symbol, "GBP ");
  EXPECT_EQ(list.GetItem(1).Code, "XTS");
  EXPECT_EQ(list.GetItem(1).Symbol, "");
  EXPECT_EQ(list.GetItem(2).Code, "EUR");
  EXPECT_EQ(list.GetItem(2).Symbol, "€");
}

TEST(IsoCurrencyCodesTest, AnythingButAnIsoListIsRefusedByName) {
  // In turn: no text, text that is not XML, a root element left open, and well-formed XML with a
  // different root.
  const char* texts[] = {"", "not xml", "<iso_4217_entries>", "<currencies/>"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    VCurrencyCodeList list("");
    try {
      AddIsoCurrencyCodes(list, text, "the ISO list");
      ADD_FAILURE() << "accepted";
    } catch (const EVError& error) {
      EXPECT_NE(std::string(error.what()).find("the ISO list"), std::string::npos) << error.what();
    }
    EXPECT_EQ(list.GetCount(), 0);
  }
  VCurrencyCodeList list("");
  EXPECT_THROW(LoadIsoCurrencyCodes(list, "/nonexistent/iso_4217.xml"), EVError);
}

}  // namespace
}  // namespace brantor
