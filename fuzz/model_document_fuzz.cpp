// Model documents of any version, whole and merged into a portfolio.
#include <cstdint>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_conversions.h"
#include "files/model/model_document.h"
#include "files/model/model_reader.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"
#include "files/model/model_writer.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Writes in the current version, whichever version the data was read from.
std::string Written(VData& data) {
  pugi::xml_document doc;
  VSilentProgress progress;
  VModelWriter(NewModelDocument(doc), progress, std::to_string(model_versions::kCurrent))
      .Write(data);
  std::ostringstream out;
  doc.save(out);
  return out.str();
}

// The model lives only for this call, and just its text is returned.
std::string ReadAndWrite(pugi::xml_node root, int version) {
  VData data;
  VSilentProgress progress;
  VModelReader(root, version, progress).Read(data);
  return Written(data);
}

}  // namespace

// Reads a document of a known version, writes it, reads that text and writes it again; the two
// texts must be equal. Comparing the written texts, not the input, allows for older versions and
// for content the reader drops. The same root is then merged twice into one portfolio.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietNotifier notifier;
  pugi::xml_document doc;
  if (!doc.load_buffer(data, size)) return 0;
  const pugi::xml_node root = doc.document_element();
  // The loader makes a reader only for the versions it knows.
  const int version = TextToInt(root.attribute(model_names::Version).value());
  if (version < model_versions::kOldest || version > model_versions::kCurrent) return 0;

  // Each model is gone before the next read, so that the next takes the same identities.
  const std::string first = ReadAndWrite(root, version);
  pugi::xml_document written;
  Check(static_cast<bool>(written.load_string(first.c_str())), "the written document parses");
  // Read as the current version, the one Written gives its documents, not as the version of the
  // input.
  const std::string second = ReadAndWrite(written.document_element(), model_versions::kCurrent);
  Check(first == second, "what was read is written the same after reading it back");

  VData model;
  VSilentProgress progress;
  // One reader serves both merges, and the second meets a portfolio that already holds the first's
  // properties. A document with 3 properties must leave 6, so none may replace another.
  VModelReader merge(root, version, progress);
  merge.ReadPortfolio(model.Model.Portfolio);
  merge.ReadPortfolio(model.Model.Portfolio);
  Check(model.Model.Portfolio.Properties.GetCount() == 2 * merge.GetPropertyCount(),
        "every property is merged");
  return 0;
}
