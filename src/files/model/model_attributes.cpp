#include "files/model/model_attributes.h"

#include <cstring>

#include "core/identity/object.h"
#include "core/runtime/text_conversions.h"
#include "files/model/model_value_text.h"

namespace brantor {

namespace {

// Whether name, ended by its NUL, is exactly text; never read past the end of a shorter name. Most
// names differ from text at the first letter, told without a call.
bool IsAttributeName(const char* name, std::string_view text) {
  if (text.empty()) return name[0] == 0;
  return name[0] == text[0] && std::strncmp(name, text.data(), text.size()) == 0 &&
         name[text.size()] == 0;
}

}  // namespace

void AddText(pugi::xml_node node, const char* name, std::string_view value) {
  node.append_attribute(name).set_value(value.data(), value.size());
}

void AddInteger(pugi::xml_node node, const char* name, int value) {
  AddText(node, name, std::to_string(value));
}

void AddDecimal(pugi::xml_node node, const char* name, double value) {
  AddText(node, name, DecimalText(value));
}

void AddMoney(pugi::xml_node node, const char* name, Money value) {
  AddText(node, name, MoneyText(value));
}

void AddDate(pugi::xml_node node, const char* name, TDateTime value) {
  AddText(node, name, DateToXMLText(value));
}

void AddBool(pugi::xml_node node, const char* name, bool value) {
  AddText(node, name, BoolToText(value));
}

void AddFlag(pugi::xml_node node, const char* name, bool member) {
  if (member) AddText(node, name, "True");
}

void AddReference(pugi::xml_node node, const char* name, const VObject& object) {
  AddText(node, name, GUIDToText(object.GetID()));
}

pugi::xml_attribute VAttributeCursor::Find(std::string_view name) const {
  const std::uint64_t mark = NameMark(name.size(), name.empty() ? '\0' : name.front());
  if (!IsAttributeName(next_.name(), name)) return FindElsewhere(name, mark);
  found_ |= mark;
  return Advance(next_);
}

pugi::xml_attribute VAttributeCursor::FindElsewhere(std::string_view name,
                                                    std::uint64_t mark) const {
  // An attribute before the cursor can be name only when one found there had its mark.
  pugi::xml_attribute found = (found_ & mark) == 0 ? next_ : node_.first_attribute();
  while (found && !IsAttributeName(found.name(), name)) found = found.next_attribute();
  if (!found) return found;
  // Passed over or found again: the attributes before the cursor are no longer those found.
  found_ = ~std::uint64_t{0};
  return Advance(found);
}

}  // namespace brantor
