#pragma once

namespace brantor {

class TControllerHost;
class VCapProfile;
class VCost;
class VCustomPortfolio;
class VModel;
class VPortfolio;
class VProperty;
class VRateProfile;
class VTenure;
class VUnit;

// What the main window, views and dialogs may ask of the controller: the model's current
// portfolio and property, the views' life, and the operations on properties they offer.
class TBrantorCustomController {
  friend void MarkModelChanged();

 public:
  explicit TBrantorCustomController(VModel& model) : model_(model) {}
  virtual ~TBrantorCustomController() = default;
  TBrantorCustomController(const TBrantorCustomController&) = delete;
  TBrantorCustomController& operator=(const TBrantorCustomController&) = delete;

  VModel& GetModel() const { return model_; }
  // The master portfolio or the virtual portfolio chosen.
  VCustomPortfolio& GetPortfolio() const;
  VPortfolio& GetMasterPortfolio() const;
  // The selected property, or nullptr.
  VProperty* GetProperty() const;
  // Selects property (or nothing); the property observers are told.
  void SetProperty(VProperty* property);

  // Creates the views in host's panels; host keeps them until ReleaseViews.
  virtual void CreateViews(TControllerHost& host) = 0;
  // The host and its views are going: the controller lets go of them.
  virtual void ReleaseViews() = 0;
  // After the model was replaced: the selector filled again, the views reloaded, the title
  // renewed.
  virtual void ModelChanged() = 0;
  // Posts every view's edit in progress.
  virtual void CommitEdits() = 0;
  // The title names the open model file.
  virtual void UpdateTitle() = 0;

  virtual void AddProperty() = 0;
  // The selected property, after the user confirms; nothing without one.
  virtual void DeleteProperty() = 0;
  // The property dialog on the selected property at page (0 details, 1 categories,
  // 2 purchase/sale, 3 notes).
  virtual void EditProperty(int page) = 0;
  // Whether EditProperty and AddProperty have a dialog to open.
  virtual bool CanEditProperties() const = 0;
  // Runs edit, a dialog answering whether it was confirmed: true also when it was cancelled
  // after a dialog opened from it confirmed a change to the model, which stands either way.
  template <typename Edit>
  bool ChangedModel(Edit edit) {
    const int before = changes_;
    const bool confirmed = edit();
    return confirmed || changes_ != before;
  }
  // The Portfolio view reads its properties and their figures again, as after a valuation.
  virtual void RefreshPortfolioView() {}

  // The unit dialog on unit, a unit of a property, first on its Interest page when
  // openOnInterest; a confirmed edit marks the model changed. False on Cancel, and always while
  // the program has no unit dialog.
  virtual bool EditUnit(VUnit& /*unit*/, bool /*openOnInterest*/) { return false; }
  // The unit dialog on a new unit of property, added to its units only on OK: the unit added,
  // else nullptr.
  virtual VUnit* AddUnit(VProperty& /*property*/) { return nullptr; }

  // The dialogs of the items the lower views list, each on the item itself with its name
  // editable: true on OK, and always false while the program has no such dialog. The views mark
  // the model changed.
  virtual bool EditCapProfile(VCapProfile& /*profile*/) { return false; }
  virtual bool EditRateProfile(VRateProfile& /*profile*/) { return false; }
  virtual bool EditCost(VCost& /*cost*/) { return false; }
  // The head-lease dialog for a tenure with a head lease, else the freehold dialog.
  virtual bool EditTenure(VTenure& /*tenure*/) { return false; }
  // The Units grid's columns back in their designed order, every one shown.
  virtual void ResetUnitColumns() {}

  // The lower views, each shown in place of the one before after pending edits are posted;
  // with no property in the portfolio the user is offered to add one instead.
  virtual void ShowTenure() {}
  virtual void ShowUnits() {}
  virtual void ShowCosts() {}
  virtual void ShowCapRates() {}
  virtual void ShowGrowth() {}
  virtual void ShowIndexation() {}
  virtual void ShowReports() {}
  // The greeting page: shown at once, without posting edits or asking for a property.
  virtual void ShowHome() {}
  // Every view reads the model again, as after an edit that changed objects it shows.
  virtual void RefreshViews() {}

  // The current portfolio's dialog on the page given (details, purchase and sale, costs).
  virtual void EditPortfolio(int /*page*/) {}

  // The view preferences: read and applied at start-up, written when the main window closes,
  // and edited in their dialog, which writes them at once.
  virtual void LoadPreferences() {}
  virtual void SavePreferences() {}
  virtual void EditPreferences() {}

 protected:
  // The model now has changes to save; each call is counted. Reached from outside the controller
  // only through MarkModelChanged, the one way a window marks the model changed.
  void SetModified() {
    ++changes_;
    MarkModified();
  }
  virtual void MarkModified() = 0;

 private:
  VModel& model_;
  int changes_ = 0;
};

}  // namespace brantor
