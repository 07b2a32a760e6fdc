#pragma once

#include <string>
#include <vector>

namespace brantor {

// The PISCES versions a model is exported in; the first is the one offered by default.
enum class TPISCESVersion { PISCES15, PISCES161 };

const std::vector<TPISCESVersion>& PISCESExportVersions();

// "PISCES 1.5" and so on, as the export dialog offers it.
std::string PISCESVersionCaption(TPISCESVersion version);

// The version number the file carries ("1.5", "1.6.1"), by which the writer is chosen.
std::string PISCESVersionNumber(TPISCESVersion version);

}  // namespace brantor
