#pragma once

#include <string>

namespace brantor {

// The workbook name the spreadsheet options keep for typed: the bare file name when the
// workbook lies in the model file's folder, so it moves with the model; otherwise the text as
// typed. Folders are compared as the file system names them, letter case included: two folders
// differing in case are two folders here.
std::string StoredWorkbookName(const std::string& typed, const std::string& modelFileName);

}  // namespace brantor
