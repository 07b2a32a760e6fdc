#pragma once

#include <QString>
#include <vector>

#include "views/custom_controller.h"

class QWidget;

namespace brantor {

class TModelData;
class TPortfolioViewForm;
class TViewForm;
class VMessageBoxes;
class VPropertyEditor;

// The window the controller places its views in and keeps the title of.
class TControllerHost {
 public:
  virtual ~TControllerHost() = default;
  virtual QWidget& TopPanel() = 0;
  // Shows view in the lower panel in place of the one shown before.
  virtual void ShowLowerView(TViewForm& view) = 0;
  virtual void SetTitle(const QString& title) = 0;
  // The portfolio selector filled again, its first entry chosen.
  virtual void FillVirtualPortfolios() = 0;
};

// The one object that knows the main window's views: it creates them, reloads them after the
// model was replaced, keeps the title, adds and deletes properties and marks the model as
// changed after confirmed edits.
class TBrantorController : public TBrantorCustomController {
 public:
  // propertyEditor may be null while the program has no property dialog: adding and editing
  // properties then do nothing.
  TBrantorController(TModelData& modelData, VMessageBoxes& messageBoxes, TControllerHost& host,
                     VPropertyEditor* propertyEditor);
  ~TBrantorController() override;

  void CreateViews();
  // Adds view to those the controller drives (not owned).
  void RegisterView(TViewForm& view);
  // Shows a lower-panel view; with no property in the portfolio it offers to add one instead.
  void ShowView(TViewForm& view);
  TViewForm* CurrentView() const { return currentView_; }
  void ModelChanged();
  // Posts every view's edit in progress.
  void CommitEdits();
  void RefreshViews();
  void UpdateTitle();

  void AddProperty() override;
  void DeleteProperty() override;
  void EditProperty(int page) override;
  bool CanEditProperties() const override { return propertyEditor_ != nullptr; }
  void SetModified() override;

  TPortfolioViewForm* PortfolioView() const { return portfolioView_; }

 private:
  TModelData& modelData_;
  VMessageBoxes& messageBoxes_;
  TControllerHost& host_;
  VPropertyEditor* propertyEditor_;
  std::vector<TViewForm*> views_;  // owned by their panels
  TPortfolioViewForm* portfolioView_ = nullptr;
  TViewForm* currentView_ = nullptr;
};

}  // namespace brantor
