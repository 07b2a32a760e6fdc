#include "files/model/model_attributes.h"

#include <cstring>

#include "core/identity/object.h"
#include "core/runtime/text_conversions.h"
#include "files/model/element_readers.h"
#include "files/model/model_value_text.h"

namespace brantor {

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

pugi::xml_attribute VAttributeCursor::Find(const char* name) const {
  // Past the last attribute the name is empty, as no name looked up is. A name found where
  // expected is compared whole, where the library's comparison is quicker than letter by letter.
  pugi::xml_attribute found = next_;
  if (std::strcmp(found.name(), name) != 0) {
    found = node_.first_attribute();
    while (found && !HasName(found.name(), name)) found = found.next_attribute();
    // A miss leaves the cursor where it was, for the attribute after it.
    if (!found) return found;
  }
  next_ = found.next_attribute();
  return found;
}

std::string_view ReadText(const VAttributeCursor& attributes, const char* name) {
  return attributes.Find(name).value();
}

int ReadInteger(const VAttributeCursor& attributes, const char* name) {
  return TextToInt(attributes.Find(name).value());
}

double ReadDecimal(const VAttributeCursor& attributes, const char* name) {
  return TextToDecimal(attributes.Find(name).value());
}

Money ReadMoney(const VAttributeCursor& attributes, const char* name) {
  return TextToMoney(attributes.Find(name).value());
}

TDateTime ReadDate(const VAttributeCursor& attributes, const char* name) {
  return XMLTextToDate(attributes.Find(name).value());
}

bool ReadBool(const VAttributeCursor& attributes, const char* name) {
  return TextToBool(attributes.Find(name).value());
}

}  // namespace brantor
