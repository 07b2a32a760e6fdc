/*
 * Derives the text key by which a property or unit is matched, from its name or its reference as
 * the options choose.
 */
#include "core/model/data_source/data_source_options.h"

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/text_compare.h"

namespace brantor {
namespace {

std::string KeyOf(TDataSourceKey key, const std::string& name, const std::string& ref) {
  // Trimming gives "A1 " and "A1" the same key; a text of blanks becomes empty, which the
  // registry's Check reports as missing.
  return std::string(TrimText(key == TDataSourceKey::Name ? name : ref));
}

}  // namespace

std::string VDataSourceOptions::GetPropertyKey(const VProperty& property) const {
  return KeyOf(PropertyRef, property.Name, property.Ref);
}

std::string VDataSourceOptions::GetUnitKey(const VUnit& unit) const {
  return KeyOf(UnitRef, unit.Name, unit.Ref);
}

}  // namespace brantor
