/*
 * Answers a property's field as text, empty until a property is set; built-in names are tried
 * first, so a category called "Ref" is never reached.
 */
#include "core/model/finder/property_lookup.h"

#include "core/model/investment/property.h"
#include "core/runtime/text_compare.h"

namespace brantor {

std::string VPropertyLookup::GetValue(std::string_view fieldName) const {
  if (property_ == nullptr) return {};
  if (SameText(fieldName, "Name")) return property_->Name;
  if (SameText(fieldName, "Ref")) return property_->Ref;
  return property_->Categories.GetValue(fieldName);
}

}  // namespace brantor
