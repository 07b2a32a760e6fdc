/*
 * Maps a version's text to the reader class for it by exact comparison; 1.4 and 1.5 share one
 * reader. The caller owns the result, and untrimmed or empty text gives nullptr.
 */
#include "files/pisces/pisces_readers.h"

#include "files/pisces/pisces15_reader.h"
#include "files/pisces/pisces16_reader.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

std::unique_ptr<VPISCESReader> CreatePISCESReader(const pugi::xml_document& document,
                                                  const std::string& version, VProgress& progress) {
  if (version == pisces_names::Version14 || version == pisces_names::Version15) {
    return std::make_unique<VPISCES15Reader>(document, progress);
  }
  if (version == pisces_names::Version161)
    return std::make_unique<VPISCES16Reader>(document, progress);
  return nullptr;
}

}  // namespace brantor
