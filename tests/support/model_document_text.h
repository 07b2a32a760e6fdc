#pragma once

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/model/model_document.h"
#include "files/model/model_versions.h"
#include "files/model/model_writer.h"

namespace brantor::testing {

// data written as a model document of the current version: two models that save alike read
// alike.
inline std::string ModelDocumentText(VData& data) {
  pugi::xml_document doc;
  VSilentProgress progress;
  VModelWriter writer(NewModelDocument(doc), progress, std::to_string(model_versions::kCurrent));
  writer.Write(data);
  std::ostringstream out;
  doc.save(out);
  return out.str();
}

}  // namespace brantor::testing
