/*
 * Converts areas between four units through a table of factors. Each pair of units is stored in
 * one direction, and Convert divides for the other. The table is built on first use and shared by
 * all callers of AreaConversion, so a converter added there affects later ConvertArea calls too.
 */
#include "core/settings/area_conversion.h"

#include "core/enums/enum_names.h"
#include "core/runtime/error.h"

namespace brantor {

namespace {

constexpr int kFeet = static_cast<int>(TAreaUnit::Feet);
constexpr int kMetres = static_cast<int>(TAreaUnit::Metres);
constexpr int kAcres = static_cast<int>(TAreaUnit::Acres);
constexpr int kHectares = static_cast<int>(TAreaUnit::Hectares);

constexpr double kFeetPerMetre = 10.76391;
constexpr double kFeetPerAcre = 43560;
// Written out rather than 10000 * kFeetPerMetre, whose product falls one bit short.
constexpr double kFeetPerHectare = 107639.1;

std::unique_ptr<VAreaConversion> MakeAreaConversion() {
  auto conversion = std::make_unique<VAreaConversion>();
  RegisterAreaConversions(*conversion);
  return conversion;
}

}  // namespace

void VAreaConversion::AddConverter(int fromUnit, int toUnit, double factor) {
  converters_.push_back(std::make_unique<VAreaConversionType>(fromUnit, toUnit, factor));
}

double VAreaConversion::Convert(int fromUnit, int toUnit, double value) const {
  // Answered before the table is searched, so equal units need no converter.
  if (fromUnit == toUnit) return value;
  for (const auto& converter : converters_) {
    if (converter->FromUnit == fromUnit && converter->ToUnit == toUnit) {
      return value * converter->Factor;
    }
    // The stored pair read backwards: 1076.391 square feet to metres divides by 10.76391 and gives
    // 100.
    if (converter->FromUnit == toUnit && converter->ToUnit == fromUnit) {
      return value / converter->Factor;
    }
  }
  RaiseError("No converter found!");
}

void RegisterAreaConversions(VAreaConversion& conversion) {
  conversion.AddConverter(kMetres, kFeet, kFeetPerMetre);
  conversion.AddConverter(kHectares, kMetres, 10000);
  conversion.AddConverter(kAcres, kFeet, kFeetPerAcre);
  // Both constants are feet per unit, so their quotient is acres per square metre, about 0.000247.
  conversion.AddConverter(kMetres, kAcres, kFeetPerMetre / kFeetPerAcre);
  conversion.AddConverter(kHectares, kAcres, kFeetPerHectare / kFeetPerAcre);
  conversion.AddConverter(kHectares, kFeet, kFeetPerHectare);
}

VAreaConversion& AreaConversion() {
  static const std::unique_ptr<VAreaConversion> instance = MakeAreaConversion();
  return *instance;
}

double ConvertArea(int fromUnit, int toUnit, double value) {
  try {
    return AreaConversion().Convert(fromUnit, toUnit, value);
  } catch (const EVError&) {
    // A caller cannot tell this 0 from a converted area of 0; Convert raises instead.
    return 0;
  }
}

}  // namespace brantor
