#include "core/settings/rounding_rules.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/runtime/error.h"
#include "core/runtime/list_index.h"
#include "core/runtime/notifier.h"
#include "core/runtime/rounding.h"
#include "core/runtime/text_conversions.h"
#include "core/settings/ini_file.h"

namespace brantor {

namespace {

// A band's From as money. The amounts nearest either end of the money range become doubles just
// beyond it, which stand for that end rather than being out of range.
Money FromAsMoney(double from) {
  for (const Money end : {Money::FromRaw(INT64_MAX), Money::FromRaw(INT64_MIN)}) {
    if (from == end.ToDouble()) return end;
  }
  return Money::FromDouble(from);
}

}  // namespace

double VRoundingBand::Round(double value) const {
  if (Digits < 1 || !std::isfinite(value)) return value;
  const double unit = std::pow(10.0, Digits - 1);
  // A unit beyond the range of doubles is larger than any value: nothing is left of it.
  if (!std::isfinite(unit)) return 0.0;
  return unit * RoundHalfUp(value / unit);
}

const VRoundingBand& VRoundingBandList::operator[](int index) const {
  CheckListIndex(index, Count());
  return *bands_[index];
}

void VRoundingRules::AddBand(std::int32_t digits, Money from) {
  bands_.Add(std::make_unique<VRoundingBand>(from.ToDouble(), digits));
}

void VRoundingRules::SetDefaults() {
  bands_.Clear();
  AddBand(1, Money::FromRaw(1'000 * Money::kScale));
  AddBand(2, Money::FromRaw(10'000 * Money::kScale));
  AddBand(3, Money::FromRaw(1'000'000 * Money::kScale));
}

double VRoundingRules::Round(double value) const {
  // From the last band, so that bands in ascending order give the highest one reached.
  for (int i = bands_.Count() - 1; i >= 0; --i) {
    if (bands_[i].From <= value) return bands_[i].Round(value);
  }
  return value;
}

void VRoundingRules::LoadFromFile() {
  // A file that cannot even be looked for is not taken as missing: reading it says why.
  std::error_code lookup;
  if (!std::filesystem::exists(fileName_, lookup) && !lookup) {
    SetDefaults();
    return;
  }
  const IniFile ini(fileName_);
  try {
    if (!ini.LoadError().empty()) RaiseError(ini.LoadError());
    LoadBands(ini);
  } catch (const EVError& error) {
    Notifier().Error(std::string(error.what()) + "\nThe default rounding rules are used.");
    SetDefaults();
  }
}

void VRoundingRules::LoadBands(const IniFile& ini) {
  bands_.Clear();
  // Every section is a band, whatever its name.
  for (const std::string& section : ini.ReadSections()) {
    Money from;
    try {
      from = FromAsMoney(ini.ReadFloat(section, "From", 0));
    } catch (const EVError&) {
      RaiseError("Cannot read \"" + fileName_ + "\": the From of [" + section +
                 "] is out of range");
    }
    AddBand(ini.ReadInteger(section, "Digits", 0), from);
  }
}

void VRoundingRules::SaveToFile() const {
  IniFile ini(fileName_);
  // Loading takes every section as a band, so no other section may stay.
  for (const std::string& section : ini.ReadSections()) ini.EraseSection(section);
  for (int i = 0; i < bands_.Count(); ++i) {
    const std::string section = "Band" + std::to_string(i);
    // Exactly, as a shorter text may round beyond what the next load accepts.
    ini.WriteString(section, "From", CurrToText(FromAsMoney(bands_[i].From)));
    ini.WriteInteger(section, "Digits", bands_[i].Digits);
  }
  ini.UpdateFile();
}

}  // namespace brantor
