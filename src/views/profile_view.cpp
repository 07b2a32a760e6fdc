/*
 * Switches one grid between the selected property's profiles and the portfolio's, and moves the
 * former into the latter. The radio buttons hold the scope, with no separate field for it: Shown
 * reads them, Bind gives the list to the derived view's source, and Rebind fills the grid. An
 * observer on the model repeats this for the property. Code that sets a radio button itself must
 * call ScopeChosen afterwards, because Qt emits clicked for the user's clicks but not for
 * setChecked.
 */
#include "views/profile_view.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include "core/identity/object_list.h"
#include "core/model/container/model.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"
#include "views/view_observer.h"

namespace brantor {

TProfileViewForm::TProfileViewForm(QWidget* owner, VModel& model, TGridDataSource* source,
                                   const TTexts& texts)
    : TGridViewForm(owner, source, texts),
      model_(model),
      btnPortfolio_(new QRadioButton("Portfolio", this)),
      btnProperty_(new QRadioButton("Property", this)),
      btnTransfer_(new QToolButton(this)) {
  btnPortfolio_->setObjectName("btnPortfolio");
  btnProperty_->setObjectName("btnProperty");
  btnTransfer_->setObjectName("btnTransfer");
  btnTransfer_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  btnTransfer_->setToolTip("Transfer the property's profiles to the portfolio");
  // The starting scope. Radio buttons with the same parent exclude each other in Qt, so checking
  // one unchecks the other.
  btnProperty_->setChecked(true);
  // Hidden while the portfolio's profiles are shown, its place kept so the radios stay put.
  QSizePolicy transferPolicy = btnTransfer_->sizePolicy();
  transferPolicy.setRetainSizeWhenHidden(true);
  btnTransfer_->setSizePolicy(transferPolicy);
  ButtonBar().addWidget(btnPortfolio_);
  ButtonBar().addWidget(btnProperty_);
  ButtonBar().addWidget(btnTransfer_);
  ConnectGuarded(btnPortfolio_, &QRadioButton::clicked, this, [this] { ScopeChosen(); });
  ConnectGuarded(btnProperty_, &QRadioButton::clicked, this, [this] { ScopeChosen(); });
  ConnectGuarded(btnTransfer_, &QToolButton::clicked, this, [this] { TransferProfiles(); });
  // The lambdas put off the virtual calls until a command runs. AddProfile and EditProfile are
  // pure here, so they cannot be called while this constructor is running.
  SetCommands({.Add = [this] { return AddProfile(); },
               .Edit = [this](int record) { return EditProfile(record); },
               .Delete = {},
               .IsIncluded = {},
               .ToggleInclude = {},
               .Modified = {},
               .DeleteQuestion = "Delete profile?",
               .AddQuestion = "Add new profile?"});
  observer_ = std::make_unique<TViewObserver>(model_, TViewObserver::TKind::Property,
                                              [this] { UpdateProfiles(); });
}

TProfileViewForm::~TProfileViewForm() = default;

bool TProfileViewForm::PropertyChosen() const {
  return btnProperty_->isChecked();
}

// nullptr when the property scope is chosen and no property is selected; Bind has to accept that.
VObjectList* TProfileViewForm::Shown() const {
  return PropertyChosen() ? PropertyProfiles() : PortfolioProfiles();
}

// Bind comes first, since Rebind reads whatever list is bound and would otherwise show the
// previous one.
void TProfileViewForm::UpdateProfiles() {
  Bind(Shown());
  Rebind();
}

void TProfileViewForm::ScopeChosen() {
  UpdateProfiles();
  btnTransfer_->setVisible(PropertyChosen());
}

// Reads the bound list again without choosing a list anew; that is left to UpdateProfiles.
void TProfileViewForm::RefreshView() {
  Grid().Source()->DataChanged();
}

void TProfileViewForm::ResetView() {
  if (PropertyChosen()) return;
  btnProperty_->setChecked(true);
  ScopeChosen();
}

void TProfileViewForm::TransferProfiles() {
  // The portfolio scope is treated like a missing property, so there is nothing to move and no
  // question is asked.
  VObjectList* profiles = PropertyChosen() ? PropertyProfiles() : nullptr;
  if (profiles == nullptr) return;
  if (!GetBrantorSystem().MessageBoxes().Confirm("Transfer profiles to portfolio?")) return;
  profiles->MoveAllTo(*PortfolioProfiles());
  MarkModelChanged();
  // Shows the portfolio's list, where the moved profiles now are; ScopeChosen also hides the
  // transfer button.
  btnPortfolio_->setChecked(true);
  ScopeChosen();
}

}  // namespace brantor
