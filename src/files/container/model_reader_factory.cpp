/*
 * Captures costGroups as a bare pointer and gives every reader the document's root element, so the
 * list must outlive the factory.
 */
#include "files/container/model_reader_factory.h"

#include "files/model/model_reader.h"

namespace brantor {

TModelReaderFactory ModelDocumentReaders(SortedTextList* costGroups) {
  return [costGroups](const pugi::xml_document& document, int version, VProgress& progress) {
    return std::make_unique<VModelReader>(document.document_element(), version, progress,
                                          costGroups);
  };
}

}  // namespace brantor
