/*
 * Tallies element names in a short list searched from the front, then writes the tallies as
 * attributes.
 */
#include "files/pisces/pisces_checksum.h"

#include <algorithm>

#include "core/runtime/text_compare.h"
#include "files/pisces/pisces_writer_names.h"

namespace brantor {

void VPISCESChecksum::Add(std::string_view name) {
  auto found = std::ranges::find_if(
      elements_, [name](const VElement& element) { return SameText(element.Name, name); });
  // insert returns the new entry's place, which is needed because growing the vector invalidates
  // old iterators. It starts at 0 and becomes 1 below.
  if (found == elements_.end()) found = elements_.insert(found, {std::string(name), 0});
  ++found->Count;
}

void VPISCESChecksum::WriteTo(pugi::xml_node node) const {
  pugi::xml_node checksum = node.append_child(pisces_names::CheckSum);
  for (const VElement& element : elements_) {
    checksum.append_attribute(element.Name.c_str()) = std::to_string(element.Count).c_str();
  }
}

}  // namespace brantor
