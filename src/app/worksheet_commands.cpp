#include "app/worksheet_commands.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "core/settings/paths.h"
#include "dialogs/tables/table_edit_dialog.h"
#include "sheets/reports/cost_worksheet.h"
#include "sheets/reports/head_rent_worksheet.h"
#include "sheets/reports/property_analysis_worksheet.h"
#include "sheets/reports/unit_analysis_worksheet.h"
#include "sheets/reports/worksheet_report.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/document_opener.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// Writes the renderer's workbook and opens it on the desktop; nothing when it wrote none.
void ShowWorksheet(WorksheetRenderer& renderer, const std::string& title, const VPaths& paths) {
  if (const std::optional<std::string> file = WorksheetReport(renderer, paths).Show(title))
    GetBrantorSystem().DocumentOpener().Open(*file);
}

// The command showing a Renderer's workbook of the selected property, named after what and the
// property; nothing without one.
template <typename Renderer>
std::function<void()> PropertyWorksheet(VModel& model, const VPaths& paths, const char* what) {
  return [&model, &paths, what] {
    VProperty* property = model.GetSelectedProperty();
    if (property == nullptr) return;
    Renderer renderer(*property, model.Options);
    ShowWorksheet(renderer, ShownWorkbookTitle(what, property->Name), paths);
  };
}

// Loads the renderer's layouts from fileName (the default layout when it holds none), lets the
// user choose one, saves the choice and shows the workbook.
template <typename Renderer>
void ShowTableWorksheet(Renderer& renderer, const std::string& fileName, const std::string& title,
                        const VPaths& paths, QWidget& window) {
  ExcelTable& table = renderer.Table();
  table.FileName = fileName;
  const bool existed = std::filesystem::exists(fileName);
  if (!table.LoadFromFile()) renderer.AddDefaultLayout();
  if (!ChooseLayout(table, &window)) {
    // The default layout was saved only to be offered: a cancel leaves no new file.
    std::error_code ignored;
    if (!existed) std::filesystem::remove(fileName, ignored);
    return;
  }
  table.SaveToFile();
  ShowWorksheet(renderer, title, paths);
}

}  // namespace

void BindWorksheetActions(TMainActions& actions, VModel& model, const VPaths& paths,
                          const VProgressFactory& progress, QWidget& window) {
  // Every worksheet values the property, or each property of the portfolio, it is about.
  constexpr TMainActions::TEffect revalues = TMainActions::TEffect::Revalues;
  actions.Bind(TActionId::ToolsExcelHeadRentAnalysis,
               PropertyWorksheet<HeadRentWorksheetRenderer>(model, paths, "Head Rent Analysis"),
               revalues);
  actions.Bind(TActionId::ToolsExcelCostAnalysis,
               PropertyWorksheet<CostWorksheetRenderer>(model, paths, "Cost Analysis"), revalues);
  actions.Bind(
      TActionId::ToolsExcelUnitAnalysis,
      [&model, &paths, &progress, &window] {
        VProperty* property = model.GetSelectedProperty();
        if (property == nullptr) return;
        const std::unique_ptr<VProgress> run = progress.CreateProgress();
        UnitAnalysisWorksheetRenderer renderer(*property, model.Options, *run);
        ShowTableWorksheet(renderer, paths.ExcelReportsPath + "UnitAnalysis.ini",
                           ShownWorkbookTitle("Unit Analysis", property->Name), paths, window);
      },
      revalues);
  actions.Bind(
      TActionId::ToolsExcelPropertyAnalysis,
      [&model, &paths, &progress, &window] {
        const std::unique_ptr<VProgress> run = progress.CreateProgress();
        VCustomPortfolio& portfolio = model.GetCurrentPortfolio();
        PropertyAnalysisWorksheetRenderer renderer(portfolio, model.Options, *run);
        ShowTableWorksheet(renderer, paths.ExcelReportsPath + "PropertyAnalysis.ini",
                           ShownWorkbookTitle("Property Analysis", portfolio.Name), paths, window);
      },
      revalues);
}

}  // namespace brantor
