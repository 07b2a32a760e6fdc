// Edits that a dialog's sub-dialog confirms on objects the model shares (profiles, tenures, an
// item's own profiles edited in place) are changes of the model, whatever becomes of the dialog
// they were opened from.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assumption_commands.h"
#include "app/brantor_controller.h"
#include "app/exit_program.h"
#include "app/main_form.h"
#include "app/model_data.h"
#include "app/shell_model.h"
#include "app/unit_dialog_editor.h"
#include "core/model/container/data.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/tenures/tenure.h"
#include "dialogs/modal_script.h"
#include "dialogs/portfolio/portfolio_dialog.h"
#include "support/let_unit_model.h"
#include "support/model_document_text.h"
#include "support/temp_folder.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "views/cap_rates_view.h"
#include "views/growth_view.h"
#include "views/tenure_cards.h"
#include "views/tenure_view.h"
#include "views/unit_view.h"

namespace brantor {
namespace {

using testing::Click;
using testing::Day;
using testing::ModalScript;

// The shared objects a model of one let property offers its dialogs, as first saved.
constexpr double kTermRate = 8;    // "Prime", the property's capitalisation profile
constexpr double kGrowthRate = 2;  // the first year of every growth and indexation profile
constexpr double kEditedTermRate = 9.5;
constexpr double kEditedRate = 4.5;

template <typename Profile>
Profile& AddProfile(VObjectListOf<Profile>& profiles, const std::string& name) {
  auto profile = std::make_unique<Profile>(&profiles);
  profile->Name = name;
  Profile& added = *profile;
  profiles.Add(profile.release());
  return added;
}

// A property valued on 1/1/2007 whose let unit refers to the property's "Prime", "Market Growth"
// and "RPI" and is held under "Head Lease", valued as a capital value on "Prime"; a property
// cost inflated by "Market Growth", a portfolio cost by the model's "National Growth", and the
// property's assumptions applying their own growth and indexation. Saved as Model.brx and shown
// in the program's main window.
class Program {
 public:
  explicit Program(const std::string& fileName) {
    VPortfolio& portfolio = data.Model.Portfolio;
    VProperty& property = portfolio.Properties.AddProperty();
    property.Name = "High Street";
    property.CurrencyCode = "GBP";
    property.Date = Day(1, 1, 2007);
    VCapProfile& prime = AddProfile(property.CapProfiles, "Prime");
    prime.Method = TCapMethod::TermReversion;
    prime.Rate1.Value = kTermRate;
    prime.Rate2.Value = 9;
    VRateProfile& growth = AddProfile(property.GrowthProfiles, "Market Growth");
    VRateProfile& indexation = AddProfile(property.IndexationProfiles, "RPI");
    VRateProfile& national = AddProfile(portfolio.GrowthProfiles, "National Growth");
    for (VRateProfile* profile : {&growth, &indexation, &national}) {
      profile->StartYear = 2007;
      profile->SetRate(0, kGrowthRate);
    }
    property.GlobalAssumptions.Growth.Apply = true;
    property.GlobalAssumptions.Indexation.Apply = true;

    VTenure& tenure = testing::LetUnitModel::AddLeasehold(property, "Head Lease");
    VHeadLease& headLease = tenure.RequireHeadLease();
    headLease.HeadRentValuation = THeadRentValuation::CapitalValue;
    headLease.CapProfileRef.SetObject(prime);

    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    unit->Name = "Unit 1";
    testing::LetUnitModel::LetFrom2005(*unit);
    unit->TenureRef.SetObject(tenure);
    unit->CapProfileRef.SetObject(prime);
    unit->GrowthProfileRef.SetObject(growth);
    unit->IndexationProfileRef.SetObject(indexation);
    property.Units.Add(unit.release());

    std::unique_ptr<VCost> cost = property.Costs.NewCost();
    cost->Name = "Insurance";
    cost->Amount = 1000;
    cost->ApplyInflation = true;
    cost->GrowthProfileRef.SetObject(growth);
    property.Costs.Add(cost.release());
    std::unique_ptr<VPortfolioCost> portfolioCost = portfolio.Costs.NewCost();
    portfolioCost->Name = "Audit";
    portfolioCost->Amount = 50;
    portfolioCost->ApplyInflation = true;
    portfolioCost->GrowthProfileRef.SetObject(national);
    portfolio.Costs.Add(portfolioCost.release());

    shellModel.shell.fileNames = {fileName};
    EXPECT_TRUE(shellModel.modelData.SaveAs());
    controller.SetUnitEditor(&unitEditor);
    form = std::make_unique<TMainForm>(
        shellModel.modelData, shellModel.shell,
        TMainForm::TSettings{.UserIniFileName = shellModel.folder.PathOf("User.ini"),
                             .Version = "1.2.3",
                             .HelpFileName = {}});
    form->resize(1000, 700);
    form->show();
    controller.ModelChanged();
    controller.SetProperty(&property);
  }

  VProperty& Property() { return *data.Model.Portfolio.Properties.GetItem(0); }
  VUnit& Unit() { return *Property().Units.GetItem(0); }
  VTenure& Tenure() { return *Property().Tenures.GetItem(0); }

  testing::ShellModel shellModel;
  VData& data = shellModel.data;
  TUnitDialogEditor unitEditor{data.Model.Options};
  TBrantorSystem system{
      std::make_unique<TBrantorController>(shellModel.modelData, shellModel.shell, nullptr),
      TSystemServices{.MessageBoxes = &shellModel.shell, .FileDialogs = &shellModel.shell}};
  TBrantorController& controller = static_cast<TBrantorController&>(system.Controller());
  std::unique_ptr<TMainForm> form;
};

// The figure a path edits, as a model holds it.
VCapProfile& Prime(VData& data) {
  return *data.Model.Portfolio.Properties.GetItem(0)->CapProfiles.GetItem(0);
}
double PrimeTermRate(VData& data) {
  return Prime(data).Rate1.Value;
}
double MarketGrowth(VData& data) {
  return data.Model.Portfolio.Properties.GetItem(0)->GrowthProfiles.GetItem(0)->GetRate(0);
}
double RPI(VData& data) {
  return data.Model.Portfolio.Properties.GetItem(0)->IndexationProfiles.GetItem(0)->GetRate(0);
}
double NationalGrowth(VData& data) {
  return data.Model.Portfolio.GrowthProfiles.GetItem(0)->GetRate(0);
}
double AssumedGrowth(VData& data) {
  return data.Model.Portfolio.Properties.GetItem(0)->GlobalAssumptions.Growth.GrowthProfile.GetRate(
      0);
}
double AssumedIndexation(VData& data) {
  return data.Model.Portfolio.Properties.GetItem(0)
      ->GlobalAssumptions.Indexation.IndexationProfile.GetRate(0);
}
double LocalTermRate(VData& data) {
  return data.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0)->LocalCapProfile.Rate1.Value;
}

// The sub-dialogs' steps: a new term rate, a new first year's rate, a new tenure name.
void NewTermRate(QDialog& capProfile) {
  auto* rate = capProfile.findChild<QLineEdit*>("Rate1");
  ASSERT_NE(rate, nullptr);
  rate->setText(QString::number(kEditedTermRate));
  emit rate->editingFinished();
  Click(capProfile, "OK");
}
void NewFirstRate(QDialog& rates) {
  auto* grid = rates.findChild<QAbstractItemView*>("Grid");
  ASSERT_NE(grid, nullptr);
  grid->model()->setData(grid->model()->index(0, 1), kEditedRate);
  Click(rates, "OK");
}
void NewTenureName(QDialog& headLease) {
  testing::Type(headLease, "Name", "Long Lease");
  Click(headLease, "OK");
}

// The dialog's step that clicks button, then leaves the dialog by Cancel.
ModalScript::Step ClickThenCancel(const char* button) {
  return [=](QDialog& dialog) {
    Click(dialog, button);
    Click(dialog, "Cancel");
  };
}

// The portfolio dialog's step that edits its first cost, then cancels.
void EditFirstPortfolioCostThenCancel(QDialog& portfolio) {
  auto* costs = portfolio.findChild<TGridView*>("tvCosts");
  ASSERT_NE(costs, nullptr);
  costs->setCurrentIndex(costs->model()->index(0, 0));
  emit costs->doubleClicked(costs->currentIndex());
  Click(portfolio, "Cancel");
}

// Whether some cell of model shows text.
bool Shows(const QAbstractItemModel& model, const QString& text) {
  for (int row = 0; row < model.rowCount(); ++row)
    for (int column = 0; column < model.columnCount(); ++column)
      if (model.index(row, column).data().toString().contains(text)) return true;
  return false;
}

struct TPath {
  const char* name;
  // Opens the first dialog as the program does.
  std::function<void(Program&)> open;
  std::vector<ModalScript::Step> steps;
  // The view that lists the edited object, and what it shows of the edit (nothing to look for
  // when empty).
  std::function<QAbstractItemModel&(TBrantorController&)> view;
  QString shown;
  // The edited figure as a model holds it, and its value after the edit.
  std::function<double(VData&)> figure;
  double edited;
};

QAbstractItemModel& CapRates(TBrantorController& views) {
  return *views.CapRatesView()->Grid().model();
}
QAbstractItemModel& Growth(TBrantorController& views) {
  return *views.GrowthView()->Grid().model();
}
QAbstractItemModel& Indexation(TBrantorController& views) {
  return *views.IndexationView()->Grid().model();
}
QAbstractItemModel& Tenures(TBrantorController& views) {
  return views.TenureView()->Cards();
}
QAbstractItemModel& Units(TBrantorController& views) {
  return *views.UnitView()->Grid().model();
}

// Opens the unit dialog as a double click on the unit in the Units view does; the view keeps its
// place, though a sub-dialog had it read the model again.
void EditUnit(Program& program) {
  program.controller.ShowUnits();
  TGridView& units = program.controller.UnitView()->Grid();
  units.FocusRecord(0);
  emit units.doubleClicked(units.currentIndex());
  EXPECT_EQ(units.FocusedRecord(), 0);
}

// A sub-dialog confirmed, the dialog it came from cancelled: the model is marked changed, the
// views read it again, File > Exit asks to save, and the file saved holds the edit.
TEST(SubDialogEdits, AConfirmedEditOfASharedObjectIsSavedWhateverBecomesOfItsDialog) {
  const std::vector<TPath> paths{
      {"the unit's capitalisation profile",
       EditUnit,
       {ClickThenCancel("btnEditCapProfile"), NewTermRate},
       CapRates,
       "9.5",
       PrimeTermRate,
       kEditedTermRate},
      {"the unit's growth profile",
       EditUnit,
       {ClickThenCancel("btnEditGrowthProfile"), NewFirstRate},
       Growth,
       "4.5",
       MarketGrowth,
       kEditedRate},
      {"the unit's indexation profile",
       EditUnit,
       {ClickThenCancel("btnEditIndexProfile"), NewFirstRate},
       Indexation,
       "4.5",
       RPI,
       kEditedRate},
      {"the unit's tenure",
       EditUnit,
       {ClickThenCancel("btnEditSuperiorInterest"), NewTenureName},
       Tenures,
       "Long Lease",
       [](VData& data) {
         return data.Model.Portfolio.Properties.GetItem(0)->Tenures.GetItem(0)->Name ==
                "Long Lease";
       },
       1},
      {"the head lease's capitalisation profile",
       [](Program& program) { program.controller.EditTenure(program.Tenure()); },
       {ClickThenCancel("btnEditCapProfile"), NewTermRate},
       CapRates,
       "9.5",
       PrimeTermRate,
       kEditedTermRate},
      {"the head lease's capitalisation profile, from inside the unit dialog",
       EditUnit,
       {ClickThenCancel("btnEditSuperiorInterest"), ClickThenCancel("btnEditCapProfile"),
        NewTermRate},
       CapRates,
       "9.5",
       PrimeTermRate,
       kEditedTermRate},
      {"the property cost's growth profile",
       [](Program& program) { program.controller.EditCost(*program.Property().Costs.GetItem(0)); },
       {ClickThenCancel("btnEditGrowthProfile"), NewFirstRate},
       Growth,
       "4.5",
       MarketGrowth,
       kEditedRate},
      {"the portfolio cost's growth profile, from inside the portfolio dialog",
       [](Program& program) { program.controller.EditPortfolio(TPortfolioDlgForm::kCosts); },
       {EditFirstPortfolioCostThenCancel, ClickThenCancel("btnEditGrowthProfile"), NewFirstRate},
       Growth,
       {},
       NationalGrowth,
       kEditedRate},
      {"the property assumptions' growth profile",
       [](Program& program) { EditPropertyAssumptions(program.Property(), program.form.get()); },
       {ClickThenCancel("btnGrowth"), NewFirstRate},
       Units,
       {},
       AssumedGrowth,
       kEditedRate},
      {"the property assumptions' indexation profile",
       [](Program& program) { EditPropertyAssumptions(program.Property(), program.form.get()); },
       {ClickThenCancel("btnIndexation"), NewFirstRate},
       Units,
       {},
       AssumedIndexation,
       kEditedRate},
  };
  for (const TPath& path : paths) {
    SCOPED_TRACE(path.name);
    testing::TempFolder models;
    const std::string fileName = models.PathOf("Model.brx");
    std::string saved;
    {
      Program program(fileName);
      int resets = 0;
      QObject::connect(&path.view(program.controller), &QAbstractItemModel::modelReset,
                       [&resets] { ++resets; });
      ModalScript script(path.steps);
      path.open(program);
      EXPECT_EQ(script.unscripted, 0);
      EXPECT_EQ(path.figure(program.data), path.edited);
      EXPECT_TRUE(program.shellModel.modelData.Modified);
      EXPECT_GT(resets, 0);
      if (!path.shown.isEmpty()) {
        EXPECT_TRUE(Shows(path.view(program.controller), path.shown));
      }

      testing::ExitProgram(*program.form, program.shellModel.shell, {TSaveAnswer::Yes});
      EXPECT_EQ(program.shellModel.shell.questions,
                std::vector<std::string>{"Do you want to save the changes to \"Model.brx\"?"});
      EXPECT_FALSE(program.form->isVisible());
      saved = testing::ModelDocumentText(program.data);
    }
    // Opened once the program has gone, so the objects read take their saved identities.
    testing::ShellModel reopened;
    ASSERT_TRUE(reopened.modelData.OpenFile(fileName));
    EXPECT_EQ(path.figure(reopened.data), path.edited);
    EXPECT_TRUE(testing::ModelDocumentText(reopened.data) == saved) << "the file is not the model";
  }
}

// The unit's own profile is part of the unit dialog's working copy: it goes with the Cancel, and
// nothing is left to save.
TEST(SubDialogEdits, TheUnitsOwnProfileGoesWithTheUnitDialogsCancel) {
  testing::TempFolder models;
  Program program(models.PathOf("Model.brx"));
  program.Unit().CapProfileRef.Clear();
  program.shellModel.modelData.Modified = false;
  ModalScript script({ClickThenCancel("btnEditCapProfile"), NewTermRate});
  EditUnit(program);
  EXPECT_EQ(script.unscripted, 0);
  EXPECT_EQ(script.captions, (std::vector<QString>{"Unit", "Capitalisation Profile"}));
  EXPECT_EQ(LocalTermRate(program.data), 6);
  EXPECT_FALSE(program.shellModel.modelData.Modified);
}

}  // namespace
}  // namespace brantor
