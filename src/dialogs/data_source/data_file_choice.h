#pragma once

#include <string>

namespace brantor {

// Where the chooser of a data file starts: the folder of the entry's name when it has one, else
// the model's folder (empty while the model was never saved).
std::string DataFileStartFolder(const std::string& currentName, const std::string& modelFolder);

// The name an entry keeps for a chosen file: the bare name when the file lies directly in the
// model's folder (compared ignoring case), so that model and files can move together; the full
// path otherwise, and always while the model has no folder.
std::string DataFileEntryName(const std::string& chosen, const std::string& modelFolder);

}  // namespace brantor
