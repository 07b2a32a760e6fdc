/*
 * Turns the bytes of a model file into a parsed document and then chooses how it is read.
 * LoadDocument takes in the whole stream, unzips it where the file name calls for it and parses
 * the text into Document. CreateReader inspects the root of that same Document, so it must come
 * after a successful parse. A refusal is reported to the user here and reaches the caller only as
 * false or null.
 */
#include "files/container/file_loader.h"

#include <iterator>

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_document.h"
#include "files/container/model_container.h"
#include "files/container/prompts.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

VFileLoader::VFileLoader(VProgress& progress, std::string fileName,
                         TModelReaderFactory createReader)
    : VLoader(progress), fileName_(std::move(fileName)), createReader_(std::move(createReader)) {}

bool VFileLoader::LoadDocument(std::istream& stream) {
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  if (!IsZippedModelFile(fileName_)) return ParseText(bytes);
  // The loader passes itself as the source of the password; VModelFile takes the Password back
  // from it after a successful load.
  const std::optional<std::string> document =
      UnzipAskingForPassword(bytes, *this, "model", FullFileName(fileName_),
                             [](const std::string& message) { Notifier().Error(message); });
  return document.has_value() && ParseText(*document);
}

bool VFileLoader::ParseText(std::string_view text) {
  try {
    ParseXMLDocument(Document, text, FullFileName(fileName_));
    return true;
  } catch (const EVError& e) {
    Notifier().Error(e.what());
    return false;
  }
}

std::unique_ptr<VReader> VFileLoader::CreateReader() {
  const pugi::xml_node root = Document.document_element();
  if (!SameText(root.name(), model_names::ORVANEBRANTOR)) {
    Notifier().Error("Not an BRANTOR file.");
    return nullptr;
  }
  const int version = LenientWholeNumber(root.attribute(model_names::Version).value());
  if (version == 0) {
    Notifier().Error("No version attribute present.");
    return nullptr;
  }
  // A file at kCurrent is still read; one at kCurrent + 1 is refused before a reader is made.
  if (version > model_versions::kCurrent) {
    ReportNewerVersion(version);
    return nullptr;
  }
  return createReader_(Document, version, Progress);
}

void VFileLoader::ReportNewerVersion(int version) {
  if (OnNewerVersion != nullptr) {
    OnNewerVersion->NewerVersion(version);
    return;
  }
  Notifier().Error("Brantor must be upgraded in order to read this file (" +
                   std::to_string(version) + ").\n\nPlease contact Orvane for an upgrade.");
}

}  // namespace brantor
