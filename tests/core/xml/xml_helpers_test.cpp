/*
 * Tests small helpers for node text, CDATA elements, date attributes and element names. Most cases
 * parse a short literal, call a helper on the root element and inspect the tree; the CDATA round
 * trips also write the document out and parse it again, since splitting sections only happens in
 * the written text.
 */
#include "core/xml/xml_helpers.h"

#include <gtest/gtest.h>

#include "core/runtime/date_time.h"
#include "core/xml/xml_document.h"

namespace brantor {
namespace {

// The returned node is a handle into doc, so the caller has to keep doc alive while using it.
pugi::xml_node Parse(pugi::xml_document& doc, std::string_view text) {
  ParseXMLDocument(doc, text, "test");
  return doc.document_element();
}

// Only direct children count: the text inside b is skipped, and the CDATA after it is found
// instead. Text after the first piece is ignored, so "first" does not become "firstsecond".
TEST(XMLNodeText, ReadsTheFirstTextOrCDataChildTrimmed) {
  struct Case {
    const char* xml;
    const char* text;
  };
  const Case cases[] = {
      {"<a>  abc  </a>", "abc"},
      {"<a></a>", ""},
      {"<a/>", ""},
      {"<a><b>inner</b><![CDATA[  data ]]></a>", "data"},
      {"<a><b>inner</b></a>", ""},
      {"<a>first<b/>second</a>", "first"},
  };
  for (const Case& c : cases) {
    pugi::xml_document doc;
    EXPECT_EQ(GetNodeText(Parse(doc, c.xml)), c.text) << c.xml;
  }
}

TEST(XMLNodeText, SettingTwiceReplacesTheTextNode) {
  pugi::xml_document doc;
  pugi::xml_node a = Parse(doc, "<a/>");
  SetNodeText(a, "one");
  SetNodeText(a, "two");
  // One child proves that the second call reused or replaced the text instead of adding another
  // node.
  EXPECT_EQ(std::distance(a.children().begin(), a.children().end()), 1);
  EXPECT_EQ(GetNodeText(a), "two");
}

TEST(XMLNodeText, SettingOnAnElementWithChildrenAppendsText) {
  pugi::xml_document doc;
  pugi::xml_node a = Parse(doc, "<a><b/></a>");
  SetNodeText(a, "x");
  EXPECT_STREQ(a.first_child().name(), "b");
  EXPECT_STREQ(a.last_child().value(), "x");
}

TEST(XMLCData, EmptyTextAddsNoElement) {
  pugi::xml_document doc;
  pugi::xml_node root = Parse(doc, "<r/>");
  // The returned node is empty and converts to false, so callers can tell that nothing was added.
  EXPECT_FALSE(AddCDataElement(root, "Notes", ""));
  EXPECT_FALSE(root.first_child());
}

TEST(XMLCData, RoundTripsThroughText) {
  pugi::xml_document doc;
  NewXMLDocument(doc);
  pugi::xml_node root = doc.append_child("r");
  pugi::xml_node notes = AddCDataElement(root, "Notes", "a < b & \"c\"");
  EXPECT_STREQ(notes.name(), "Notes");
  pugi::xml_document copy;
  ParseXMLDocument(copy, XMLDocumentText(doc), "copy");
  EXPECT_EQ(GetCDataChildText(copy.document_element(), "Notes"), "a < b & \"c\"");
}

// The writer splits "]]>" across two sections, so text holding it must still come back whole.
TEST(XMLCData, TextHoldingTheSectionEndRoundTrips) {
  // Text with two section ends, "a]]>b]]>c", is written as three sections, and reading has to join
  // them again. The empty text adds no element at all, and reading a missing element gives the
  // same empty string.
  for (const char* text : {"before ]]> after", "]]>", "a]]>b]]>c", "]]]]>>", ""}) {
    pugi::xml_document doc;
    NewXMLDocument(doc);
    AddCDataElement(doc.append_child("r"), "Notes", text);
    pugi::xml_document copy;
    ParseXMLDocument(copy, XMLDocumentText(doc), "copy");
    EXPECT_EQ(GetCDataChildText(copy.document_element(), "Notes"), text) << XMLDocumentText(doc);
  }
}

// Only the first element of a given name is read, so the x of the second N is left out. In M the
// text between the sections ends the first run, which drops "old" and joins "new" and "er".
TEST(XMLCData, ChildTextJoinsTheLastRunOfSectionsAndIgnoresText) {
  pugi::xml_document doc;
  pugi::xml_node r = Parse(doc,
                           "<r><N>text<![CDATA[one]]><![CDATA[two]]></N><N><![CDATA[x]]></N>"
                           "<M><![CDATA[old]]>text<![CDATA[new]]><![CDATA[er]]></M></r>");
  EXPECT_EQ(GetCDataChildText(r, "N"), "onetwo");
  EXPECT_EQ(GetCDataChildText(r, "M"), "newer");
  EXPECT_EQ(GetCDataChildText(r, "Missing"), "");
  EXPECT_EQ(GetCDataChildText(r, "n"), "");  // element names match exactly
}

TEST(XMLDateAttribute, ZeroWritesNothingAndDatesReadBack) {
  pugi::xml_document doc;
  pugi::xml_node r = Parse(doc, "<r/>");
  // Zero stands for no date both ways: it writes no attribute, and a missing attribute reads back
  // as zero.
  SetDateAttribute(r, "Start", 0);
  EXPECT_FALSE(r.attribute("Start"));
  SetDateAttribute(r, "Start", EncodeDate(2006, 6, 15));
  // The second call overwrites the attribute. The text is day first, so 2 January appears as
  // 02/01.
  SetDateAttribute(r, "Start", EncodeDate(2007, 1, 2));
  EXPECT_STREQ(r.attribute("Start").value(), "02/01/2007");
  EXPECT_EQ(GetDateAttribute(r, "Start"), EncodeDate(2007, 1, 2));
  EXPECT_EQ(GetDateAttribute(r, "Missing"), 0);
}

// Stricter than XML itself, which permits a colon in names; here it is refused along with spaces,
// markup, leading digits and leading punctuation other than an underscore.
TEST(XMLElementName, AcceptsOnlyWellFormedNames) {
  for (const char* good : {"GBP", "_x", "a1.b-c_d"}) EXPECT_TRUE(IsValidElementName(good)) << good;
  for (const char* bad : {"", "1GBP", "-a", "G BP", "a<b", "£", "a:b", ".a"}) {
    EXPECT_FALSE(IsValidElementName(bad)) << bad;
  }
}

}  // namespace
}  // namespace brantor
