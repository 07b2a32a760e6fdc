/*
 * Fills an import template for the open workbook. Analyse gathers the template files of the
 * folders, and the first file to recognise a sheet describes the workbook; without one, sheets are
 * guessed from names and headings. Either way the worksheet templates are added first, the master
 * is settled next, and the remaining ones become details last. The workbook, the template and the
 * error list are held by reference and must outlive the analyser.
 */
#include "sheets/import/import_analyser.h"

#include <algorithm>
#include <filesystem>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "sheets/import/excel_auto.h"
#include "sheets/import/import_template.h"
#include "sheets/import/import_template_file.h"

namespace brantor {

namespace {

constexpr const char* kMasterKey = "PropertyRef";

// GuessSheets asks this before IsPropertySheet, so a sheet with both a Tenant and a County heading
// is read as units.
bool IsUnitSheet(const TExcelAuto& workbook, const Worksheet& sheet) {
  if (SameText(sheet.Name(), "Units") || SameText(sheet.Name(), "Tenants")) return true;
  return HasHeader(workbook, sheet, 1, "LeaseStartDate") ||
         HasHeader(workbook, sheet, 1, "LeaseExpiryDate") ||
         HasHeader(workbook, sheet, 1, "Tenant");
}

bool IsPropertySheet(const TExcelAuto& workbook, const Worksheet& sheet) {
  return SameText(sheet.Name(), "Properties") || HasHeader(workbook, sheet, 1, "County") ||
         HasHeader(workbook, sheet, 1, "ValuationDate");
}

// Master is a plain pointer, so the sheet must already belong to the template that keeps it alive.
void MakeMaster(TExcelImportTemplate& importTemplate, TExcelWorksheetTemplate& sheet) {
  sheet.KeyField = kMasterKey;
  importTemplate.Master = &sheet;
}

}  // namespace

std::vector<std::string> FindTemplateFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (SameText(entry.path().extension().string(), ".xml")) files.push_back(entry.path());
  }
  // The order a user sees the folder in, rather than the file system's.
  std::sort(files.begin(), files.end());
  return files;
}

TExcelImportAnalyser::TExcelImportAnalyser(const TExcelAuto& workbook,
                                           TExcelImportTemplate& importTemplate,
                                           std::vector<std::string> folders,
                                           std::vector<std::string>& errors)
    : workbook_(workbook),
      template_(importTemplate),
      folders_(std::move(folders)),
      errors_(errors) {}

std::string TExcelImportAnalyser::FindTemplateFile(const std::vector<std::string>& files) const {
  // File order outranks sheet order: a first file that knows only the last sheet wins over a
  // second file that knows the first sheet.
  for (const std::string& file : files) {
    for (int i = 0; i < workbook_.WorksheetCount(); ++i) {
      TXMLFileReader reader(errors_);
      if (reader.IdentifyFile(file, workbook_, workbook_.WorksheetAt(i))) return file;
    }
  }
  return "";
}

// Expects a template with no sheets yet, as sheets and details are appended to what it holds.
void TExcelImportAnalyser::Analyse() {
  std::vector<std::string> files;
  for (const std::string& folder : folders_) {
    const std::vector<std::string> found = FindTemplateFiles(folder);
    files.insert(files.end(), found.begin(), found.end());
  }
  const std::string templateFile = FindTemplateFile(files);
  if (templateFile.empty()) {
    GuessSheets();
  } else {
    ReadThroughFile(templateFile);
  }
  // A lone sheet carries the property rows whatever kind it was taken for, even a unit sheet.
  if (template_.WorksheetCount() == 1) MakeMaster(template_, template_.Worksheet(0));
  for (int i = 0; i < template_.WorksheetCount(); ++i) {
    TExcelWorksheetTemplate& sheet = template_.Worksheet(i);
    // Runs after the master is final, or the master would be listed as a detail as well. With
    // Properties and Units, Properties is the master and Units the one detail.
    if (&sheet != template_.Master) template_.AddDetail(sheet);
  }
}

void TExcelImportAnalyser::ReadThroughFile(const std::string& fileName) {
  TXMLFileReader reader(errors_);
  if (!reader.LoadFile(fileName)) {
    errors_.push_back("Unable to load file");
    return;
  }
  for (int i = 0; i < workbook_.WorksheetCount(); ++i) {
    const Worksheet& sheet = workbook_.WorksheetAt(i);
    // A match also makes the description current in the reader, and LoadFromReader takes its
    // settings from there; the two must stay together for each sheet. An unmatched sheet is left
    // out of the import.
    if (!reader.IdentifyWorksheet(workbook_, sheet)) continue;
    auto sheetTemplate = TExcelImportTemplate::NewWorksheet(sheet.Name());
    sheetTemplate->LoadFromReader(reader);
    // The heading rows passed here come from the template itself, so LoadFromReader has to run
    // before.
    sheetTemplate->ReadHeaders(workbook_, sheet, sheetTemplate->HeaderStartRow,
                               sheetTemplate->HeaderRowCount);
    TExcelWorksheetTemplate& added = template_.AddWorksheetTemplate(std::move(sheetTemplate));
    if (!added.MasterData) continue;
    if (template_.Master != nullptr) RaiseError("More than one worksheet assigned master data");
    MakeMaster(template_, added);
  }
}

void TExcelImportAnalyser::GuessSheets() {
  for (int i = 0; i < workbook_.WorksheetCount(); ++i) {
    const Worksheet& sheet = workbook_.WorksheetAt(i);
    auto sheetTemplate = TExcelImportTemplate::NewWorksheet(sheet.Name());
    if (IsUnitSheet(workbook_, sheet)) {
      sheetTemplate->SetUnitDefaults(workbook_, sheet);
      // A template is handed over only once a kind is found; for a sheet of neither kind it is
      // dropped at the end of the pass.
      template_.AddWorksheetTemplate(std::move(sheetTemplate));
    } else if (IsPropertySheet(workbook_, sheet)) {
      sheetTemplate->SetPropertyDefaults(workbook_, sheet);
      MakeMaster(template_, template_.AddWorksheetTemplate(std::move(sheetTemplate)));
    }
  }
}

}  // namespace brantor
