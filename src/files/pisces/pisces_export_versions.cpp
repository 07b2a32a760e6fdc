/*
 * Maps each export version to its number and caption, the caption being built from the number.
 */
#include "files/pisces/pisces_export_versions.h"

#include "files/pisces/pisces_names.h"

namespace brantor {

const std::vector<TPISCESVersion>& PISCESExportVersions() {
  // Built once on the first call, so the returned reference stays valid.
  static const std::vector<TPISCESVersion> versions = {TPISCESVersion::PISCES15,
                                                       TPISCESVersion::PISCES161};
  return versions;
}

std::string PISCESVersionCaption(TPISCESVersion version) {
  return "PISCES " + PISCESVersionNumber(version);
}

std::string PISCESVersionNumber(TPISCESVersion version) {
  switch (version) {
    case TPISCESVersion::PISCES161:
      return pisces_names::Version161;
    case TPISCESVersion::PISCES15:
      break;
  }
  // Also the answer for any version without a case above.
  return pisces_names::Version15;
}

}  // namespace brantor
