/*
 * Tests a list of nodes collected by element name, sorted by a date attribute and searched for the
 * entry in force on a date. The fixture parses a small document and fills the list from its root,
 * and the tests read the order back by joining the id attributes.
 */
#include "core/xml/xml_node_list.h"

#include <gtest/gtest.h>

#include "core/runtime/date_time.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_document.h"

namespace brantor {
namespace {

// Payment schedules dated 2005, 2007 and 2006, in that document order.
class XMLNodeListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ParseXMLDocument(doc_,
                     "<Unit><Schedule id='2005' Start='01/01/2005'/><Other/>"
                     "<SCHEDULE id='2007' Start='01/01/2007'/>"
                     "<schedule id='2006' Start='01/01/2006'/></Unit>",
                     "test");
    list_.AddNamed("Schedule", doc_.document_element());
  }
  std::string Ids() const {
    std::string ids;
    for (int i = 0; i < list_.GetCount(); ++i) ids += list_.GetNode(i).attribute("id").value();
    return ids;
  }

  // The nodes in list_ are handles into this document, so it is declared first and destroyed last.
  pugi::xml_document doc_;
  VXMLNodeList list_;
};

TEST_F(XMLNodeListTest, AddNamedIgnoresCaseAndKeepsDocumentOrder) {
  EXPECT_EQ(Ids(), "200520072006");
}

TEST_F(XMLNodeListTest, SortByDatePutsTheLatestFirst) {
  list_.SortByDate("Start");
  EXPECT_EQ(Ids(), "200720062005");
}

// b and d share a date and keep their order at the front. a and c have no date and e has one that
// cannot be read; these three follow in document order, giving "bdace".
TEST_F(XMLNodeListTest, SortKeepsTheOrderOfEqualAndMissingDates) {
  VXMLNodeList list;
  pugi::xml_document doc;
  ParseXMLDocument(doc,
                   "<u><s id='a'/><s id='b' Start='01/01/2006'/><s id='c'/>"
                   "<s id='d' Start='01/01/2006'/><s id='e' Start='bad'/></u>",
                   "test");
  list.AddNamed("s", doc.document_element());
  list.SortByDate("Start");
  std::string ids;
  for (int i = 0; i < list.GetCount(); ++i) ids += list.GetNode(i).attribute("id").value();
  EXPECT_EQ(ids, "bdace");
}

TEST_F(XMLNodeListTest, FindByDateGivesTheNodeInForce) {
  struct Case {
    TDateTime date;
    const char* id;
  };
  const Case cases[] = {
      {EncodeDate(2006, 6, 15), "2006"},  // the latest started on or before the date
      {EncodeDate(2006, 1, 1), "2006"},   // a schedule is in force on its own start date
      {EncodeDate(2005, 12, 31), "2005"}, {EncodeDate(2010, 1, 1), "2007"},
      {EncodeDate(2004, 1, 1), "2005"},  // none started yet: the first to start
  };
  // The search may not rely on the order of the list. Unsorted it is 2005, 2007, 2006, where
  // stopping at the first schedule already started would answer 2005 for June 2006. The unsorted
  // pass has to come first because sorting changes list_ for good.
  for (bool sorted : {false, true}) {
    if (sorted) list_.SortByDate("Start");
    for (const Case& c : cases) {
      EXPECT_STREQ(list_.FindByDate("Start", c.date).attribute("id").value(), c.id)
          << DateToDMYText(c.date) << (sorted ? " sorted" : " unsorted");
    }
  }
}

TEST(XMLNodeList, FindByDateOnAnEmptyListIsEmpty) {
  const VXMLNodeList list;
  // With no node to fall back on, the result is an empty node that converts to false.
  EXPECT_FALSE(list.FindByDate("Start", EncodeDate(2006, 1, 1)));
}

}  // namespace
}  // namespace brantor
