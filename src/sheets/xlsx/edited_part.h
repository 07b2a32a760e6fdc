#pragma once

#include <string>

#include <pugixml.hpp>

namespace brantor {

// A part's XML as it is edited, written back only when it changed.
struct EditedPart {
  std::string Name;
  pugi::xml_document Document;
  bool Changed = false;
};

// The bytes of a document as a part holds it: UTF-8, whatever the part was read from, its
// declaration, when it has one, saying so.
std::string PartXml(pugi::xml_document& document);

}  // namespace brantor
