#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "core/runtime/date_time.h"

namespace brantor {

// Small operations on elements shared by the readers and writers of the system's XML files.

// The first text or CDATA child of node, trimmed; empty when there is none.
std::string GetNodeText(pugi::xml_node node);
// The same text in place: it lives as long as the document.
std::string_view NodeTextView(pugi::xml_node node);
// Every text and CDATA child of node joined in order, trimmed: the whole of a text that was
// written in several sections or parted by child elements.
std::string GetJoinedNodeText(pugi::xml_node node);
// Replaces the text of a node whose only child is text; otherwise appends a text child.
void SetNodeText(pugi::xml_node node, std::string_view text);
// Appends element name holding one CDATA section with text, and returns it; with empty text
// nothing is added and the result is empty.
pugi::xml_node AddCDataElement(pugi::xml_node parent, std::string_view name, std::string_view text);
// The CDATA of element; adjacent sections join into one text, and of sections parted by other
// nodes the last run wins.
std::string GetCDataText(pugi::xml_node element);
// The same of the first child element called name.
std::string GetCDataChildText(pugi::xml_node node, std::string_view name);
// Sets attribute name to the date as "dd/mm/yyyy"; the empty date writes nothing.
void SetDateAttribute(pugi::xml_node node, std::string_view name, TDateTime date);
// The date of attribute name in "dd/mm/yyyy"; 0 when it is missing or unreadable.
TDateTime GetDateAttribute(pugi::xml_node node, std::string_view name);

// Whether a walk over an element's children, at child called name, is past the last child. A
// child with a name is an element that is there, told without the library's test of a node,
// which is a call: a walk reads each child's name anyway.
inline bool IsPastLastChild(pugi::xml_node child, const char* name) {
  return *name == 0 && !child;
}

// Whether text may be written as an element name: [A-Za-z_][A-Za-z0-9._-]*.
bool IsValidElementName(std::string_view text);

}  // namespace brantor
