#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
#include "ui/system/brantor_system.h"
#include "views/portfolio_view.h"
#include "views/property_source.h"

namespace brantor::testing {

// The program's progress windows, each painting every shown window at its every step.
class RepaintingAppData : public TAppData {
 public:
  std::unique_ptr<VProgress> CreateProgress() const override { return factory.CreateProgress(); }
  RepaintingProgressFactory factory;
};

// The main window shown over a generated model in which every view has rows, on its fourth
// property, with a second model saved as "other.brm"; progress windows repaint it.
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

  TempFolder folder;
  RepaintingAppData appData;
  ScriptedShell shell;
  NoPassword prompts;
  VData data;
  TModelData modelData{
      data,
      {appData, shell, shell, prompts, prompts, shell},
      {folder.Path().string(), folder.PathOf("Templates") + "/", folder.Path().string() + "/"}};
  TBrantorSystem system{std::make_unique<TBrantorController>(modelData, shell, nullptr),
                        TSystemServices{.MessageBoxes = &shell, .FileDialogs = &shell}};
  std::unique_ptr<TMainForm> form;
};

}  // namespace brantor::testing
