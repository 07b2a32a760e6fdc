#pragma once

#include <filesystem>
#include <string>

namespace brantor {

// The folder name of one mailing under the temp folder: "Mail " and six characters.
bool IsMailFolderName(const std::string& name);

// Removes the folders of earlier mailings in tempFolder last written before now less a day:
// the mail program has long read the attachments left in them. Anything else is left, and a
// folder that cannot be removed is left for the next time.
void RemoveOldMailFolders(const std::string& tempFolder, std::filesystem::file_time_type now);

}  // namespace brantor
