#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/money.h"

namespace brantor {

class IniFile;

// One band of the rounding rules: values from From upwards are rounded to units of
// 10^(Digits - 1); Digits of 0 or less leaves them as they are.
class VRoundingBand {
 public:
  VRoundingBand(double from, std::int32_t digits) : From(from), Digits(digits) {}
  VRoundingBand(const VRoundingBand&) = delete;
  VRoundingBand& operator=(const VRoundingBand&) = delete;

  // Halves round upwards.
  double Round(double value) const;

  double From;
  std::int32_t Digits;
};

// The bands in the order they were added; owns them.
class VRoundingBandList {
 public:
  int Count() const { return static_cast<int>(bands_.size()); }
  const VRoundingBand& operator[](int index) const;
  void Add(std::unique_ptr<VRoundingBand> band) { bands_.push_back(std::move(band)); }
  void Clear() { bands_.clear(); }

 private:
  std::vector<std::unique_ptr<VRoundingBand>> bands_;
};

// How coarsely say values are rounded, band by band ("RoundingRules.ini").
class VRoundingRules {
 public:
  // No bands until LoadFromFile or SetDefaults.
  explicit VRoundingRules(std::string fileName) : fileName_(std::move(fileName)) {}
  VRoundingRules(const VRoundingRules&) = delete;
  VRoundingRules& operator=(const VRoundingRules&) = delete;

  const std::string& FileName() const { return fileName_; }
  VRoundingBandList& Bands() { return bands_; }
  const VRoundingBandList& Bands() const { return bands_; }

  // From has four decimals at most, as money does.
  void AddBand(std::int32_t digits, Money from);
  // Whole units from 1,000, tens from 10,000, hundreds from 1,000,000.
  void SetDefaults();

  // The value rounded by the last band whose From it reaches; unchanged when it reaches none.
  double Round(double value) const;

  // A missing file gives the defaults, and so does one that cannot be read or holds a band that
  // cannot be taken (reported through the notifier). Otherwise one band per section in file
  // order, so a file without sections gives none.
  void LoadFromFile();
  // Leaves exactly the current bands in the file, as sections Band0, Band1 ...; raises EVError
  // when the file cannot be written.
  void SaveToFile() const;

 private:
  void LoadBands(const IniFile& ini);

  std::string fileName_;
  VRoundingBandList bands_;
};

}  // namespace brantor
