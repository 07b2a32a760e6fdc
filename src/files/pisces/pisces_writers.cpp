/*
 * Chooses the class that writes a PISCES document from the version text and passes on the caller's
 * objects, which the caller must keep alive while the writer is in use.
 */
#include "files/pisces/pisces_writers.h"

#include "files/pisces/pisces15_writer.h"
#include "files/pisces/pisces16_writer.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

std::unique_ptr<VPISCESWriterBase> CreatePISCESWriter(const std::string& version,
                                                      pugi::xml_document& document,
                                                      VProgress& progress, VPISCESFigures& figures,
                                                      VPISCESIdentities& identities) {
  // The match is exact: "1.6" gets the 1.5 writer.
  if (version == pisces_names::Version161) {
    return std::make_unique<VPISCES16Writer>(document, progress, figures, identities);
  }
  return std::make_unique<VPISCES15Writer>(document, progress, figures, identities);
}

}  // namespace brantor
