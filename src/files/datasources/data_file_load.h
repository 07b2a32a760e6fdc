#pragma once

#include <string>

namespace brantor {

class VDataFile;
class VErrorLog;

// Where a data file is read from: its name as entered, or, when the name has no folder part
// ("/" or "\"), the name in folder, which ends in a path delimiter.
std::string ResolveDataFileName(const std::string& fileName, const std::string& folder);

// Loads the PISCES file of file into a new temporary portfolio of its own, freeing the one it
// held, and notes in its Status how the load went. A missing file adds "ERROR: File <path> not
// found." to errorLog; the loader reports a wrong password or a foreign file itself.
bool LoadDataFile(VDataFile& file, const std::string& folder, VErrorLog& errorLog);

}  // namespace brantor
