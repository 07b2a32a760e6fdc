#include "files/pisces/pisces_export_versions.h"

#include "files/pisces/pisces15_writer.h"

namespace brantor {

const std::vector<TPISCESVersion>& PISCESExportVersions() {
  static const std::vector<TPISCESVersion> versions = {TPISCESVersion::PISCES15};
  return versions;
}

std::string PISCESVersionCaption(TPISCESVersion version) {
  switch (version) {
    case TPISCESVersion::PISCES15:
      break;
  }
  return "PISCES 1.5";
}

std::unique_ptr<VPISCESWriter> CreatePISCESWriter(TPISCESVersion version,
                                                  pugi::xml_document& document, VProgress& progress,
                                                  VPISCESFigures& figures,
                                                  VPISCESIdentities& identities) {
  switch (version) {
    case TPISCESVersion::PISCES15:
      break;
  }
  return std::make_unique<VPISCES15Writer>(document, progress, figures, identities);
}

}  // namespace brantor
