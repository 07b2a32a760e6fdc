#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace brantor::testing {

// What a shell command writes to its standard output.
inline std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  ::pclose(pipe);
  return output;
}

inline bool HavePoppler() {
  return std::filesystem::exists("/usr/bin/pdftotext");
}

}  // namespace brantor::testing
