#pragma once

#include <cstdint>
#include <string>

#include "core/enums/enum_set.h"

namespace brantor {

class VProperty;
class VUnit;

// The unit attributes a data-source refresh copies from its files into the model.
enum class TDataSourceUnitField : std::uint8_t { CurrentRent, ERV, NextReviewDate };
using TDataSourceUnitFields = TEnumSet<TDataSourceUnitField, std::uint8_t>;

// What matches a model object with an object of a data file.
enum class TDataSourceKey : std::uint8_t { Ref, Name };

// How a data source matches and refreshes the model's properties and units.
struct VDataSourceOptions {
  // The trimmed Name or Ref of the property, as PropertyRef chooses.
  std::string GetPropertyKey(const VProperty& property) const;
  std::string GetUnitKey(const VUnit& unit) const;

  TDataSourceUnitFields UnitFields;
  TDataSourceKey PropertyRef = TDataSourceKey::Ref;
  TDataSourceKey UnitRef = TDataSourceKey::Ref;
};

}  // namespace brantor
