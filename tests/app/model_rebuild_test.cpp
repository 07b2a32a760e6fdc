#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_data.h"
#include "app/brantor_controller.h"
#include "app/main_form.h"
#include "app/model_data.h"
#include "app/model_dialogs.h"
#include "app/scripted_shell.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/profiles/rate_profile.h"
#include "core/runtime/random_source.h"
#include "files/generator/mock_data.h"
#include "support/repainting_progress.h"
#include "support/temp_folder.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "views/grid_view_form.h"
#include "views/portfolio_view.h"
#include "views/property_source.h"

namespace brantor {
namespace {

// The program's progress windows, each painting every shown window at its every step.
class RepaintingAppData : public TAppData {
 public:
  std::unique_ptr<VProgress> CreateProgress() const override { return factory.CreateProgress(); }
  testing::RepaintingProgressFactory factory;
};

std::string Pisces15File() {
  return std::string(BRANTOR_TEST_DATA_DIR) + "/pisces/estate_1_5.pie";
}

// The main window shown over a generated model, its Units view on the first property, while
// File commands replace or extend the model under progress windows that repaint it.
class ModelRebuild : public ::testing::Test {
 public:
  ModelRebuild() {
    // The file the commands read: other properties than those shown.
    modelData.NewModel();
    AddProperties(11, 12);
    shell.fileNames = {folder.PathOf("other.brm")};
    EXPECT_TRUE(modelData.SaveAs());
    modelData.NewModel();
    AddProperties(5, 8);
    modelData.Modified = false;
    form = std::make_unique<TMainForm>(modelData, shell,
                                       TMainForm::TSettings{folder.PathOf("User.ini"), "1.2.3"});
    form->resize(1000, 700);
    form->show();
    controller().SetProperty(data.Model.Portfolio.Properties.GetItem(3));
  }
  ~ModelRebuild() override { form.reset(); }

  // count generated properties of five to ten units, a cost and shared cap, growth and
  // indexation profiles each, so that every view has rows.
  void AddProperties(int seed, int count) {
    VMockData mock(data.Model, RandomSource(seed));
    mock.AddProperties(count);
    mock.AddUnits(5, 10);
    mock.SetCapProfiles({{"Office", 5, 6, 7.5}, {"Retail", 7, 8, 8.5}});
    mock.AssignCapProfiles();
    VPortfolio& portfolio = data.Model.Portfolio;
    for (VProperty* property : portfolio.Properties.Items()) {
      std::unique_ptr<VCost> cost = property->Costs.NewCost();
      cost->Name = "Insurance";
      property->Costs.Add(cost.release());
      for (VRateProfileList* profiles : {&property->GrowthProfiles, &property->IndexationProfiles})
        AddProfile(*profiles);
    }
    for (VRateProfileList* profiles : {&portfolio.GrowthProfiles, &portfolio.IndexationProfiles})
      AddProfile(*profiles);
  }
  static void AddProfile(VRateProfileList& profiles) {
    auto profile = std::make_unique<VRateProfile>(&profiles);
    profile->Name = "Steady";
    profiles.Add(profile.release());
  }
  TBrantorController& controller() {
    return static_cast<TBrantorController&>(GetBrantorSystem().Controller());
  }
  int PropertyRows() { return form->PortfolioView().Source().rowCount(); }

  testing::TempFolder folder;
  RepaintingAppData appData;
  testing::ScriptedShell shell;
  testing::NoPassword prompts;
  VData data;
  TModelData modelData{
      data,
      {appData, shell, shell, prompts, prompts, shell},
      {folder.Path().string(), folder.PathOf("Templates") + "/", folder.Path().string() + "/"}};
  TBrantorSystem system{std::make_unique<TBrantorController>(modelData, shell, nullptr),
                        TSystemServices{.MessageBoxes = &shell, .FileDialogs = &shell}};
  std::unique_ptr<TMainForm> form;
};

struct ShownView {
  const char* name;
  void (TBrantorController::*show)();
};

struct FileCommand {
  const char* name;
  std::function<void(ModelRebuild&)> run;
};

class ModelRebuilds : public ModelRebuild,
                      public ::testing::WithParamInterface<std::tuple<ShownView, FileCommand>> {};

// Each command frees or adds what the views show while its progress window lets them paint:
// they must show nothing of a half-read model, and its rows once it is read.
TEST_P(ModelRebuilds, TheViewsPaintNoHalfReadModelAndThenShowTheNewOne) {
  const auto& [view, command] = GetParam();
  (controller().*view.show)();
  auto* shown = dynamic_cast<TGridViewForm*>(controller().CurrentView());
  ASSERT_NE(shown, nullptr);
  ASSERT_GT(shown->Grid().model()->rowCount(), 0);
  command.run(*this);
  EXPECT_GT(appData.factory.created, 0);
  EXPECT_TRUE(shell.errors.empty()) << shell.errors.front();
  EXPECT_EQ(PropertyRows(), data.Model.Portfolio.Properties.GetCount());
  shown = dynamic_cast<TGridViewForm*>(controller().CurrentView());
  ASSERT_NE(shown, nullptr);
  const TGridDataSource& source = *shown->Grid().Source();
  EXPECT_EQ(shown->Grid().model()->rowCount(), source.RecordCount());
  EXPECT_GT(source.RecordCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, ModelRebuilds,
    ::testing::Combine(
        ::testing::Values(ShownView{"Units", &TBrantorController::ShowUnits},
                          ShownView{"Costs", &TBrantorController::ShowCosts},
                          ShownView{"CapRates", &TBrantorController::ShowCapRates},
                          ShownView{"Growth", &TBrantorController::ShowGrowth},
                          ShownView{"Indexation", &TBrantorController::ShowIndexation}),
        ::testing::
            Values(FileCommand{"Open",
                               [](ModelRebuild& t) {
                                 ASSERT_TRUE(t.modelData.OpenFile(t.folder.PathOf("other.brm")));
                               }},
                   FileCommand{
                       "OpenPISCES",
                       [](ModelRebuild& t) { ASSERT_TRUE(t.modelData.OpenFile(Pisces15File())); }},
                   FileCommand{"ImportPISCES",
                               [](ModelRebuild& t) {
                                 t.shell.piscesChoices = {TPISCESFileChoice{Pisces15File(), ""}};
                                 t.modelData.ImportPISCES();
                                 ASSERT_EQ(t.data.Source.GetCount(), 1);
                               }},
                   FileCommand{
                       "Merge",
                       [](ModelRebuild& t) {
                         t.shell.fileNames = {t.folder.PathOf("other.brm")};
                         t.modelData.Merge();
                         ASSERT_EQ(t.data.Model.Portfolio.Properties.GetCount(), 22);
                       }})),
    [](const ::testing::TestParamInfo<std::tuple<ShownView, FileCommand>>& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace brantor
