#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "core/enums/enum_names.h"
#include "core/enums/enum_set.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "core/runtime/text_conversions.h"
#include "files/model/model_name_match.h"
#include "files/model/model_value_text.h"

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
// walk from the first. While every attribute so far was found where expected, a name none of
// them can have, as an optional one left out, is looked for only after them. A plain node
// converts to a fresh cursor. A name of the document, known when compiled, is compared in line;
// any other text by a call.
class VAttributeCursor {
 public:
  VAttributeCursor(pugi::xml_node node) : node_(node), next_(node.first_attribute()) {}
  // Empty when the element has no attribute name.
  template <std::size_t N>
  pugi::xml_attribute Find(const char (&name)[N]) const {
    constexpr std::size_t kLength = N - 1;
    // Past the last attribute the name is empty, as no name looked up is.
    if (!HasName(next_.name(), name)) return FindElsewhere(name, NameMark(kLength, name[0]));
    found_ |= NameMark(kLength, name[0]);
    return Advance(next_);
  }
  pugi::xml_attribute Find(std::string_view name) const;

 private:
  // A bit of the names of a length and first letter: names of different bits differ.
  static constexpr std::uint64_t NameMark(std::size_t length, char first) {
    return std::uint64_t{1} << ((length * 7 + static_cast<unsigned char>(first)) % 64);
  }

  pugi::xml_attribute Advance(pugi::xml_attribute found) const {
    next_ = found.next_attribute();
    return found;
  }
  // The first attribute called name where the cursor did not expect it. A miss leaves the cursor
  // where it was, for the attribute after it.
  pugi::xml_attribute FindElsewhere(std::string_view name, std::uint64_t mark) const;

  pugi::xml_node node_;
  mutable pugi::xml_attribute next_;
  // The marks of the names of the attributes before the cursor, each found where expected from
  // the first on; every bit once the cursor moved any other way.
  mutable std::uint64_t found_ = 0;
};

// The readers below take a name of the document or any text naming an attribute.

// In place in the document, as long as it lives: assigned to a string, it reuses the string's room.
template <typename Name>
std::string_view ReadText(const VAttributeCursor& attributes, const Name& name) {
  return attributes.Find(name).value();
}
// "true" in any case, or a non-zero number; false otherwise.
inline bool AttributeTextToBool(const char* text) {
  // The words AddBool writes are told in line, without measuring the text first.
  if (HasName(text, "TRUE")) return true;
  if (HasName(text, "FALSE")) return false;
  return TextToBool(text);
}

// Reads an attribute's text with Convert.
template <auto Convert>
struct VAttributeReader {
  template <typename Name>
  auto operator()(const VAttributeCursor& attributes, const Name& name) const {
    return Convert(attributes.Find(name).value());
  }
};

// 0 when not an integer.
inline constexpr VAttributeReader<TextToInt> ReadInteger;
inline constexpr VAttributeReader<TextToDecimal> ReadDecimal;
inline constexpr VAttributeReader<TextToMoney> ReadMoney;
// No date when empty or invalid.
inline constexpr VAttributeReader<XMLTextToDate> ReadDate;
inline constexpr VAttributeReader<AttributeTextToBool> ReadBool;

// The entry equal ignoring case; the first entry when none is.
template <NamedEnum E, typename Name>
E ReadEnum(const VAttributeCursor& attributes, const Name& name) {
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
