#include "files/model/model_document.h"

#include "core/model/container/data.h"
#include "core/xml/xml_document.h"
#include "files/model/model_attributes.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"
#include "files/model/model_writer.h"

namespace brantor {

namespace names = model_names;

pugi::xml_node NewModelDocument(pugi::xml_document& doc) {
  NewXMLDocument(doc);
  pugi::xml_node root = doc.append_child(names::ORVANEBRANTOR);
  AddInteger(root, names::Version, model_versions::kCurrent);
  return root;
}

bool SaveModelDocument(VData& data, const std::string& fileName, VProgress& progress,
                       VProperty* property) {
  pugi::xml_document doc;
  VModelWriter writer(NewModelDocument(doc), progress, std::to_string(model_versions::kCurrent));
  if (property != nullptr) {
    writer.WriteProperty(data, *property);
  } else {
    writer.Write(data);
  }
  if (writer.Cancelled()) return false;
  SaveXMLDocument(doc, fileName);
  return true;
}

}  // namespace brantor
