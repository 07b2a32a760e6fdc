/*
 * Builds the frame of a model document: after whatever NewXMLDocument lays down comes the document
 * element, with the current version number as its first attribute.
 */
#include "files/model/model_document.h"

#include "core/xml/xml_document.h"
#include "files/model/model_attributes.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"

namespace brantor {

namespace names = model_names;

pugi::xml_node NewModelDocument(pugi::xml_document& doc) {
  NewXMLDocument(doc);
  pugi::xml_node root = doc.append_child(names::ORVANEBRANTOR);
  AddInteger(root, names::Version, model_versions::kCurrent);
  return root;
}

}  // namespace brantor
