// The installation's ISO 4217 list, from which a first start takes its currencies.
#include <cstdint>
#include <string>

#include "core/currencies/currency_code.h"
#include "core/currencies/iso_currency_codes.h"
#include "core/runtime/error.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

// Adds the currencies of an ISO list to an empty list. A list refused with an error must leave it
// empty, even when the fault comes after good entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  VCurrencyCodeList list("");
  try {
    AddIsoCurrencyCodes(list, text, "iso_4217.xml");
  } catch (const EVError&) {
    Check(list.GetCount() == 0, "a refused list adds no currency");
    return 0;
  }
  for (int i = 0; i < list.GetCount(); ++i) {
    const VCurrencyCode& code = list.GetItem(i);
    Check(code.IsValid(), "every currency added has a code");
    // Were a code in the list twice, the lookup could match only one of the two positions.
    Check(list.IndexOf(code.Code) == i, "each code is added once: " + code.Code);
    (void)list.FormatAmount(code.Code, "#,##0.00", -1234.5);
  }
  return 0;
}
