/*
 * Checks the removal of control characters that XML text cannot hold, first on single strings and
 * then across a whole parsed tree, where attribute values, text and CDATA are cleaned in place.
 */
#include "core/xml/xml_characters.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace brantor {
namespace {

TEST(XMLCharacters, LeavesOutControlCharactersButTabsAndLineBreaks) {
  // The explicit length of 3 keeps the zero byte in the input, which would otherwise end the
  // string after "a".
  const struct {
    std::string text, expected;
  } cases[] = {
      {"plain", "plain"},
      {std::string("a\0b", 3), "ab"},
      {"\x01\x08\x0B\x0C\x0E\x1F", ""},
      {"tab\there\r\nnext\n", "tab\there\r\nnext\n"},
      // Beyond the controls every byte stays, those of multi-byte characters too.
      {"\x7F \xC2\xA3 \xE2\x82\xAC", "\x7F \xC2\xA3 \xE2\x82\xAC"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutNonXMLCharacters(c.text), c.expected);
}

TEST(XMLCharacters, CleansEveryTextAndAttributeOfATree) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Root");
  // The literal is split because a hex escape takes every hex digit that follows: "\x01B" would be
  // the single character 0x1B.
  root.append_attribute("Name") =
      "A\x01"
      "B";
  pugi::xml_node child = root.append_child("Child");
  child.append_child(pugi::node_pcdata)
      .set_value(
          "C\x07"
          "D");
  child.append_child(pugi::node_cdata)
      .set_value(
          "E\x1B"
          "F");
  child.append_attribute("Kept") = "G\tH";
  RemoveNonXMLCharacters(doc);
  std::ostringstream text;
  // Raw output adds no indentation, so the result can be compared as one exact string. The kept
  // tab is written as a character reference.
  doc.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  EXPECT_EQ(text.str(), R"(<Root Name="AB"><Child Kept="G&#09;H">CD<![CDATA[EF]]></Child></Root>)");
}

}  // namespace
}  // namespace brantor
