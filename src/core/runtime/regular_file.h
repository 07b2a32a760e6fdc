#pragma once

#include <string>

namespace brantor {

// A file's whole content, read without waiting: a pipe or a device put in the file's place is
// refused at once rather than holding the program up.
struct VFileBytes {
  bool Exists = true;
  std::string Bytes;
  std::string Error;  // why a file that exists could not be read; empty when it was read
};

VFileBytes ReadRegularFile(const std::string& fileName);

}  // namespace brantor
