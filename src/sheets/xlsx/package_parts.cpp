#include "sheets/xlsx/package_parts.h"

#include <optional>

#include "core/runtime/error.h"
#include "sheets/xlsx/zip_package.h"

namespace brantor {

pugi::xml_document ParsePart(const ZipPackage& package, const std::string& part, bool required) {
  pugi::xml_document document;
  const std::optional<std::string> bytes = package.Read(part);
  if (!bytes) {
    if (required) RaiseError("The workbook cannot be read: it has no \"" + part + "\"");
    return document;
  }
  const pugi::xml_parse_result parsed = document.load_buffer(
      bytes->data(), bytes->size(),
      pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single);
  if (!parsed) {
    RaiseError("The workbook cannot be read: \"" + part + "\": " + parsed.description());
  }
  return document;
}

std::string FolderOf(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

std::string PartOf(const std::string& folder, std::string_view target) {
  if (target.starts_with('/')) return std::string(target.substr(1));
  return folder + std::string(target);
}

std::string RelationshipsPartOf(const std::string& part) {
  const std::string folder = FolderOf(part);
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
    const std::string typeEnd(type.substr(type.rfind('/') + 1));
    relationships.byId[id] = target;
    relationships.typeById[id] = typeEnd;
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
