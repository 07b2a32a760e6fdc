/*
 * Holds a set of exchange rates with its date and origin, and reads and writes it as XML. A rate
 * belongs to an ordered pair of codes, so the two directions between two currencies are separate
 * entries that may be missing independently. Changes go through SetRate, which keeps a single
 * entry per pair. GetRate reports a missing pair as 0, while GetConversionRate raises an error, so
 * amounts are not converted with an invented factor.
 */
#include "core/currencies/fx_rate_scenario.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_helpers.h"

namespace brantor {

namespace {

constexpr char kDocumentElement[] = "ORVANEBRANTOR";
constexpr char kExchangeRates[] = "ExchangeRates";

// Rates are written with "."; files written in a comma locale are still read. Text that is not
// a finite number gives 0, as a missing rate does.
double RateFromText(std::string_view text) {
  // Only the two separators are swapped for the second attempt, which runs when the text cannot be
  // read with the default settings.
  FormatSettings comma;
  comma.DecimalSeparator = ',';
  comma.ThousandSeparator = '.';
  double rate = 0;
  if (!TryTextToFloat(text, rate) && !TryTextToFloat(text, rate, comma)) return 0;
  // Infinity or NaN would spread through every amount multiplied by it, so either is turned into
  // 0.
  return std::isfinite(rate) ? rate : 0;
}

}  // namespace

// FileName and Name are kept: LoadFromFile still needs the file name for its message after
// clearing.
void VFXRateScenario::Clear() {
  rates_.clear();
  Date = 0;
  Source.clear();
  Description.clear();
  URL.clear();
}

// Codes are compared exactly, including case, and a rate stored only for the opposite direction is
// not found.
const VFXRate* VFXRateScenario::FindRate(std::string_view fromCode, std::string_view toCode) const {
  const auto found = std::ranges::find_if(rates_, [&](const auto& rate) {
    return rate->FromCode == fromCode && rate->ToCode == toCode;
  });
  return found == rates_.end() ? nullptr : found->get();
}

VFXRate* VFXRateScenario::FindRateToChange(std::string_view fromCode, std::string_view toCode) {
  // The search is shared with the const version; casting const away is valid because this method
  // runs on a non-const object.
  return const_cast<VFXRate*>(std::as_const(*this).FindRate(fromCode, toCode));
}

// Replaces the rate of a known pair in place or appends a new pair, so setting a pair twice leaves
// one entry holding the later rate.
void VFXRateScenario::SetRate(std::string_view fromCode, std::string_view toCode, double rate) {
  VFXRate* stored = FindRateToChange(fromCode, toCode);
  if (stored == nullptr) {
    rates_.push_back(
        std::make_unique<VFXRate>(VFXRate{std::string(fromCode), std::string(toCode), rate}));
  } else {
    stored->Rate = rate;
  }
}

void VFXRateScenario::AddRate(std::string_view fromCode, std::string_view toCode, bool bothWays,
                              double rate) {
  SetRate(fromCode, toCode, rate);
  // A rate of 2 also stores 0.5 for the way back; a rate of 0 stores 0 there instead of dividing
  // by zero.
  if (bothWays) SetRate(toCode, fromCode, rate == 0 ? 0 : 1 / rate);
}

void VFXRateScenario::DeleteRate(std::string_view fromCode, std::string_view toCode) {
  std::erase_if(rates_, [&](const auto& rate) {
    return rate->FromCode == fromCode && rate->ToCode == toCode;
  });
}

const VFXRate& VFXRateScenario::GetRateItem(int index) const {
  Require(index >= 0 && index < GetRateCount(), "Exchange rate index out of range");
  return *rates_[static_cast<std::size_t>(index)];
}

double VFXRateScenario::GetRate(std::string_view fromCode, std::string_view toCode) const {
  const VFXRate* rate = FindRate(fromCode, toCode);
  return rate == nullptr ? 0 : rate->Rate;
}

double VFXRateScenario::GetConversionRate(std::string_view fromCode,
                                          std::string_view toCode) const {
  // Answered before the lookup, so amounts already in the target currency need no stored rate.
  if (fromCode.empty() || toCode.empty() || SameText(fromCode, toCode)) return 1;
  const VFXRate* rate = FindRate(fromCode, toCode);
  // A made-up factor of 1 would add up amounts in different currencies at face value.
  if (rate == nullptr) {
    RaiseError("No exchange rate from " + std::string(fromCode) + " to " + std::string(toCode) +
               (Name.empty() ? "" : " in scenario \"" + Name + "\""));
  }
  return rate->Rate;
}

// Copies the rate objects themselves, so the two scenarios can be edited apart. Name is not copied
// and the target keeps its own.
void VFXRateScenario::Assign(const VFXRateScenario& source) {
  // Without this test, assigning a scenario to itself would clear the very rates it is about to
  // copy.
  if (&source == this) return;
  FileName = source.FileName;
  rates_.clear();
  for (const auto& rate : source.rates_) rates_.push_back(std::make_unique<VFXRate>(*rate));
  Date = source.Date;
  Source = source.Source;
  Description = source.Description;
  URL = source.URL;
}

bool VFXRateScenario::LoadFromFile() {
  if (FileName.empty()) return false;
  std::error_code error;
  if (!std::filesystem::exists(FileName, error)) {
    // exists() reports a plainly missing file as false with no error set, so one is supplied to
    // give the message a reason.
    if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
    Notifier().Error("Error reading " + FileName + ": " + error.message());
    return false;
  }
  pugi::xml_document doc;
  try {
    // Parsed into a separate document first, so a file that cannot be read leaves the present
    // rates untouched.
    LoadXMLDocument(doc, FileName);
  } catch (const EVError& e) {
    Notifier().Error(e.what());
    return false;
  }
  // ReadFromXML only adds or replaces pairs, so the old rates must be gone before it runs.
  Clear();
  const pugi::xml_node root = doc.document_element();
  const pugi::xml_node rates = root.child(kExchangeRates);
  // A missing child comes back as an empty node that tests false, so the lookup needs no check of
  // the root beforehand.
  if (!SameText(root.name(), kDocumentElement) || !rates) {
    Notifier().Error(FileName + " is not an exchange-rate scenario: it has no " + kDocumentElement +
                     " element holding " + kExchangeRates);
    return false;
  }
  ReadFromXML(rates);
  return true;
}

// The reason is optional and is written only on failure; nothing is shown to the user here, unlike
// in LoadFromFile.
bool VFXRateScenario::SaveToFile(std::string* reason) const {
  if (FileName.empty()) {
    if (reason != nullptr) *reason = "it has no file";
    return false;
  }
  pugi::xml_document doc;
  NewXMLDocument(doc);
  WriteToXML(doc.append_child(kDocumentElement).append_child(kExchangeRates));
  try {
    SaveXMLDocument(doc, FileName);
  } catch (const EVError& e) {
    if (reason != nullptr) *reason = e.what();
    return false;
  }
  return true;
}

void VFXRateScenario::ReadFromXML(pugi::xml_node element) {
  Date = XMLTextToDate(element.attribute("Date").value());
  Source = element.attribute("Source").value();
  Description = element.attribute("Description").value();
  URL = element.attribute("URL").value();
  for (pugi::xml_node rate : element.children()) {
    // Skips comments and stray text between the rate elements.
    if (rate.type() != pugi::node_element) continue;
    // The element name is the source currency, as in <GBP To="EUR" Rate="1.4749"/>. The reverse
    // rate has its own element, so it is not derived here. A repeated pair takes the last rate
    // read.
    AddRate(rate.name(), rate.attribute("To").value(), false,
            RateFromText(rate.attribute("Rate").value()));
  }
}

void VFXRateScenario::WriteToXML(pugi::xml_node element) const {
  // Checked first so that a refused code leaves no half-written element behind.
  for (const auto& rate : rates_) {
    // The code becomes an element name below, so one that XML does not allow as a name, such as
    // one starting with a digit, is refused.
    if (!IsValidElementName(rate->FromCode)) {
      RaiseError("The currency code \"" + rate->FromCode +
                 "\" cannot be stored in an exchange-rate file");
    }
  }
  element.append_attribute("Date") = DateToXMLText(Date).c_str();
  element.append_attribute("Source") = Source.c_str();
  element.append_attribute("Description") = Description.c_str();
  element.append_attribute("URL") = URL.c_str();
  for (const auto& rate : rates_) {
    pugi::xml_node node = element.append_child(rate->FromCode.c_str());
    node.append_attribute("To") = rate->ToCode.c_str();
    node.append_attribute("Rate") = FloatToStr(rate->Rate).c_str();
  }
}

void VFXRateScenario::LoadDefaults() {
  struct DefaultRate {
    const char* from;
    const char* to;
    double rate;
  };
  // Both directions are listed for all pairs of the four currencies, twelve rates in all. They are
  // rounded separately: 1 / 1.9845 is about 0.503905, listed as 0.5039. Deriving one from the
  // other would therefore give slightly different figures.
  static constexpr DefaultRate kRates[] = {
      {"GBP", "EUR", 1.4749}, {"GBP", "USD", 1.9845}, {"GBP", "AUD", 2.4177},
      {"USD", "GBP", 0.5039}, {"USD", "EUR", 0.7432}, {"USD", "AUD", 1.2183},
      {"EUR", "GBP", 0.678},  {"EUR", "USD", 1.3455}, {"EUR", "AUD", 1.6392},
      {"AUD", "GBP", 0.4136}, {"AUD", "USD", 0.8208}, {"AUD", "EUR", 0.61},
  };
  Clear();
  Date = EncodeDate(2007, 5, 25);
  Source = "Built-in rates";
  Description = "Closing mid-market rates of 25 May 2007";
  for (const DefaultRate& rate : kRates) SetRate(rate.from, rate.to, rate.rate);
}

}  // namespace brantor
