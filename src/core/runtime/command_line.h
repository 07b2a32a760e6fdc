#pragma once

#include <string>
#include <vector>

namespace brantor {

// The program's command-line parameters, without the program's own name. The application
// records them once at start-up, before the options are first used.
void SetCommandLineParameters(std::vector<std::string> parameters);
const std::vector<std::string>& CommandLineParameters();

}  // namespace brantor
