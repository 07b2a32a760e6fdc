#pragma once

#include <string>

namespace brantor {

// True when fileName lies in the system's temporary folder: it begins with that folder and its
// separator, compared exactly. Files there stay out of the recent-file list.
bool IsTempFile(const std::string& fileName);

}  // namespace brantor
