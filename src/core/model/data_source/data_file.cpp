/*
 * Copies an entry's settings while the target keeps its own Model and Portfolio.
 */
#include "core/model/data_source/data_file.h"

namespace brantor {

void VDataFile::Assign(const VDataFile& source) {
  FileName = source.FileName;
  Password = source.Password;
  Status = source.Status;
}

}  // namespace brantor
