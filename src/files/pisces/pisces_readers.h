#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "files/pisces/pisces_reader.h"

namespace brantor {

class VProgress;

// The reader of a PISCES document of version; nullptr for a version no reader here takes.
std::unique_ptr<VPISCESReader> CreatePISCESReader(const pugi::xml_document& document,
                                                  const std::string& version, VProgress& progress);

}  // namespace brantor
