#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "files/pisces/pisces_writer.h"

namespace brantor {

// The writer of the PISCES version asked for: "1.6.1" gives the 1.6.1 writer, any other text the
// 1.5 writer. Nothing passed in is owned.
std::unique_ptr<VPISCESWriterBase> CreatePISCESWriter(const std::string& version,
                                                      pugi::xml_document& document,
                                                      VProgress& progress, VPISCESFigures& figures,
                                                      VPISCESIdentities& identities);

}  // namespace brantor
