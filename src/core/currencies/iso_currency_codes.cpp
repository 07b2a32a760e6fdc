#include "core/currencies/iso_currency_codes.h"

#include <pugixml.hpp>

#include <memory>

#include "core/currencies/currency_code.h"
#include "core/runtime/error.h"
#include "core/xml/xml_document.h"

namespace brantor {

namespace {

struct CommonSymbol {
  std::string_view Code;
  std::string_view Symbol;
  bool Suffix;
};

// ISO 4217 gives codes and names only. The symbols a valuer reads beside amounts in those
// markets; where several currencies share a sign, the others are told apart by a prefix. A
// symbol after the amount carries its own blank.
constexpr CommonSymbol kCommonSymbols[] = {
    {"AUD", "A$", false},  {"BRL", "R$", false},  {"CAD", "C$", false}, {"CHF", "CHF ", false},
    {"CNY", "CN¥", false}, {"CZK", " Kč", true},  {"DKK", " kr", true}, {"EUR", "€", false},
    {"GBP", "£", false},   {"HKD", "HK$", false}, {"HUF", " Ft", true}, {"ILS", "₪", false},
    {"INR", "₹", false},   {"JPY", "¥", false},   {"KRW", "₩", false},  {"MXN", "MX$", false},
    {"NOK", " kr", true},  {"NZD", "NZ$", false}, {"PLN", " zł", true}, {"SEK", " kr", true},
    {"SGD", "S$", false},  {"TRY", "₺", false},   {"USD", "$", false},  {"ZAR", "R", false},
};

const CommonSymbol* FindCommonSymbol(std::string_view code) {
  for (const CommonSymbol& common : kCommonSymbols) {
    if (common.Code == code) return &common;
  }
  return nullptr;
}

void AddEntries(VCurrencyCodeList& list, const pugi::xml_document& doc,
                const std::string& sourceName) {
  const pugi::xml_node entries = doc.child("iso_4217_entries");
  if (!entries) RaiseError(sourceName + " is not a list of ISO 4217 currencies.");
  // Only current currencies: withdrawn ones are listed under another element name.
  for (const pugi::xml_node entry : entries.children("iso_4217_entry")) {
    auto code = std::make_unique<VCurrencyCode>();
    code->Code = entry.attribute("letter_code").as_string();
    code->Description = entry.attribute("currency_name").as_string();
    if (!code->IsValid() || list.Find(code->Code) != nullptr) continue;
    if (const CommonSymbol* common = FindCommonSymbol(code->Code)) {
      code->Symbol = common->Symbol;
      code->Suffix = common->Suffix;
    }
    list.Add(std::move(code));
  }
}

}  // namespace

void AddIsoCurrencyCodes(VCurrencyCodeList& list, std::string_view text,
                         const std::string& sourceName) {
  pugi::xml_document doc;
  ParseXMLDocument(doc, text, sourceName);
  AddEntries(list, doc, sourceName);
}

void LoadIsoCurrencyCodes(VCurrencyCodeList& list, const std::string& fileName) {
  pugi::xml_document doc;
  LoadXMLDocument(doc, fileName);
  AddEntries(list, doc, fileName);
}

}  // namespace brantor
