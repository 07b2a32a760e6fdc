#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// How many elements of each name a PISCES document holds, so a reader can tell a cut-short file.
// Names match ignoring ASCII case and keep the order in which each was first counted.
class VPISCESChecksum {
 public:
  struct VElement {
    std::string Name;
    int Count = 0;
  };

  void Add(std::string_view name);
  int GetCount() const { return static_cast<int>(elements_.size()); }
  const VElement& GetItem(int index) const { return elements_.at(static_cast<size_t>(index)); }
  // Appends "CheckSum" with one attribute per counted name.
  void WriteTo(pugi::xml_node node) const;

 private:
  std::vector<VElement> elements_;
};

}  // namespace brantor
