#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace brantor {

// The text without the control characters XML 1.0 cannot hold, not even as character
// references; tab, line feed and carriage return stay.
std::string WithoutNonXMLCharacters(std::string_view text);
// The same for every text and attribute value under node, node itself included.
void RemoveNonXMLCharacters(pugi::xml_node node);

}  // namespace brantor
