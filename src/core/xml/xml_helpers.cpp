/*
 * Reads and writes the text, CDATA sections and date attributes of elements. Text can be read as
 * the first text child, as all of them joined, or as the last run of CDATA sections. Names and
 * texts that arrive as string_view are copied into a std::string first, because pugixml takes
 * null-terminated strings.
 */
#include "core/xml/xml_helpers.h"

#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

bool IsTextNode(pugi::xml_node node) {
  const pugi::xml_node_type type = node.type();
  return type == pugi::node_pcdata || type == pugi::node_cdata;
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string GetNodeText(pugi::xml_node node) {
  return std::string(NodeTextView(node));
}

std::string_view NodeTextView(pugi::xml_node node) {
  // Walked by sibling, which asks the library less for each child than an iterator does.
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    // The first text child decides, even when it trims to nothing; later ones are not looked at.
    if (IsTextNode(child)) return TrimText(child.value());
  }
  return {};
}

std::string GetJoinedNodeText(pugi::xml_node node) {
  std::string text;
  for (pugi::xml_node child : node.children()) {
    if (IsTextNode(child)) text += child.value();
  }
  // Trimmed once after joining, so blanks where two pieces meet are kept.
  return std::string(TrimText(text));
}

void SetNodeText(pugi::xml_node node, std::string_view text) {
  pugi::xml_node first = node.first_child();
  // Only a lone plain text child is overwritten. An empty node, a lone CDATA child or several
  // children lead to a new text child at the end.
  pugi::xml_node target = first && first == node.last_child() && first.type() == pugi::node_pcdata
                              ? first
                              : node.append_child(pugi::node_pcdata);
  target.set_value(std::string(text).c_str());
}

pugi::xml_node AddCDataElement(pugi::xml_node parent, std::string_view name,
                               std::string_view text) {
  if (text.empty()) return {};
  pugi::xml_node element = parent.append_child(std::string(name).c_str());
  element.append_child(pugi::node_cdata).set_value(std::string(text).c_str());
  return element;
}

std::string GetCDataChildText(pugi::xml_node node, std::string_view name) {
  // A missing child is a null node, which has no children and so gives an empty text.
  return GetCDataText(node.child(std::string(name).c_str()));
}

std::string GetCDataText(pugi::xml_node element) {
  // Text holding "]]>" is written as adjacent sections, so a run of them is one text.
  std::string text;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_cdata) continue;
    // A section that does not directly follow another starts a new run. With sections A and B,
    // then an element, then section C, the text grows to "AB", is cleared at C and ends as "C".
    if (child.previous_sibling().type() != pugi::node_cdata) text.clear();
    text += child.value();
  }
  return text;
}

void SetDateAttribute(pugi::xml_node node, std::string_view name, TDateTime date) {
  // An attribute that is already there keeps its value in this case.
  if (date == 0) return;
  const std::string key(name);
  pugi::xml_attribute attribute = node.attribute(key.c_str());
  // Reusing an existing attribute avoids writing the same name twice, which XML forbids.
  if (!attribute) attribute = node.append_attribute(key.c_str());
  attribute.set_value(DateToDMYText(date).c_str());
}

TDateTime GetDateAttribute(pugi::xml_node node, std::string_view name) {
  return TextToDate(node.attribute(std::string(name).c_str()).value());
}

bool IsValidElementName(std::string_view text) {
  // Only ASCII letters count. "_a1" passes; "1a" fails here, and "a b" fails in the loop.
  if (text.empty() || !(IsLetter(text.front()) || text.front() == '_')) return false;
  for (char c : text) {
    if (!(IsLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-')) return false;
  }
  return true;
}

}  // namespace brantor
