#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/guid.h"
#include "sheets/import/detail_placement.h"
#include "sheets/import/excel_auto.h"
#include "sheets/import/import_template.h"

namespace brantor {

class VModel;
class VObject;
class VPortfolio;
class VProperty;

// A message of an import for the user, in the order it arose.
struct TImportMessage {
  bool Information = false;  // else an error
  std::string Text;
};

// Replaces the properties of a model by those of a workbook: the master sheet's rows become
// properties (and units, when there are no other sheets), the other sheets' rows units of the
// property their PropertyRef names.
class TExcelImport {
 public:
  // templateFolders are searched for import template files, in order.
  TExcelImport(VModel& model, std::vector<std::string> templateFolders);

  // Opens the workbook and decides how it is read; the template it gives is never empty, its
  // Master tells whether the workbook was understood. Raises EVError for a file that cannot be
  // read and for a template that gives two sheets the property rows.
  const TExcelImportTemplate& AnalyseWorkbook(const std::string& fileName);
  // Reads the analysed workbook. Only a whole import replaces the model: on any failure the
  // model is left as it was and the reason is among the Messages.
  bool Import();

  const std::vector<TImportMessage>& Messages() const { return messages_; }
  bool Success = false;

 private:
  void ImportData(VPortfolio& portfolio);
  void ImportSheet(VPortfolio& portfolio, const TExcelWorksheetTemplate& sheet);
  void ImportRow(VPortfolio& portfolio, const TExcelWorksheetTemplate& sheet,
                 const std::vector<std::string>& values, int row);
  bool StartsProperty(const TExcelWorksheetTemplate& sheet, const std::vector<std::string>& values);
  void AddProperty(VPortfolio& portfolio, int row);
  void ReadProperty(const TExcelWorksheetTemplate& sheet, const std::vector<std::string>& values);
  void ReadUnit(const TExcelWorksheetTemplate& sheet, const std::vector<std::string>& values);
  // The identity of the ID column, given to the object once the model was replaced; false when
  // the row gives none.
  bool ReadID(VObject& object, const TExcelWorksheetTemplate& sheet,
              const std::vector<std::string>& values);
  void ApplyIDs();

  VModel& model_;
  std::vector<std::string> templateFolders_;
  TExcelAuto automation_;
  std::unique_ptr<TExcelImportTemplate> template_;
  std::vector<TImportMessage> messages_;
  VProperty* currentProperty_ = nullptr;
  std::string lastKey_;
  std::vector<std::string> lastValues_;  // of the master sheet's previous row
  std::vector<std::pair<VObject*, TGUID>> identities_;
  TMasterProperties masterProperties_;
  TUnplacedRows unplaced_;
};

}  // namespace brantor
