/*
 * Runs the Excel import against a real model held in a temporary folder, with scripted answers in
 * place of dialogs and message boxes. The fixture saves a model to a file and sets its reload
 * count to zero, so each test can tell whether the model was replaced, which file it is tied to
 * and how often the change callback ran. Workbooks are written to disk and then read back through
 * the import, either by file name or through the dialog. One further test saves and reopens the
 * replaced model, and the last covers the order of the template folders.
 */
#include "app/excel_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_data.h"
#include "app/model_data.h"
#include "app/scripted_shell.h"
#include "core/model/container/data.h"
#include "core/settings/paths.h"
#include "dialogs/modal_script.h"
#include "engine/valuation/valuation.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_writer.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::ScriptedShell;
using testing::TempFolder;

class ExcelImportTest : public ::testing::Test {
 protected:
  ExcelImportTest()
      : modelData(data, {appData, shell, shell, prompts, prompts, shell},
                  {folder.Path().string(), folder.PathOf("Templates") + "/",
                   folder.Path().string() + "/"}) {
    // Hooked up before the first model is made; the count is set back to zero below, so a test
    // sees just the reloads its own import causes.
    modelData.OnModelChanged = [this] { ++reloads; };
    modelData.NewModel();
    // A model opened from a file the import must never be saved over.
    Properties().GetItem(0)->Name = "Before";
    // The scripted shell hands this name to SaveAs when it asks for a file. The failure tests
    // later expect the model to be tied to it still.
    shell.fileNames.push_back(folder.PathOf("before.brm"));
    EXPECT_TRUE(modelData.SaveAs());
    reloads = 0;
  }

  // Fetched anew on each call, so a test reads the portfolio as it stands after an import.
  VPropertyList& Properties() { return data.Model.Portfolio.Properties; }
  // A workbook of one property "P1" with a unit, or one whose unit names a property it lacks.
  std::string Workbook(bool sound) {
    // The namespace is needed because inside this class the plain name Workbook means the method.
    brantor::Workbook workbook;
    Worksheet& properties = workbook.AddWorksheet();
    properties.SetName("Properties");
    // SetText takes the column, then the row: headings are in row 1, and (1, 2) is the first value
    // under Ref.
    properties.SetText(1, 1, "Ref");
    properties.SetText(1, 2, "P1");
    Worksheet& units = workbook.AddWorksheet();
    units.SetName("Units");
    units.SetText(1, 1, "PropertyRef");
    units.SetText(2, 1, "Tenant");
    // P2 matches no row of the Properties sheet, so the unit has no property to go to and the
    // import must fail.
    units.SetText(1, 2, sound ? "P1" : "P2");
    units.SetText(2, 2, "Acme");
    const std::string fileName = folder.PathOf("import.xlsx");
    WriteWorkbookFile(workbook, fileName);
    return fileName;
  }
  bool Import(const std::string& fileName) {
    return ImportWorkbookFile(modelData, shell, {folder.PathOf("ExcelImport")}, fileName);
  }
  // The portfolio valued as a valuer leaves it, under settings of their own.
  void ValueThePortfolio() {
    // GetValuation gives a reference to the portfolio's own valuation, so these figures are stored
    // in the model. None is zero, so a figure left over after a new model shows in the check.
    VValuation& valuation = GetValuation(data.Model.Portfolio);
    valuation.Gross = 5320000;
    valuation.Net = 5025000;
    valuation.NetSay = 5025000;
    valuation.InitialYield = 6.25;
    valuation.EquivalentYield = 6.5;
    VValuationSettings& settings = data.Model.Portfolio.ValuationSettings;
    settings.YPMethod = TYPMethod::QuarterlyInAdvance;
    settings.TaxRate = 40;
    settings.SinkingFund = 3;
    settings.Correction = true;
  }

  TempFolder folder;
  VData data;
  TAppData appData;
  ScriptedShell shell;
  testing::NoPassword prompts;
  // Built from the folder, data, shell and prompts, so it must stay declared after them: members
  // are constructed in the order of declaration.
  TModelData modelData;
  int reloads = 0;
};

TEST_F(ExcelImportTest, AnImportReplacesTheModelAndLeavesNoFileOpen) {
  ASSERT_TRUE(Import(Workbook(true))) << ::testing::PrintToString(shell.errors);
  ASSERT_EQ(Properties().GetCount(), 1);
  EXPECT_EQ(Properties().GetItem(0)->Ref, "P1");
  EXPECT_EQ(Properties().GetItem(0)->Units.GetItem(0)->Tenant, "Acme");
  // With no file name left, a later save cannot fall on before.brm.
  EXPECT_EQ(modelData.ModelFile.GetFileName(), "");
  EXPECT_FALSE(modelData.Modified);
  EXPECT_EQ(reloads, 1);
  EXPECT_TRUE(shell.errors.empty());
}

// The sound P1 row comes with a unit naming P2, so this also shows that a property read before the
// error does not reach the model.
TEST_F(ExcelImportTest, AFailedImportKeepsTheModelAndItsFile) {
  EXPECT_FALSE(Import(Workbook(false)));
  EXPECT_EQ(shell.errors, std::vector<std::string>{"Internal Error: Property Ref (P2 not found!"});
  ASSERT_EQ(Properties().GetCount(), 1);
  EXPECT_EQ(Properties().GetItem(0)->Name, "Before");
  EXPECT_EQ(modelData.ModelFile.GetFileName(), folder.PathOf("before.brm"));
  EXPECT_EQ(reloads, 0);
  // Nothing was emptied, so nothing asks to be saved again.
  EXPECT_TRUE(shell.questions.empty());
}

TEST_F(ExcelImportTest, AFileThatIsNoWorkbookIsToldAndChangesNothing) {
  EXPECT_FALSE(Import(folder.PathOf("missing.xlsx")));
  ASSERT_EQ(shell.errors.size(), 1u);
  EXPECT_NE(shell.errors[0].find("missing.xlsx"), std::string::npos) << shell.errors[0];
  EXPECT_EQ(Properties().GetItem(0)->Name, "Before");
}

TEST_F(ExcelImportTest, TheDialogImportsTheWorkbookNamedAndCancelChangesNothing) {
  {
    // Each script answers the dialogs opened while it lives, so the block ends this one before the
    // accepting script is made.
    testing::ModalScript cancel({[](QDialog& dialog) { dialog.reject(); }});
    EXPECT_FALSE(ImportExcel(modelData, shell, shell, {}));
    // Shows that the refusal came from the dialog being cancelled and not from an earlier way out.
    EXPECT_EQ(cancel.captions, std::vector<QString>{"Excel Import"});
  }
  EXPECT_EQ(Properties().GetItem(0)->Name, "Before");
  EXPECT_EQ(modelData.ModelFile.GetFileName(), folder.PathOf("before.brm"));
  const std::string workbook = Workbook(true);
  testing::ModalScript script({[&](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("ExcelFileName")->setText(QString::fromStdString(workbook));
    dialog.accept();
  }});
  EXPECT_TRUE(ImportExcel(modelData, shell, shell, {}));
  EXPECT_EQ(Properties().GetItem(0)->Ref, "P1");
  EXPECT_EQ(reloads, 1);
}

// A portfolio with no stored valuation and the settings of a new model.
void ExpectNoValuationAndDefaultSettings(VPortfolio& portfolio) {
  const VValuation& valuation = GetValuation(portfolio);
  EXPECT_EQ(valuation.Gross, 0);
  EXPECT_EQ(valuation.Net, 0);
  EXPECT_EQ(valuation.NetSay, 0);
  EXPECT_EQ(valuation.InitialYield, 0);
  EXPECT_EQ(valuation.EquivalentYield, 0);
  // The method is compared with what SetDefaults gives, while the rates and the correction must be
  // plainly zero and off.
  VValuationSettings defaults;
  defaults.SetDefaults();
  const VValuationSettings& settings = portfolio.ValuationSettings;
  EXPECT_EQ(settings.YPMethod, defaults.YPMethod);
  EXPECT_EQ(settings.TaxRate, 0);
  EXPECT_EQ(settings.SinkingFund, 0);
  EXPECT_FALSE(settings.Correction);
}

TEST_F(ExcelImportTest, ANewModelCarriesNoValuationOrSettingsOfTheModelBefore) {
  const std::string workbook = Workbook(true);
  // Both ways of getting a new model go through the same steps; the workbook is written once
  // beforehand because the lambda only refers to its name.
  const std::vector<std::pair<std::string, std::function<bool()>>> ways = {
      {"import", [&] { return Import(workbook); }}, {"new", [&] { return modelData.NewModel(); }}};
  for (const auto& [way, makeModel] : ways) {
    SCOPED_TRACE(way);
    ValueThePortfolio();
    // The figures were written straight into the data; with the flag down the model counts as
    // saved when it is replaced.
    modelData.Modified = false;
    ASSERT_TRUE(makeModel());
    ExpectNoValuationAndDefaultSettings(data.Model.Portfolio);
    // Saved and opened again in a program that never saw the model before.
    shell.fileNames.push_back(folder.PathOf(way + ".brm"));
    ASSERT_TRUE(modelData.SaveAs());
    ASSERT_TRUE(modelData.CloseModel());
    // A fresh VData, so whatever the check finds must come from the file and not from memory.
    VData reopened;
    TModelData reader(
        reopened, {appData, shell, shell, prompts, prompts, shell},
        {folder.Path().string(), folder.PathOf("Templates") + "/", folder.Path().string() + "/"});
    ASSERT_TRUE(reader.OpenFile(folder.PathOf(way + ".brm")));
    ExpectNoValuationAndDefaultSettings(reopened.Model.Portfolio);
  }
}

TEST_F(ExcelImportTest, TemplatesAreLookedForBesideTheProgramFirst) {
  // The braces make this a variable; with empty parentheses it would declare a function.
  VPaths paths(std::vector<std::string>{});
  paths.ProgramPath = "/opt/brantor/";
  paths.SystemPath = "/srv/brantor";
  // One base path ends in a slash and the other does not, yet both must give exactly one slash
  // before ExcelImport.
  EXPECT_EQ(ExcelImportFolders(paths),
            (std::vector<std::string>{"/opt/brantor/ExcelImport", "/srv/brantor/ExcelImport"}));
}

}  // namespace
}  // namespace brantor
