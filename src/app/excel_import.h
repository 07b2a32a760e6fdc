#pragma once

#include <string>
#include <vector>

class QWidget;

namespace brantor {

class TModelData;
class VFileDialogs;
class VMessageBoxes;
class VPaths;

// The folders searched for import templates, the program's before the installation's.
std::vector<std::string> ExcelImportFolders(const VPaths& paths);

// Replaces the model by the properties and units of the workbook file. A failed import tells
// why and leaves the model and its file as they were; a successful one leaves no file open, so
// that Save never writes the imported data over the model opened before. True when the model
// was replaced.
bool ImportWorkbookFile(TModelData& modelData, VMessageBoxes& messageBoxes,
                        const std::vector<std::string>& templateFolders,
                        const std::string& fileName);

// File > Import > Excel: after the question to save changes, the "Excel Import" dialog imports
// the workbook the user names. True when the model was replaced; a cancelled dialog changes
// nothing.
bool ImportExcel(TModelData& modelData, VMessageBoxes& messageBoxes, VFileDialogs& fileDialogs,
                 const std::vector<std::string>& templateFolders, QWidget* parent = nullptr);

}  // namespace brantor
