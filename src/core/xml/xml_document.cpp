/*
 * Creates, parses, loads and saves pugixml documents. Loading reads the whole file into memory and
 * hands its bytes to ParseXMLDocument; saving renders the whole text before the atomic writer gets
 * it. Load and parse failures are raised as errors, so callers have no status to check.
 */
#include "core/xml/xml_document.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/runtime/regular_file.h"

namespace brantor {

namespace {

// Line and column (both from 1) of a byte offset, for messages a person can follow.
std::string Position(std::string_view text, std::ptrdiff_t offset) {
  // Clamped to the text: a negative offset counts as 0, one past the end as the end.
  const std::size_t end =
      std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

}  // namespace

void NewXMLDocument(pugi::xml_document& doc) {
  doc.reset();
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
}

void ParseXMLDocument(pugi::xml_document& doc, std::string_view text,
                      const std::string& sourceName) {
  // parse_default alone drops the declaration; kept as a node, it is written back with its own
  // attributes on a later save.
  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
  if (!result) {
    RaiseError("Error reading " + sourceName + ": " + result.description() + " at " +
               Position(text, result.offset));
  }
}

void LoadXMLDocument(pugi::xml_document& doc, const std::string& fileName) {
  const VFileBytes file = ReadRegularFile(fileName);
  if (!file.Exists) RaiseError("Error reading " + fileName + ": " + std::strerror(ENOENT));
  if (!file.Error.empty()) RaiseError("Error reading " + fileName + ": " + file.Error);
  ParseXMLDocument(doc, file.Bytes, fileName);
}

std::string XMLDocumentText(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

void SaveXMLDocument(const pugi::xml_document& doc, const std::string& fileName) {
  SaveFileAtomically(fileName, XMLDocumentText(doc));
}

}  // namespace brantor
