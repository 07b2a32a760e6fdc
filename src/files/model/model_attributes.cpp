#include "files/model/model_attributes.h"

#include "core/identity/object.h"
#include "core/runtime/text_conversions.h"
#include "files/model/model_value_text.h"

namespace brantor {

void AddText(pugi::xml_node node, const char* name, std::string_view value) {
  node.append_attribute(name).set_value(std::string(value).c_str());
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

std::string ReadText(pugi::xml_node node, const char* name) {
  return node.attribute(name).value();
}

int ReadInteger(pugi::xml_node node, const char* name) {
  return TextToInt(node.attribute(name).value());
}

double ReadDecimal(pugi::xml_node node, const char* name) {
  return TextToDecimal(node.attribute(name).value());
}

Money ReadMoney(pugi::xml_node node, const char* name) {
  return TextToMoney(node.attribute(name).value());
}

TDateTime ReadDate(pugi::xml_node node, const char* name) {
  return XMLTextToDate(node.attribute(name).value());
}

bool ReadBool(pugi::xml_node node, const char* name) {
  return TextToBool(node.attribute(name).value());
}

}  // namespace brantor
