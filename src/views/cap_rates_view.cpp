/*
 * Supplies what a profile view needs for capitalisation rates: its texts, the property's and the
 * portfolio's lists, and the dialog for adding and editing. Bind hands one of the lists to the
 * source, and AddProfile and EditProfile then work on the list bound last.
 */
#include "views/cap_rates_view.h"

#include <memory>

#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "ui/grid/grid_view.h"
#include "ui/system/custom_controller.h"
#include "views/cap_profile_source.h"

namespace brantor {

TCapRatesViewForm::TCapRatesViewForm(QWidget* owner, VModel& model)
    : TProfileViewForm(owner, model, new TdsCapProfile,
                       {.Caption = "Capitalisation Rates",
                        .Hint = "Edit the schedule below.  Double-click to edit details.",
                        .AddHint = "Click this button to add a new capitalisation profile.",
                        .NewItemPrompt = "Click here to add a new profile"}),
      source_(static_cast<TdsCapProfile*>(Grid().Source())) {
  setObjectName("CapRatesViewForm");
  Grid().setObjectName("tvProfiles");
  Grid().SetEnterMovesOn(true);
}

VObjectList* TCapRatesViewForm::PropertyProfiles() const {
  VProperty* property = Model().GetSelectedProperty();
  return property == nullptr ? nullptr : &property->CapProfiles;
}

VObjectList* TCapRatesViewForm::PortfolioProfiles() const {
  return &Model().Portfolio.CapProfiles;
}

void TCapRatesViewForm::Bind(VObjectList* list) {
  // The cast is unchecked, so list must be a VCapProfileList or nullptr; with nullptr the source
  // shows no records and AddProfile answers false.
  source_->SetList(static_cast<VCapProfileList*>(list));
}

bool TCapRatesViewForm::AddProfile() {
  VCapProfileList* list = source_->GetList();
  if (list == nullptr) return false;
  // The new profile is owned here and stays out of the list until the dialog is confirmed, so
  // Cancel frees it and leaves the list as it was.
  auto profile = std::make_unique<VCapProfile>();
  if (!Controller().EditCapProfile(*profile)) return false;
  list->Add(profile.release());
  return true;
}

bool TCapRatesViewForm::EditProfile(int record) {
  // The dialog works on the listed profile itself, not on a copy, and record must exist because
  // the pointer is dereferenced at once.
  return Controller().EditCapProfile(*source_->Profile(record));
}

}  // namespace brantor
