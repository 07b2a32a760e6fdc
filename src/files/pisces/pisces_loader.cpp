/*
 * Turns the bytes of an import stream into a parsed XML document, then picks a reader by the
 * document's root element and version. LoadDocument has to fill Document before CreateReader looks
 * at its root. A parse failure, a wrong root or a version not taken ends in false or a null
 * reader, and the reason goes to the load handler if there is one, otherwise to the notifier.
 */
#include "files/pisces/pisces_loader.h"

#include <filesystem>
#include <iterator>

#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/text_compare.h"
#include "core/xml/xml_document.h"
#include "files/container/model_container.h"
#include "files/container/prompts.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

bool IsZippedPISCESFile(const std::string& fileName) {
  return SameText(std::filesystem::path(fileName).extension().string(),
                  pisces_names::ZippedExtension);
}

VPISCESLoader::VPISCESLoader(VProgress& progress, std::string fileName,
                             TPISCESReaderFactory createReader,
                             std::unique_ptr<VPISCESLoadHandler> loadHandler)
    : VLoader(progress),
      fileName_(std::move(fileName)),
      createReader_(std::move(createReader)),
      loadHandler_(std::move(loadHandler)) {}

bool VPISCESLoader::LoadDocument(std::istream& stream) {
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  // The name alone decides; the bytes are not examined for a zip signature.
  if (!IsZippedPISCESFile(fileName_)) return ParseText(bytes);
  const std::optional<std::string> document =
      UnzipAskingForPassword(bytes, *this, "PISCES", FullFileName(fileName_),
                             [this](const std::string& message) { ReportError(message); });
  return document.has_value() && ParseText(*document);
}

bool VPISCESLoader::ParseText(std::string_view text) {
  try {
    ParseXMLDocument(Document, text, FullFileName(fileName_));
    return true;
  } catch (const EVError& e) {
    ReportError(e.what());
    return false;
  }
}

std::unique_ptr<VReader> VPISCESLoader::CreateReader() {
  const pugi::xml_node root = Document.document_element();
  if (!SameText(root.name(), pisces_names::Pisces)) {
    ReportError("Not a PISCES file.");
    return nullptr;
  }
  // The producer's name may be just a part of the attribute. A missing attribute reads as empty
  // text and so counts as another producer.
  const bool fromOstral = ContainsText(TrimText(root.attribute(pisces_names::With).value()),
                                       pisces_names::OstralInvestor);
  const std::string version{TrimText(root.attribute(pisces_names::Version).value())};
  if (version.empty()) {
    ReportError("No version attribute present.");
    return nullptr;
  }
  // The trimmed text has to match exactly: " 1.5 " is taken, while "1.50" is refused.
  if (version != pisces_names::Version14 && version != pisces_names::Version15 &&
      version != pisces_names::Version161) {
    ReportWarning("PISCES Version " + version + " not supported.");
    return nullptr;
  }
  std::unique_ptr<VPISCESReader> reader = createReader_(Document, version, Progress);
  if (reader == nullptr) {
    ReportWarning("PISCES Version " + version + " not supported.");
    return nullptr;
  }
  reader->Version = version;
  reader->Header.Source =
      fromOstral ? VPISCESHeader::kOstralInvestor : VPISCESHeader::kOtherProducer;
  // Borrowed from this loader, so the reader must not use Messages once the loader is gone; null
  // when no handler was given.
  reader->Messages = loadHandler_.get();
  return reader;
}

void VPISCESLoader::ReportError(const std::string& text) {
  if (loadHandler_ != nullptr) {
    loadHandler_->AddError(text);
  } else {
    Notifier().Error(text);
  }
}

void VPISCESLoader::ReportWarning(const std::string& text) {
  if (loadHandler_ != nullptr) {
    loadHandler_->AddWarning(text);
  } else {
    // The notifier gets a warning through Error as well, so without a handler both kinds reach it
    // alike.
    Notifier().Error(text);
  }
}

}  // namespace brantor
