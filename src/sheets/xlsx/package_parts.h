#pragma once

#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace brantor {

class ZipPackage;

// The XML of a part. A missing part is an empty document, or raises EVError when required; so
// does a part that is no XML.
pugi::xml_document ParsePart(const ZipPackage& package, const std::string& part, bool required);
// The bytes of a part; raises EVError when there is none.
std::string RequiredPart(const ZipPackage& package, const std::string& part);
// The XML of a part's bytes; raises EVError for bytes that are no XML, or too much of it to hold.
pugi::xml_document ParsePartXml(std::string_view bytes, const std::string& part);

// The folder of a part, with its "/".
std::string FolderOf(const std::string& part);
// A relationship's target as a part name: absolute from the package root, else from folder.
std::string PartOf(const std::string& folder, std::string_view target);
// The part that holds the relationships of part ("" for the package's own).
std::string RelationshipsPartOf(const std::string& part);

// The relationships of a part: their targets as part names by id, and by the end of their type
// (the first of each); the end of each one's type by id.
struct Relationships {
  std::map<std::string, std::string> byId;
  std::map<std::string, std::string> byType;
  std::map<std::string, std::string> typeById;
};

Relationships ReadRelationships(const ZipPackage& package, const std::string& part);
// The target of the first relationship of that type, else fallback.
std::string FindPart(const Relationships& relationships, const std::string& type,
                     const std::string& fallback);

}  // namespace brantor
