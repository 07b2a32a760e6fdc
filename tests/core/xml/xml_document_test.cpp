/*
 * Covers creating, parsing, saving and loading XML documents. The file tests work in a temporary
 * folder owned by the fixture and go through the same save and load calls, while the failure tests
 * check that the raised error tells the user which source was at fault and why.
 */
#include "core/xml/xml_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/runtime/error.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

class XMLDocumentFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return folder_.PathOf(name); }

  testing::TempFolder folder_;
};

TEST(XMLDocument, NewDocumentsDeclareVersionAndEncodingAndIndent) {
  pugi::xml_document doc;
  NewXMLDocument(doc);
  doc.append_child("a").append_child("b");
  EXPECT_EQ(XMLDocumentText(doc),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b />\n</a>\n");
}

TEST(XMLDocument, ParseErrorsNameTheSourceAndThePlace) {
  pugi::xml_document doc;
  // The message is needed as well as the exception, hence the explicit catch. The closing tag of a
  // meets the still open b on the second line, which is the place the error has to give.
  try {
    ParseXMLDocument(doc, "<a>\n  <b></a>", "Rates.xml");
    FAIL() << "no error";
  } catch (const EVError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Rates.xml"), std::string::npos) << message;
    EXPECT_NE(message.find("Start-end tags mismatch"), std::string::npos) << message;
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
  }
}

TEST_F(XMLDocumentFileTest, SavesAndLoadsAFile) {
  pugi::xml_document doc;
  NewXMLDocument(doc);
  // The two escaped bytes are one UTF-8 character, so this also shows that text beyond ASCII
  // survives the file.
  doc.append_child("Root").append_attribute("Name") = "caf\xC3\xA9";
  SaveXMLDocument(doc, PathOf("a.xml"));
  pugi::xml_document loaded;
  LoadXMLDocument(loaded, PathOf("a.xml"));
  EXPECT_STREQ(loaded.document_element().attribute("Name").value(), "caf\xC3\xA9");
}

TEST_F(XMLDocumentFileTest, AMissingFileRaisesWithItsName) {
  pugi::xml_document doc;
  EXPECT_THROW(
      {
        try {
          LoadXMLDocument(doc, PathOf("none.xml"));
        } catch (const EVError& e) {
          EXPECT_NE(std::string(e.what()).find("none.xml"), std::string::npos);
          // Rethrown so that the surrounding EXPECT_THROW still sees the exception after the
          // message has been checked.
          throw;
        }
      },
      EVError);
}

// A pipe used to hold loading up for good, waiting for a writer.
TEST_F(XMLDocumentFileTest, AFolderOrAPipeInPlaceOfTheFileRaisesWithItsNameAndWhy) {
  std::filesystem::create_directory(PathOf("a.xml"));
  ASSERT_EQ(::mkfifo(PathOf("b.xml").c_str(), 0600), 0);
  for (const char* name : {"a.xml", "b.xml"}) {
    pugi::xml_document doc;
    try {
      LoadXMLDocument(doc, PathOf(name));
      // Records the failure without leaving the test, so the pipe is still tried when the folder
      // case fails.
      ADD_FAILURE() << "no error for " << name;
    } catch (const EVError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(PathOf(name)), std::string::npos) << message;
      EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
    }
  }
}

TEST_F(XMLDocumentFileTest, AnEmptyFileIsAnError) {
  // Opening and closing the stream creates a file of zero length, so the error comes from the
  // empty content and not from a missing file.
  std::ofstream(PathOf("empty.xml")).close();
  pugi::xml_document doc;
  EXPECT_THROW(LoadXMLDocument(doc, PathOf("empty.xml")), EVError);
}

}  // namespace
}  // namespace brantor
