#pragma once

#include <vector>

#include "ui/system/custom_controller.h"

namespace brantor {

class TModelData;
class TPortfolioViewForm;
class TViewForm;
class VMessageBoxes;
class VPropertyEditor;
class VUnitEditor;

// The one object that knows the main window's views: it creates them, reloads them after the
// model was replaced, keeps the title, adds and deletes properties and marks the model as
// changed after confirmed edits.
class TBrantorController : public TBrantorCustomController {
 public:
  // propertyEditor may be null while the program has no property dialog: adding and editing
  // properties then do nothing.
  TBrantorController(TModelData& modelData, VMessageBoxes& messageBoxes,
                     VPropertyEditor* propertyEditor);
  ~TBrantorController() override;

  void CreateViews(TControllerHost& host) override;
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
  // Where units are edited (not owned; null: EditUnit and AddUnit do nothing).
  void SetUnitEditor(VUnitEditor* unitEditor) { unitEditor_ = unitEditor; }
  bool EditUnit(VUnit& unit, bool openOnInterest) override;
  VUnit* AddUnit(VProperty& property) override;

  TPortfolioViewForm* PortfolioView() const { return portfolioView_; }

 private:
  // The window of the views; raises EVError before CreateViews and after ReleaseViews.
  TControllerHost& Host() const;

  TModelData& modelData_;
  VMessageBoxes& messageBoxes_;
  TControllerHost* host_ = nullptr;
  VPropertyEditor* propertyEditor_;
  VUnitEditor* unitEditor_ = nullptr;
  std::vector<TViewForm*> views_;  // owned by their panels
  TPortfolioViewForm* portfolioView_ = nullptr;
  TViewForm* currentView_ = nullptr;
};

}  // namespace brantor
