/*
 * Reads the parts of a workbook package as bytes or XML and resolves the names by which parts
 * refer to each other. ReadRelationships ties these together: it derives the name of a part's
 * relationships part, parses it if present, and indexes the targets as full part names, which
 * FindPart then looks up by type.
 */
#include "sheets/xlsx/package_parts.h"

#include <algorithm>
#include <optional>

#include "core/runtime/error.h"
#include "sheets/xlsx/zip_package.h"

namespace brantor {

namespace {

// Each "<" or "=" of a part becomes at most one node or attribute of its document, some tens of
// bytes each: a part of more is refused before its document is built. A sheet of some millions
// of cells passes.
constexpr std::size_t kMaxPartMarkup = std::size_t{16} << 20;

std::size_t MarkupOf(std::string_view bytes) {
  // Counts too high rather than too low, as closing tags and "=" within text count too; it costs
  // one pass over the bytes and no memory.
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '<') +
                                  std::count(bytes.begin(), bytes.end(), '='));
}

}  // namespace

pugi::xml_document ParsePart(const ZipPackage& package, const std::string& part, bool required) {
  // Lookups in the empty document give null nodes, so a caller's loop over its children simply
  // does nothing.
  if (!required && !package.Contains(part)) return {};
  return ParsePartXml(RequiredPart(package, part), part);
}

std::string RequiredPart(const ZipPackage& package, const std::string& part) {
  std::optional<std::string> bytes = package.Read(part);
  if (!bytes) RaiseError("The workbook cannot be read: it has no \"" + part + "\"");
  return std::move(*bytes);
}

pugi::xml_document ParsePartXml(std::string_view bytes, const std::string& part) {
  if (MarkupOf(bytes) > kMaxPartMarkup) {
    RaiseError("The workbook cannot be read: \"" + part +
               "\" holds more than the program reads (over " +
               std::to_string(kMaxPartMarkup >> 20) + " million elements and attributes)");
  }
  pugi::xml_document document;
  // The declaration is kept so that PartXml can correct its encoding. Blank text is kept where it
  // is an element's only content, as in "<t> </t>", while indentation between elements is dropped.
  // The document holds its own copy of the bytes, so they may go afterwards.
  const pugi::xml_parse_result parsed = document.load_buffer(
      bytes.data(), bytes.size(),
      pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single);
  if (!parsed) {
    RaiseError("The workbook cannot be read: \"" + part + "\": " + parsed.description());
  }
  return document;
}

std::string FolderOf(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  // "xl/workbook.xml" gives "xl/"; a part at the root gives "", so that folder and name can be
  // joined directly.
  return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

std::string PartOf(const std::string& folder, std::string_view target) {
  if (target.starts_with('/')) return std::string(target.substr(1));
  return folder + std::string(target);
}

std::string RelationshipsPartOf(const std::string& part) {
  const std::string folder = FolderOf(part);
  // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and "" gives "_rels/.rels".
  return folder + "_rels/" + part.substr(folder.size()) + ".rels";
}

Relationships ReadRelationships(const ZipPackage& package, const std::string& part) {
  const std::string folder = FolderOf(part);
  const pugi::xml_document document = ParsePart(package, RelationshipsPartOf(part), false);
  Relationships relationships;
  for (const pugi::xml_node relationship : document.child("Relationships").children()) {
    const std::string id = relationship.attribute("Id").value();
    const std::string target = PartOf(folder, relationship.attribute("Target").value());
    const std::string_view type = relationship.attribute("Type").value();
    // Without a "/", rfind answers npos, and adding 1 wraps to 0, so the whole type is kept.
    const std::string typeEnd(type.substr(type.rfind('/') + 1));
    relationships.byId[id] = target;
    relationships.typeById[id] = typeEnd;
    // emplace leaves an existing entry alone, which keeps the first target of a type; by id, a
    // repeated one replaces the earlier.
    relationships.byType.emplace(typeEnd, target);
  }
  return relationships;
}

std::string FindPart(const Relationships& relationships, const std::string& type,
                     const std::string& fallback) {
  const auto found = relationships.byType.find(type);
  return found == relationships.byType.end() ? fallback : found->second;
}

}  // namespace brantor
