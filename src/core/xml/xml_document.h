#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace brantor {

// Empties doc and gives it the declaration every document of the system carries:
// version "1.0", encoding "UTF-8".
void NewXMLDocument(pugi::xml_document& doc);

// Parse failures raise EVError naming sourceName (a file name or a description of the stream)
// with the parser's description and the line and column where it stopped.
void ParseXMLDocument(pugi::xml_document& doc, std::string_view text,
                      const std::string& sourceName);
// As ParseXMLDocument; a file that cannot be read raises EVError naming it and the reason.
void LoadXMLDocument(pugi::xml_document& doc, const std::string& fileName);

// The document as UTF-8 text, indented by two blanks per level.
std::string XMLDocumentText(const pugi::xml_document& doc);
// Writes XMLDocumentText atomically; raises EVError naming the file when that fails.
void SaveXMLDocument(const pugi::xml_document& doc, const std::string& fileName);

}  // namespace brantor
