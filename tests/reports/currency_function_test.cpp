#include <gtest/gtest.h>

#include <memory>

#include "core/options/options.h"
#include "reports/engine/report.h"
#include "reports/prepared_texts.h"

namespace brantor {
namespace {

// Pounds before the amount, kronor after it, whatever symbols the installation gave them.
void KnowCurrency(const char* code, const char* symbol, bool suffix) {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  if (codes.Find(code) == nullptr) {
    auto added = std::make_unique<VCurrencyCode>();
    added->Code = code;
    codes.Add(std::move(added));
  }
  codes.Find(code)->Symbol = symbol;
  codes.Find(code)->Suffix = suffix;
}

void KnowCurrencies() {
  KnowCurrency("GBP", "\xC2\xA3", false);
  KnowCurrency("SEK", "kr", true);
}

// Amounts printed by a template through the function, as a report author writes it.
TEST(BRFormatCurrencyTest, TemplatesPrintAmountsAsTheSystemDoes) {
  KnowCurrencies();
  const struct {
    const char* call;
    const char* expected;
  } cases[] = {
      {"BRFormatCurrency(-1234.5, 'GBP', '#,##0')",
       "-\xC2\xA3"
       "1,235"},
      {"BRFormatCurrency(1234.5, 'gbp', '#,##0')",
       "\xC2\xA3"
       "1,235"},
      {"brformatcurrency(-1234.4, 'SEK', '#,##0')", "-1,234kr"},
      {"BRFormatCurrency(1234, 'XYZ', '#,##0')", "1,234"},
      {"BRFormatCurrency(0, 'GBP', '#,##0.00')",
       "\xC2\xA3"
       "0.00"},
      {"BRFormatCurrency('2500', 'GBP', ',0')",
       "\xC2\xA3"
       "2,500"},
      {"BRFormatCurrency('', 'GBP', ',0')", ""},  // nothing to print is no amount of 0
  };
  for (const auto& c : cases) {
    Report report;
    report.LoadFromText(std::string("<report><band kind=\"Summary\" name=\"S\"><memo width=\"80\" "
                                    "height=\"5\">[") +
                            c.call + "]</memo></band></report>",
                        "currency.xml");
    report.Prepare();
    EXPECT_EQ(testing::PageTexts(report.Prepared(), 0).at(0), c.expected) << c.call;
  }
}

}  // namespace
}  // namespace brantor
