/*
 * Holds one process-wide parameter list, empty until it is set; a later set changes what
 * references already handed out show.
 */
#include "core/runtime/command_line.h"

namespace brantor {

namespace {

std::vector<std::string>& Parameters() {
  static std::vector<std::string> parameters;
  return parameters;
}

}  // namespace

void SetCommandLineParameters(std::vector<std::string> parameters) {
  Parameters() = std::move(parameters);
}

const std::vector<std::string>& CommandLineParameters() {
  return Parameters();
}

}  // namespace brantor
