#pragma once

#include <functional>
#include <string>

namespace brantor {

class VModel;
class VPaths;
class Workbook;

// Writes the properties and units of a model's master portfolio to a workbook of two sheets,
// "Properties" and "Units", one row each, in the columns the workbook import reads back.
class TExcelExport {
 public:
  explicit TExcelExport(VModel& model) : model_(model) {}

  // The data rows one export writes: every property and every unit of the master portfolio.
  int GetUnitCount() const;
  // The two sheets; OnStep is called after each data row.
  Workbook BuildWorkbook();
  // Builds the workbook and saves it as fileName, replacing any file there. Raises EVError
  // "Unable to save file " and the name, with the reason, when it cannot be saved.
  void SaveToFile(const std::string& fileName, const VPaths& paths);

  bool ExportIDs = false;
  std::function<void()> OnStep;

 private:
  VModel& model_;
};

}  // namespace brantor
