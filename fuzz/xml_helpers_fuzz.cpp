// XML documents read from files, and the small element helpers the system's XML files use.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_helpers.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Calls the reading helpers on one node and each of its attributes, then recurses into its
// children. The results are dropped because only a crash or an escaping exception matters here.
void Visit(pugi::xml_node node, int depth) {
  // Bounds the recursion on deeply nested input: the document node is depth 0, so nodes down to
  // depth 64 are read and those at 65 are skipped.
  if (depth > 64) return;
  (void)GetNodeText(node);
  (void)GetCDataChildText(node, node.first_child().name());
  for (pugi::xml_attribute attribute : node.attributes()) {
    (void)GetDateAttribute(node, attribute.name());
  }
  (void)IsValidElementName(node.name());
  for (pugi::xml_node child : node.children()) Visit(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string text = input.ConsumeRandomLengthString(64);
  const std::string name = input.ConsumeRandomLengthString(16);
  const std::string document = input.ConsumeRemainingBytesAsString();

  pugi::xml_document doc;
  try {
    // Malformed input may raise EVError, which is an accepted outcome; other exception types pass
    // the handler and end the run.
    ParseXMLDocument(doc, document, "the input");
    Visit(doc, 0);
  } catch (const EVError&) {
  }

  // What the helpers write reads back, in memory and through the saved text.
  if (!IsValidElementName(name) || text.find('\0') != std::string::npos) return 0;
  // doc may still hold the parsed tree here. Text with a NUL has already been turned away, since
  // pugixml strings end at the first one.
  NewXMLDocument(doc);
  pugi::xml_node root = doc.append_child("Root");
  const pugi::xml_node element = AddCDataElement(root, name, text);
  Check(element.empty() == text.empty(), "a CDATA element is added for non-empty text");
  // Holds for empty text too: no element was added then, and the missing child must read as empty.
  Check(GetCDataChildText(root, name) == text, "CDATA reads back in memory");
  pugi::xml_node plain = root.append_child("Plain");
  SetNodeText(plain, text);
  // Compared with the trimmed text, so " a " has to read back as "a".
  Check(GetNodeText(plain) == TrimText(text), "node text reads back in memory");
  SetDateAttribute(root, "Date", TextToDate(text));
  pugi::xml_document reread;
  ParseXMLDocument(reread, XMLDocumentText(doc), "the saved text");
  Check(GetDateAttribute(reread.child("Root"), "Date") == TextToDate(text), "a date reads back");
  return 0;
}
