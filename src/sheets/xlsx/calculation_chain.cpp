/*
 * Removes the calculation chain from a workbook's package lists and answers which parts the caller
 * is to delete. Candidates come from both the relationships and the content types, then those
 * still needed elsewhere are struck out, and only the remaining ones lose their content type.
 */
#include "sheets/xlsx/calculation_chain.h"

#include <functional>
#include <string_view>

#include "core/runtime/text_compare.h"
#include "sheets/xlsx/package_parts.h"

namespace brantor {

namespace {

constexpr const char* kCalcChainContent =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml";
constexpr const char* kContentTypesPart = "[Content_Types].xml";

// Removes the children of parent for which goes answers true; true when any went.
bool RemoveChildren(pugi::xml_node parent, const std::function<bool(pugi::xml_node)>& goes) {
  bool removed = false;
  for (pugi::xml_node child = parent.first_child(); child;) {
    // Taken first, since removing the child ends its link to the next one.
    const pugi::xml_node next = child.next_sibling();
    // The removal stands left of the "||" so that it still runs once removed is true.
    if (goes(child)) removed = parent.remove_child(child) || removed;
    child = next;
  }
  return removed;
}

std::string PartNamed(std::string_view partName) {
  if (partName.starts_with('/')) partName.remove_prefix(1);
  return std::string(partName);
}

}  // namespace

std::set<std::string> DropCalculationChain(EditedPart& workbookRelationships,
                                           EditedPart& contentTypes, const std::string& folder,
                                           const std::set<std::string>& kept) {
  std::set<std::string> chains;
  const pugi::xml_node relationships = workbookRelationships.Document.child("Relationships");
  workbookRelationships.Changed |= RemoveChildren(relationships, [&](pugi::xml_node relationship) {
    if (!std::string_view(relationship.attribute("Type").value()).ends_with("/calcChain")) {
      return false;
    }
    // With folder "xl/", the target "calcChain.xml" becomes "xl/calcChain.xml", the same form
    // PartNamed gives for "/xl/calcChain.xml", so the two sources can be compared.
    chains.insert(PartOf(folder, relationship.attribute("Target").value()));
    return true;
  });
  const pugi::xml_node types = contentTypes.Document.child("Types");
  for (pugi::xml_node type : types.children("Override")) {
    if (SameText(type.attribute("ContentType").value(), kCalcChainContent)) {
      chains.insert(PartNamed(type.attribute("PartName").value()));
    }
  }
  std::set<std::string> named = kept;
  named.insert(kContentTypesPart);
  // Must follow the removal above: the chain's own relationship would otherwise name its part and
  // keep it.
  for (pugi::xml_node relationship : relationships.children("Relationship")) {
    named.insert(PartOf(folder, relationship.attribute("Target").value()));
  }
  std::erase_if(chains, [&](const std::string& part) {
    return named.contains(part) || part.ends_with(".rels");
  });
  contentTypes.Changed |= RemoveChildren(types, [&](pugi::xml_node type) {
    return std::string_view(type.name()) == "Override" &&
           chains.contains(PartNamed(type.attribute("PartName").value()));
  });
  return chains;
}

}  // namespace brantor
