#pragma once

#include <string>
#include <vector>

namespace brantor {

class TModelData;
class VFileDialogs;
class VMessageBoxes;
class VPaths;

// The folders searched for import templates, the program's before the installation's.
std::vector<std::string> ExcelImportFolders(const VPaths& paths);

// File > Import > Excel: after the question to save changes, the model is replaced by the
// properties and units of the workbook the user chooses. A failed import tells why and leaves
// the model and its file as they were; a successful one leaves no file open, so that Save
// never writes the imported data over the model opened before. True when the model was
// replaced.
bool ImportExcel(TModelData& modelData, VMessageBoxes& messageBoxes, VFileDialogs& fileDialogs,
                 const std::vector<std::string>& templateFolders);

}  // namespace brantor
