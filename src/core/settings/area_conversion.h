#pragma once

#include <memory>
#include <vector>

#include "core/enums/enum_names.h"

namespace brantor {

// Area units are the ordinals of AreaUnitNames: 0 square feet, 1 square metres, 2 acres,
// 3 hectares.

// One unit of FromUnit is Factor units of ToUnit; the other direction divides.
struct VAreaConversionType {
  int FromUnit;
  int ToUnit;
  double Factor;
};

// The converters between area units, tried in the order they were added.
class VAreaConversion {
 public:
  VAreaConversion() = default;
  VAreaConversion(const VAreaConversion&) = delete;
  VAreaConversion& operator=(const VAreaConversion&) = delete;

  void AddConverter(int fromUnit, int toUnit, double factor);
  // Value in toUnit; raises "No converter found!" when no converter joins the two units.
  double Convert(int fromUnit, int toUnit, double value) const;

  int Count() const { return static_cast<int>(converters_.size()); }
  const VAreaConversionType& Converter(int index) const { return *converters_.at(index); }

 private:
  std::vector<std::unique_ptr<VAreaConversionType>> converters_;
};

// Adds the converters joining every pair of the four units.
void RegisterAreaConversions(VAreaConversion& conversion);

// The process-wide table, with the converters of RegisterAreaConversions, made on first use.
VAreaConversion& AreaConversion();

// Convert on the process-wide table; 0 when the units cannot be converted.
double ConvertArea(int fromUnit, int toUnit, double value);
inline double ConvertArea(TAreaUnit fromUnit, TAreaUnit toUnit, double value) {
  return ConvertArea(static_cast<int>(fromUnit), static_cast<int>(toUnit), value);
}

}  // namespace brantor
