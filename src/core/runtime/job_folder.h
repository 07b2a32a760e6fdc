#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brantor {

// Makes a fresh folder for one job of the program (a mailing, a workbook shown or being saved)
// in tempFolder: kind, a blank and six letters or digits, readable by
// the user alone. Answers its name, ending with a delimiter. Raises EVError when it cannot be
// made. Folders of the same kind last written more than a day before now go first: the programs
// they were handed to have long read them, and those of a program killed at work are no use.
std::string MakeJobFolder(const std::string& tempFolder, std::string_view kind,
                          std::filesystem::file_time_type now);

}  // namespace brantor
