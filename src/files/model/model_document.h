#pragma once

#include <pugixml.hpp>
#include <string>

namespace brantor {

class VData;
class VProgress;
class VProperty;

// Empties doc and gives it the frame of a model document of the current version: the
// declaration and the document element with its Version; returns the document element.
pugi::xml_node NewModelDocument(pugi::xml_document& doc);

// Builds the whole model of data, or the model with property alone when one is given, as a
// model document and saves it atomically as fileName. False, leaving the file as it was, when
// progress was cancelled; raises EVError when the file cannot be written.
bool SaveModelDocument(VData& data, const std::string& fileName, VProgress& progress,
                       VProperty* property = nullptr);

}  // namespace brantor
