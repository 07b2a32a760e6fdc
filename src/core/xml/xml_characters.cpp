/*
 * Strips control characters from a text, or in place from a whole pugixml tree. The tree walk
 * tests each value first and builds a stripped copy only where one is needed.
 */
#include "core/xml/xml_characters.h"

#include <algorithm>
#include <cstring>

namespace brantor {

namespace {

bool IsNonXMLCharacter(char c) {
  // Compared as unsigned char: where plain char is signed, the bytes of UTF-8 sequences (0x80 and
  // up) would be negative and count as below 0x20.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

bool HasNonXMLCharacter(const char* text) {
  return std::any_of(text, text + std::strlen(text), IsNonXMLCharacter);
}

}  // namespace

std::string WithoutNonXMLCharacters(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::ranges::copy_if(text, std::back_inserter(result),
                       [](char c) { return !IsNonXMLCharacter(c); });
  return result;
}

void RemoveNonXMLCharacters(pugi::xml_node node) {
  // Most texts are clean and are left untouched.
  if (HasNonXMLCharacter(node.value()))
    node.set_value(WithoutNonXMLCharacters(node.value()).c_str());
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (HasNonXMLCharacter(attribute.value())) {
      attribute.set_value(WithoutNonXMLCharacters(attribute.value()).c_str());
    }
  }
  for (pugi::xml_node child : node.children()) RemoveNonXMLCharacters(child);
}

}  // namespace brantor
