#pragma once

#include <bit>
#include <concepts>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "core/enums/enum_names.h"
#include "core/enums/enum_set.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

namespace brantor {

class VObject;

// Attributes of the model document in each of its encodings. The writers append; the readers
// find an attribute by name, and a missing one reads as the empty text would.

void AddText(pugi::xml_node node, const char* name, std::string_view value);
void AddInteger(pugi::xml_node node, const char* name, int value);
void AddDecimal(pugi::xml_node node, const char* name, double value);
void AddMoney(pugi::xml_node node, const char* name, Money value);
// "yyyy-mm-dd"; empty for no date.
void AddDate(pugi::xml_node node, const char* name, TDateTime value);
// "TRUE" or "FALSE".
void AddBool(pugi::xml_node node, const char* name, bool value);
// A set member as name="True"; a non-member leaves the attribute out.
void AddFlag(pugi::xml_node node, const char* name, bool member);
// The GUID text of object's identity.
void AddReference(pugi::xml_node node, const char* name, const VObject& object);
// The display name of value; empty for an ordinal beyond its table.
template <NamedEnum E>
void AddEnum(pugi::xml_node node, const char* name, E value) {
  AddText(node, name, EnumToText(value));
}

// The attributes of one element for reading. Each look-up first tries the attribute after the one
// found last, so reading them in the order they were written costs one comparison each, with no
// walk over the attributes before it; any other order still finds the first of that name, by a
// walk from the first. A plain node converts to a fresh cursor.
class VAttributeCursor {
 public:
  VAttributeCursor(pugi::xml_node node) : node_(node), next_(node.first_attribute()) {}
  // Empty when the element has no attribute name.
  pugi::xml_attribute Find(const char* name) const;

 private:
  pugi::xml_node node_;
  mutable pugi::xml_attribute next_;
};

// In place in the document, as long as it lives: assigned to a string, it reuses the string's room.
std::string_view ReadText(const VAttributeCursor& attributes, const char* name);
// 0 when not an integer.
int ReadInteger(const VAttributeCursor& attributes, const char* name);
double ReadDecimal(const VAttributeCursor& attributes, const char* name);
Money ReadMoney(const VAttributeCursor& attributes, const char* name);
// No date when empty or invalid.
TDateTime ReadDate(const VAttributeCursor& attributes, const char* name);
// "true" in any case, or a non-zero number; false otherwise.
bool ReadBool(const VAttributeCursor& attributes, const char* name);
// The entry equal ignoring case; the first entry when none is.
template <NamedEnum E>
E ReadEnum(const VAttributeCursor& attributes, const char* name) {
  return TextToEnum<E>(attributes.Find(name).value());
}

// The members of a flag set whose attributes read as true.
template <typename E, std::unsigned_integral M>
TEnumSet<E, M> ReadFlags(const VAttributeCursor& attributes,
                         std::initializer_list<std::pair<const char*, E>> members) {
  M mask = 0;
  for (const auto& [name, member] : members) {
    if (ReadBool(attributes, name)) mask = static_cast<M>(mask | TEnumSet<E, M>{member}.Mask());
  }
  // A set holds nothing but its mask.
  return std::bit_cast<TEnumSet<E, M>>(mask);
}

}  // namespace brantor
