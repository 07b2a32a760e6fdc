// CurrencyCodes.ini, and the amount formats built from its symbols.
#include <cstdint>
#include <string>

#include "core/currencies/currency_code.h"
#include "core/runtime/number_format.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Loads the currency list and writes each entry as one line of code, symbol, suffix flag and
// description. While doing so it checks that the number format built for a code shows the symbol
// unchanged. The entry point passes this on with a function that loads the list and saves it
// again.
std::optional<std::string> Load(const std::string& file) {
  fuzz::QuietNotifier notifier;
  VCurrencyCodeList list(file);
  list.LoadFromFile();
  // Failure is told by the errors gathered in the notifier, which must therefore exist before the
  // load.
  if (!notifier.errors.empty()) return std::nullopt;
  std::string state;
  for (int i = 0; i < list.GetCount(); ++i) {
    const VCurrencyCode& code = list.GetItem(i);
    state += code.Code + "|" + code.Symbol + "|" + (code.Suffix ? "1" : "0") + "|" +
             code.Description + "\n";
    // The symbol is a literal, whatever it holds.
    if (code.Symbol.find('\0') != std::string::npos || list.IndexOf(code.Code) != i) continue;
    // The format is looked up by code, so an entry whose code is found at another index was
    // skipped above. With the symbol "kr", 7 shows as "7kr" when Suffix is set and as "kr7"
    // otherwise.
    const std::string amount = FormatFloat(list.GetNumberFormat(code.Code, "0"), 7);
    Check(amount == (code.Suffix ? "7" + code.Symbol : code.Symbol + "7"),
          "the symbol " + code.Symbol + " stands as it is: " + amount);
    (void)list.GetExcelFormat(code.Code, "#,##0.00");
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::CheckFileReader(bytes, "CurrencyCodes.ini", {Load, [](const std::string& file) {
                                                       fuzz::QuietNotifier notifier;
                                                       VCurrencyCodeList list(file);
                                                       list.LoadFromFile();
                                                       list.SaveToFile();
                                                     }});
  return 0;
}
