/*
 * Keeps the known currencies, loads and saves them as ini sections named by code, and builds the
 * number patterns that show amounts with a symbol. Display patterns are cached, and a cached entry
 * points at its currency object, so methods that add, remove or replace currencies empty the cache
 * first. A symbol edited in place is noticed instead when the cached entry is looked up and
 * compared with its currency.
 */
#include "core/currencies/currency_code.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/runtime/error.h"
#include "core/runtime/format_settings.h"
#include "core/runtime/notifier.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "core/settings/ini_file.h"

namespace brantor {

namespace {

constexpr char kDescription[] = "Description";
constexpr char kSuffix[] = "Suffix";
constexpr char kSymbol[] = "Symbol";

// A symbol as number-pattern literals. Patterns have no escape inside quotes, so runs without a
// double quote go in double quotes and each double quote in single quotes of its own.
std::string QuotedForPattern(std::string_view symbol) {
  // The symbol a"b becomes "a"'"'"b": two double-quoted runs around a single-quoted double quote.
  std::string quoted;
  while (!symbol.empty()) {
    // Without a further double quote, find gives npos and min cuts the run to the rest of the
    // symbol.
    const std::size_t run = std::min(symbol.find('"'), symbol.size());
    quoted += run == 0 ? std::string("'\"'") : '"' + std::string(symbol.substr(0, run)) + '"';
    // A run of 0 means a double quote stands first; that one character is still removed, or the
    // loop would never end.
    symbol.remove_prefix(std::max<std::size_t>(run, 1));
  }
  return quoted;
}

// A symbol as a spreadsheet literal, where only double quotes delimit text: a double quote
// inside it is escaped with a backslash between two quoted runs.
std::string QuotedForSpreadsheet(std::string_view symbol) {
  std::string quoted = "\"";
  // The symbol a"b becomes "a"\""b": the run is closed, the escaped quote stands outside it, and a
  // new run opens.
  for (char c : symbol) quoted += c == '"' ? std::string("\"\\\"\"") : std::string(1, c);
  return quoted + '"';
}

}  // namespace

void VCurrencyCode::Assign(const VCurrencyCode& source) {
  Code = source.Code;
  Symbol = source.Symbol;
  Suffix = source.Suffix;
  Description = source.Description;
}

std::string VCurrencyCode::GetDisplayText() const {
  return Description + " (" + Code + ")";
}

bool VCurrencyCode::IsValid() const {
  return !TrimText(Code).empty();
}

int VCurrencyCodeList::Add(std::unique_ptr<VCurrencyCode> code) {
  ForgetFormats();
  codes_.push_back(std::move(code));
  return GetCount() - 1;
}

void VCurrencyCodeList::Insert(int index, std::unique_ptr<VCurrencyCode> code) {
  Require(index >= 0 && index <= GetCount(), "Currency code index out of range");
  ForgetFormats();
  codes_.insert(codes_.begin() + index, std::move(code));
}

void VCurrencyCodeList::Delete(int index) {
  Require(index >= 0 && index < GetCount(), "Currency code index out of range");
  // The cache goes first because its entries hold a raw pointer to the currency erased next.
  ForgetFormats();
  codes_.erase(codes_.begin() + index);
}

// The reference is not const even though the method is, so callers can edit a currency in place
// without the cache being told.
VCurrencyCode& VCurrencyCodeList::GetItem(int index) const {
  Require(index >= 0 && index < GetCount(), "Currency code index out of range");
  return *codes_[static_cast<std::size_t>(index)];
}

VCurrencyCode* VCurrencyCodeList::Find(std::string_view code) const {
  const int index = IndexOf(code);
  return index < 0 ? nullptr : codes_[static_cast<std::size_t>(index)].get();
}

// With duplicate codes the first in list order wins; Find relies on this and turns -1 into null.
int VCurrencyCodeList::IndexOf(std::string_view code) const {
  const auto found =
      std::ranges::find_if(codes_, [code](const auto& item) { return SameText(item->Code, code); });
  return found == codes_.end() ? -1 : static_cast<int>(found - codes_.begin());
}

// Makes separate copies, so later edits to one list do not reach the other. Blank codes are
// dropped and FileName stays as it was.
void VCurrencyCodeList::Assign(const VCurrencyCodeList& source) {
  ForgetFormats();
  codes_.clear();
  for (const auto& code : source.codes_) {
    if (!code->IsValid()) continue;
    auto copy = std::make_unique<VCurrencyCode>();
    copy->Assign(*code);
    codes_.push_back(std::move(copy));
  }
}

// Looks in the cache first and builds the pattern on a miss. The cache is mutable, so even this
// const call can change it. The returned pointer leads into the formats_ vector and may dangle
// after the next call that adds or clears entries, so it must be used or copied at once.
const std::string* VCurrencyCodeList::FindNumberFormat(std::string_view code,
                                                       std::string_view fmt) const {
  for (const CachedFormat& cached : formats_) {
    // The entry holds while its code still names the same currency with the same symbol.
    if (cached.Code == code && cached.Fmt == fmt && SameText(cached.Currency->Code, code) &&
        cached.Currency->Symbol == cached.Symbol && cached.Currency->Suffix == cached.Suffix)
      return &cached.Pattern;
  }
  const VCurrencyCode* currency = Find(code);
  if (currency == nullptr) return nullptr;
  const std::string symbol = currency->Symbol.empty() ? "" : QuotedForPattern(currency->Symbol);
  // With the symbol £ and the format 0.00, x is "£"0.00, or 0.00"£" for a suffix; the pattern
  // stored is then "£"0.00;-"£"0.00.
  const std::string x = currency->Suffix ? std::string(fmt) + symbol : symbol + std::string(fmt);
  // An entry that failed the check above is stale; removing it keeps one entry at most for a code
  // and format.
  std::erase_if(formats_, [&](const CachedFormat& cached) {
    return cached.Code == code && cached.Fmt == fmt;
  });
  formats_.push_back({std::string(code), std::string(fmt), currency, currency->Symbol,
                      currency->Suffix, x + ";-" + x});
  return &formats_.back().Pattern;
}

std::string VCurrencyCodeList::GetNumberFormat(std::string_view code, std::string_view fmt) const {
  const std::string* pattern = FindNumberFormat(code, fmt);
  return pattern != nullptr ? *pattern : std::string(fmt);
}

std::string VCurrencyCodeList::GetExcelFormat(std::string_view code, std::string_view fmt) const {
  const VCurrencyCode* currency = Find(code);
  if (currency == nullptr) return std::string(fmt);
  const std::string symbol = currency->Symbol.empty() ? "" : QuotedForSpreadsheet(currency->Symbol);
  const std::string x = currency->Suffix ? std::string(fmt) + symbol : symbol + std::string(fmt);
  // For £ and 0.00 this gives "£"0.00_);[Red]("£"0.00). The "_)" leaves a bracket's width after
  // positive amounts, so their digits line up with bracketed negative ones.
  return x + "_);[Red](" + x + ")";
}

std::string VCurrencyCodeList::FormatAmount(std::string_view code, std::string_view fmt,
                                            double value) const {
  // The cached pattern is used in place, which avoids the string copy GetNumberFormat makes.
  const std::string* pattern = FindNumberFormat(code, fmt);
  return FormatFloat(pattern != nullptr ? std::string_view(*pattern) : fmt, value,
                     DisplayFormatSettings());
}

bool VCurrencyCodeList::LoadFromFile() {
  // A file that cannot even be looked for is not taken as missing: reading it says why.
  std::error_code error;
  if (!std::filesystem::exists(FileName, error) && !error) return false;
  const IniFile ini(FileName);
  // Checked before the list is cleared, so an unreadable file leaves the present currencies in
  // place.
  if (!ini.LoadError().empty()) {
    Notifier().Error(ini.LoadError() + "\nIts currency codes are not used.");
    return false;
  }
  ForgetFormats();
  codes_.clear();
  for (const std::string& section : ini.ReadSections()) {
    auto code = std::make_unique<VCurrencyCode>();
    code->Code = section;
    code->Description = ini.ReadString(section, kDescription, "");
    code->Suffix = ini.ReadBool(section, kSuffix, false);
    code->Symbol = ini.ReadString(section, kSymbol, "");
    codes_.push_back(std::move(code));
  }
  return true;
}

void VCurrencyCodeList::SaveToFile() const {
  IniFile ini(FileName);
  // Sections whose code is no longer in the list are erased first; the loop after this only writes
  // and would leave deleted currencies in the file.
  for (const std::string& section : ini.ReadSections()) {
    if (IndexOf(section) < 0) ini.EraseSection(section);
  }
  for (const auto& code : codes_) {
    ini.WriteString(code->Code, kDescription, code->Description);
    ini.WriteBool(code->Code, kSuffix, code->Suffix);
    ini.WriteString(code->Code, kSymbol, code->Symbol);
  }
  ini.UpdateFile();
}

}  // namespace brantor
