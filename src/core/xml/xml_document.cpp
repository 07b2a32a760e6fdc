#include "core/xml/xml_document.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ios>
#include <iterator>
#include <sstream>

#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"

namespace brantor {

namespace {

// Line and column (both from 1) of a byte offset, for messages a person can follow.
std::string Position(std::string_view text, std::ptrdiff_t offset) {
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
  const pugi::xml_parse_result result =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
  if (!result) {
    RaiseError("Error reading " + sourceName + ": " + result.description() + " at " +
               Position(text, result.offset));
  }
}

void LoadXMLDocument(pugi::xml_document& doc, const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) RaiseError("Error reading " + fileName + ": " + std::strerror(errno));
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure& e) {
    // A folder opens like a file and only fails when read, out of the stream's buffer.
    RaiseError("Error reading " + fileName + ": " + e.code().message());
  }
  ParseXMLDocument(doc, text, fileName);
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
