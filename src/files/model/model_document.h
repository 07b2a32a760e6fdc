#pragma once

#include <pugixml.hpp>

namespace brantor {

// Empties doc and gives it the frame of a model document of the current version: the
// declaration and the document element with its Version; returns the document element.
pugi::xml_node NewModelDocument(pugi::xml_document& doc);

}  // namespace brantor
