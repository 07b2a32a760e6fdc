#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace brantor {

class VPISCESFigures;
class VPISCESIdentities;
class VPISCESWriter;
class VProgress;

// The PISCES versions a model is exported in; the first is the one offered by default.
enum class TPISCESVersion { PISCES15 };

const std::vector<TPISCESVersion>& PISCESExportVersions();

// "PISCES 1.5" and so on, as the export dialog offers it.
std::string PISCESVersionCaption(TPISCESVersion version);

// The writer of version over document; nothing passed in is owned.
std::unique_ptr<VPISCESWriter> CreatePISCESWriter(TPISCESVersion version,
                                                  pugi::xml_document& document, VProgress& progress,
                                                  VPISCESFigures& figures,
                                                  VPISCESIdentities& identities);

}  // namespace brantor
