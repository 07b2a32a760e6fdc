#pragma once

#include <memory>

#include "views/grid_view_form.h"

class QRadioButton;
class QToolButton;

namespace brantor {

class TViewObserver;
class VModel;
class VObjectList;

// A view of profiles shared by reference: those of the selected property or those of the master
// portfolio, chosen by two buttons, and a transfer of the property's profiles to the portfolio,
// where every property can use them. The profiles keep their identities when moved, so what
// uses them keeps pointing at them.
class TProfileViewForm : public TGridViewForm {
  Q_OBJECT

 public:
  ~TProfileViewForm() override;

  void RefreshView() override;
  // Back to the property's profiles.
  void ResetView() override;

  // Shows the chosen scope's profiles again.
  void UpdateProfiles();
  // Asks, then moves every profile of the property to the end of the portfolio's list and shows
  // that; nothing while the portfolio's are shown or no property is selected.
  void TransferProfiles();
  bool PropertyChosen() const;

 protected:
  TProfileViewForm(QWidget* owner, VModel& model, TGridDataSource* source, const TTexts& texts);

  VModel& Model() const { return model_; }
  // The selected property's list of this kind, or nullptr without one.
  virtual VObjectList* PropertyProfiles() const = 0;
  virtual VObjectList* PortfolioProfiles() const = 0;
  // Binds the source to list, or to nothing.
  virtual void Bind(VObjectList* list) = 0;
  // A new profile in its dialog, added to the list shown on OK; the profile at record in its
  // dialog. True on OK.
  virtual bool AddProfile() = 0;
  virtual bool EditProfile(int record) = 0;
  // The list shown now, or nullptr.
  VObjectList* Shown() const;

 private:
  void ScopeChosen();

  VModel& model_;
  QRadioButton* btnPortfolio_;
  QRadioButton* btnProperty_;
  QToolButton* btnTransfer_;
  std::unique_ptr<TViewObserver> observer_;
};

}  // namespace brantor
