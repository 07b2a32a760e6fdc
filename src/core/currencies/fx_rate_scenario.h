#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/currencies/currency_converter.h"
#include "core/runtime/date_time.h"

namespace brantor {

// One unit of FromCode is worth Rate units of ToCode.
struct VFXRate {
  std::string FromCode;
  std::string ToCode;
  double Rate = 0;
};

// A dated table of exchange rates, at most one per ordered pair of codes (matched exactly),
// kept in its own XML file or, with no file, in memory or inside a model file.
class VFXRateScenario : public VCurrencyConverter {
 public:
  explicit VFXRateScenario(std::string fileName = {}) : FileName(std::move(fileName)) {}

  void Clear();
  const VFXRate* FindRate(std::string_view fromCode, std::string_view toCode) const;
  void SetRate(std::string_view fromCode, std::string_view toCode, double rate);
  // With bothWays also stores the reverse rate 1 / rate, or 0 for a rate of 0.
  void AddRate(std::string_view fromCode, std::string_view toCode, bool bothWays, double rate);
  void DeleteRate(std::string_view fromCode, std::string_view toCode);
  int GetRateCount() const { return static_cast<int>(rates_.size()); }
  const VFXRate& GetRateItem(int index) const;

  void Load() override { LoadFromFile(); }
  double GetRate(std::string_view fromCode, std::string_view toCode) const override;
  // 1 for equal codes ignoring case, or when either code is empty and so names no currency;
  // otherwise the stored rate. Raises EVError naming the pair and the scenario when none is stored.
  double GetConversionRate(std::string_view fromCode, std::string_view toCode) const override;

  // Copies everything but Name.
  void Assign(const VFXRateScenario& source);
  // Clears the scenario and reads its file. False when there is no file name, or the file is not a
  // scenario file (the scenario is then empty). A file that is missing or cannot be looked for,
  // read or parsed also gives false, leaves the scenario as it was, and is reported through the
  // notifier.
  bool LoadFromFile();
  // False when the scenario has no file or the file cannot be written, with why in reason when
  // given. Raises EVError for a currency code that cannot be an element name.
  bool SaveToFile(std::string* reason = nullptr) const;
  // Reads or writes an "ExchangeRates" element: the dated header and one child per rate.
  void ReadFromXML(pugi::xml_node element);
  void WriteToXML(pugi::xml_node element) const;
  // The built-in rates of 25 May 2007 between GBP, USD, EUR and AUD.
  void LoadDefaults();

  std::string Name;  // how messages call the scenario; empty for one nobody named
  std::string FileName;
  TDateTime Date = 0;
  std::string Source;
  std::string Description;
  std::string URL;

 private:
  VFXRate* FindRateToChange(std::string_view fromCode, std::string_view toCode);

  std::vector<std::unique_ptr<VFXRate>> rates_;
};

}  // namespace brantor
