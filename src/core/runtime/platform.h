#pragma once

#include <string>

namespace brantor {

// The full file name of the running program.
std::string GetExeFileName();

}  // namespace brantor
