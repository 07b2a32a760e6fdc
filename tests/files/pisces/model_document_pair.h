#pragma once

// Two model documents of one model, before and after a journey through another format, held
// attribute by attribute: no table of fields, so a field the model gains later is held too.
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace brantor::pisces_test {

// An attribute whose text differs, or an element only one document holds.
struct VDocumentDifference {
  // "Portfolio/Property[Kestrel Parade]/Unit[Unit 1]/NextLease@RentFreePeriod", or the element's
  // path alone where only one document holds it.
  std::string Path;
  // Empty for an element only one document holds.
  std::string Attribute;
  // The texts as each document holds it, a reference as the path of the element it names.
  std::string Texts[2];
  // The element in each document, empty in the one that lacks it, and each one's parent.
  pugi::xml_node Nodes[2];
  pugi::xml_node Parents[2];
};

class VDocumentPair {
 public:
  // Neither is owned; both must outlive the pair. Elements pair by their name and, among several
  // of one name, by their Name attribute or else by their place; identities are not compared.
  VDocumentPair(pugi::xml_document& before, pugi::xml_document& after);

  const std::vector<VDocumentDifference>& Differences() const { return differences_; }

  // Runs act with the difference's side in document to (0 before, 1 after) made as the other
  // side holds it, all else left, and puts that side back as it was afterwards.
  void WithOtherSide(const VDocumentDifference& difference, int to,
                     const std::function<void()>& act);

 private:
  struct VIdentities {
    std::map<std::string, std::string> PathOfID;
    std::map<std::string, std::string> IDOfPath;
  };

  void Compare(pugi::xml_node before, pugi::xml_node after, const std::string& path);
  void CompareAttributes(pugi::xml_node before, pugi::xml_node after, const std::string& path);
  std::string Translated(int side, const char* text) const;

  VIdentities identities_[2];
  std::vector<VDocumentDifference> differences_;
};

}  // namespace brantor::pisces_test
