#pragma once

#include <string>
#include <vector>

#include "ui/system/brantor_prefs.h"
#include "ui/system/custom_controller.h"

namespace brantor {

class TCapRatesViewForm;
class TCostViewForm;
class TGrowthViewForm;
class THomeViewForm;
class TModelData;
class TPortfolioViewForm;
class TReportViewForm;
class TTenureViewForm;
class TUnitViewForm;
class TViewForm;
class VMessageBoxes;
class VPropertyEditor;
class VReportLauncher;
class VUnitEditor;

// The one object that knows the main window's views: it creates them, reloads them after the
// model was replaced, keeps the title, adds and deletes properties and marks the model as
// changed after confirmed edits.
class TBrantorController : public TBrantorCustomController {
 public:
  // propertyEditor may be null while the program has no property dialog: adding and editing
  // properties then do nothing. The view preferences live in prefsFileName; with none they are
  // neither read nor written.
  TBrantorController(TModelData& modelData, VMessageBoxes& messageBoxes,
                     VPropertyEditor* propertyEditor, std::string prefsFileName = {});
  ~TBrantorController() override;

  void CreateViews(TControllerHost& host) override;
  // The Reports view, made once the facade that runs its reports exists (after the main window).
  TReportViewForm& AddReportView(VReportLauncher& launcher);
  void ReleaseViews() override;
  // Adds view to those the controller drives (not owned).
  void RegisterView(TViewForm& view);
  // Shows a lower-panel view; with no property in the portfolio it offers to add one instead.
  void ShowView(TViewForm& view);
  TViewForm* CurrentView() const { return currentView_; }
  void ModelChanged() override;
  void CommitEdits() override;
  void RefreshViews();
  void UpdateTitle() override;

  void AddProperty() override;
  void DeleteProperty() override;
  void EditProperty(int page) override;
  bool CanEditProperties() const override { return propertyEditor_ != nullptr; }
  void SetModified() override;
  void RefreshPortfolioView() override;
  // Where units are edited (not owned; null: EditUnit and AddUnit do nothing).
  void SetUnitEditor(VUnitEditor* unitEditor) { unitEditor_ = unitEditor; }
  bool EditUnit(VUnit& unit, bool openOnInterest) override;
  VUnit* AddUnit(VProperty& property) override;
  bool EditCapProfile(VCapProfile& profile) override;
  bool EditRateProfile(VRateProfile& profile) override;
  bool EditCost(VCost& cost) override;
  bool EditTenure(VTenure& tenure) override;

  void ShowTenure() override;
  void ShowUnits() override;
  void ShowCosts() override;
  void ShowCapRates() override;
  void ShowGrowth() override;
  void ShowIndexation() override;
  void ShowReports() override;
  void ShowHome() override;
  void EditPortfolio(int page) override;

  void LoadPreferences() override;
  void SavePreferences() override;
  void EditPreferences() override;
  void ResetUnitColumns() override;
  // The preferred font to every view, the saved column layout to the Units grid.
  void ApplyPreferences();
  TBrantorPrefs& Prefs() { return prefs_; }

  TPortfolioViewForm* PortfolioView() const { return portfolioView_; }
  THomeViewForm* HomeView() const { return homeView_; }
  TReportViewForm* ReportView() const { return reportView_; }
  TUnitViewForm* UnitView() const { return unitView_; }
  TTenureViewForm* TenureView() const { return tenureView_; }
  TCostViewForm* CostView() const { return costView_; }
  TCapRatesViewForm* CapRatesView() const { return capRatesView_; }
  TGrowthViewForm* GrowthView() const { return growthView_; }
  TGrowthViewForm* IndexationView() const { return indexationView_; }

 private:
  // The window of the views; raises EVError before CreateViews and after ReleaseViews.
  TControllerHost& Host() const;
  // Creates a lower view in the host's lower panel, driven with the others.
  template <class TView, class... TArguments>
  TView* AddLowerView(TArguments&&... arguments);
  // ShowView on view once it is made.
  void ShowIfMade(TViewForm* view);

  TModelData& modelData_;
  VMessageBoxes& messageBoxes_;
  TControllerHost* host_ = nullptr;
  VPropertyEditor* propertyEditor_;
  VUnitEditor* unitEditor_ = nullptr;
  std::vector<TViewForm*> views_;  // owned by their panels
  TPortfolioViewForm* portfolioView_ = nullptr;
  THomeViewForm* homeView_ = nullptr;
  TReportViewForm* reportView_ = nullptr;
  TTenureViewForm* tenureView_ = nullptr;
  TUnitViewForm* unitView_ = nullptr;
  TCostViewForm* costView_ = nullptr;
  TCapRatesViewForm* capRatesView_ = nullptr;
  TGrowthViewForm* growthView_ = nullptr;
  TGrowthViewForm* indexationView_ = nullptr;
  TViewForm* currentView_ = nullptr;
  TBrantorPrefs prefs_;
};

}  // namespace brantor
