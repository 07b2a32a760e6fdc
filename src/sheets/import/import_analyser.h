#pragma once

#include <string>
#include <vector>

namespace brantor {

class TExcelAuto;
class TExcelImportTemplate;

// Decides how the open workbook is read: through the first template file that recognises one
// of its sheets, else by guessing each sheet's kind from its name and first-row headings; then
// settles which sheet carries the property rows.
class TExcelImportAnalyser {
 public:
  // folders are searched for "*.xml" template files in order; messages to show the user, in
  // order, are added to errors.
  TExcelImportAnalyser(const TExcelAuto& workbook, TExcelImportTemplate& importTemplate,
                       std::vector<std::string> folders, std::vector<std::string>& errors);

  // The first of files that recognises a sheet of the workbook; empty when none does.
  std::string FindTemplateFile(const std::vector<std::string>& files) const;
  // Fills the template. Raises EVError "More than one worksheet assigned master data" when two
  // recognised sheets carry property rows.
  void Analyse();

 private:
  void ReadThroughFile(const std::string& fileName);
  void GuessSheets();

  const TExcelAuto& workbook_;
  TExcelImportTemplate& template_;
  std::vector<std::string> folders_;
  std::vector<std::string>& errors_;
};

// The "*.xml" files of a folder, as the folder and the name, sorted by name; none for a folder
// that does not exist.
std::vector<std::string> FindTemplateFiles(const std::string& folder);

}  // namespace brantor
