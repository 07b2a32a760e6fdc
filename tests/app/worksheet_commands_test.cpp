// Tools > Head Rent Analysis and Cost Analysis write the selected property's workbook and open
// it; Tools > Unit Analysis and Property Analysis: the layout is chosen first, and only then saved
// and the workbook written and opened.
#include "app/worksheet_commands.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/model/tenures/tenure.h"
#include "core/runtime/progress.h"
#include "core/settings/paths.h"
#include "dialogs/modal_script.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_reader.h"
#include "support/let_unit_model.h"
#include "support/quiet_services.h"
#include "support/recording_controller.h"
#include "support/recording_notifier.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_folder.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/document_opener.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::ModalScript;

class WorksheetCommandsTest : public ::testing::Test {
 protected:
  WorksheetCommandsTest() {
    paths.ExcelReportsPath = folder.PathOf("") + "/";
    paths.TempPath = paths.ExcelReportsPath;
    BindWorksheetActions(actions, model, paths, progress, window);
  }

  // Runs the property analysis with the "Table" dialog closed by OK or Cancel.
  void RunPropertyAnalysis(bool ok) {
    ModalScript script({[ok](QDialog& dialog) { ok ? dialog.accept() : dialog.reject(); }});
    actions.Action(TActionId::ToolsExcelPropertyAnalysis).trigger();
  }

  std::string LayoutFile() const { return paths.ExcelReportsPath + "PropertyAnalysis.ini"; }

  // Selects a property valued on 1/1/2007 whose one unit, let from 2005 at 100,000, is held under
  // the leasehold "Long lease" and bears the recurring valuation cost "Service charge".
  VProperty& SelectLetLeasehold() {
    testing::KnowPounds();
    VProperty& property = model.Portfolio.Properties.AddProperty();
    property.Name = "High Street";
    property.CurrencyCode = "GBP";
    property.Date = testing::Day(1, 1, 2007);
    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    unit->Name = "Unit 1";
    unit->Tenant = "Alpha";
    testing::LetUnitModel::LetFrom2005(*unit);
    std::unique_ptr<VTenure> tenure = property.Tenures.NewTenure();
    tenure->Name = "Long lease";
    VHeadLease& headLease = tenure->CreateHeadLease();
    headLease.Lease.StartDate = testing::Day(1, 1, 2000);
    headLease.Lease.ExpiryDate = testing::Day(31, 12, 2049);
    unit->TenureRef.SetObject(*tenure);
    property.Tenures.Add(tenure.release());
    property.Units.Add(unit.release());
    std::unique_ptr<VCost> cost = property.Costs.NewCost();
    cost->Name = "Service charge";
    cost->Basis = TCostBasis::Amount;
    cost->Amount = 5000;
    property.Costs.Add(cost.release());
    model.SetSelectedProperty(&property);
    return property;
  }

  // The sheet names of the one workbook opened.
  std::vector<std::string> OpenedSheets() const {
    if (opener.opened.size() != 1) return {};
    return ReadWorkbookFile(opener.opened.front()).SheetNames();
  }

  VModel model;
  testing::ScriptedMessageBoxes boxes;
  testing::RecordingOpener opener;
  testing::RecordingNotifier notifier;
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes, .DocumentOpener = &opener}};
  testing::TempFolder folder;
  VPaths paths{{}};
  testing::SilentProgressFactory progress;
  QMainWindow window;
  TMainActions actions{window, [](const std::function<void()>& command) { command(); }};
};

// A sheet per leasehold tenure or valuation cost of the selected property, opened on the desktop;
// each valued the property, so the Portfolio view reads its figures again after each.
TEST_F(WorksheetCommandsTest, HeadRentAndCostAnalysisOpenTheSelectedPropertysWorkbook) {
  SelectLetLeasehold();
  const int& refreshes =
      static_cast<testing::RecordingController&>(system.Controller()).portfolioRefreshes;
  actions.Action(TActionId::ToolsExcelHeadRentAnalysis).trigger();
  EXPECT_EQ(OpenedSheets(), std::vector<std::string>{"Long lease"});
  EXPECT_EQ(refreshes, 1);
  opener.opened.clear();
  actions.Action(TActionId::ToolsExcelCostAnalysis).trigger();
  EXPECT_EQ(OpenedSheets(), std::vector<std::string>{"Service charge"});
  EXPECT_EQ(refreshes, 2);
  EXPECT_TRUE(notifier.informations.empty());
}

// Without a property nothing happens; a property without such items says so and opens nothing.
TEST_F(WorksheetCommandsTest, HeadRentAndCostAnalysisNeedAPropertyWithTheirItems) {
  for (TActionId id : {TActionId::ToolsExcelHeadRentAnalysis, TActionId::ToolsExcelCostAnalysis}) {
    EXPECT_TRUE(actions.Action(id).isEnabled());
    actions.Action(id).trigger();
  }
  EXPECT_TRUE(notifier.informations.empty());
  VProperty& property = SelectLetLeasehold();
  property.Tenures.Clear();
  property.Costs.Clear();
  actions.Action(TActionId::ToolsExcelHeadRentAnalysis).trigger();
  actions.Action(TActionId::ToolsExcelCostAnalysis).trigger();
  EXPECT_EQ(notifier.informations,
            (std::vector<std::string>{"Property has no leasehold tenure interests.",
                                      "Property has no valuation costs."}));
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(WorksheetCommandsTest, ACancelledLayoutWritesNoFileAndShowsNothing) {
  RunPropertyAnalysis(false);
  EXPECT_FALSE(std::filesystem::exists(LayoutFile()));
  EXPECT_TRUE(notifier.informations.empty());
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(WorksheetCommandsTest, AChosenLayoutIsSavedBeforeTheWorkbookIsWritten) {
  RunPropertyAnalysis(true);
  EXPECT_TRUE(std::filesystem::exists(LayoutFile()));
  // An empty portfolio gives no workbook to open.
  EXPECT_EQ(notifier.informations, (std::vector<std::string>{"Portfolio has no properties."}));
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(WorksheetCommandsTest, UnitAnalysisWithoutASelectedPropertyDoesNothing) {
  ModalScript script;
  actions.Action(TActionId::ToolsExcelUnitAnalysis).trigger();
  EXPECT_TRUE(script.captions.empty());
  EXPECT_FALSE(std::filesystem::exists(paths.ExcelReportsPath + "UnitAnalysis.ini"));
}

}  // namespace
}  // namespace brantor
