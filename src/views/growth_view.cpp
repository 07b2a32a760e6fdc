/*
 * Shows a list of rate profiles in the shared profile view, the list being picked by the context
 * handed to the constructor. The base form asks for the property's or the portfolio's list, the
 * question goes on to the context, and the answer comes back through Bind into the data source
 * that feeds the grid. Adding and editing open the controller's dialog on a profile, and a new one
 * joins the list after the dialog is accepted.
 */
#include "views/growth_view.h"

#include <QHeaderView>

#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "ui/grid/grid_view.h"
#include "ui/system/custom_controller.h"
#include "views/rate_profile_source.h"

namespace brantor {

VRateProfileList* TGrowthContext::GetPropertyProfiles() const {
  VProperty* property = model_.GetSelectedProperty();
  return property == nullptr ? nullptr : &property->GrowthProfiles;
}

VRateProfileList& TGrowthContext::GetPortfolioProfiles() const {
  return model_.Portfolio.GrowthProfiles;
}

VRateProfileList* TIndexationContext::GetPropertyProfiles() const {
  VProperty* property = model_.GetSelectedProperty();
  return property == nullptr ? nullptr : &property->IndexationProfiles;
}

VRateProfileList& TIndexationContext::GetPortfolioProfiles() const {
  return model_.Portfolio.IndexationProfiles;
}

// The base takes the new source, and the grid hands the same object back for source_, which is why
// the downcast is valid. Neither context_ nor source_ is set while the base constructor runs.
TGrowthViewForm::TGrowthViewForm(QWidget* owner, VModel& model,
                                 std::unique_ptr<TRateProfileContext> context,
                                 const QString& caption)
    : TProfileViewForm(owner, model, new TdsRateProfile,
                       {.Caption = caption,
                        .Hint = "Edit the schedule below.  Double-click to edit details.",
                        .AddHint = "Click this button to add a new rate profile.",
                        .NewItemPrompt = "Click here to add a new profile"}),
      context_(std::move(context)),
      source_(static_cast<TdsRateProfile*>(Grid().Source())) {
  setObjectName("GrowthViewForm");
  Grid().setObjectName("tvProfiles");
  Grid().horizontalHeader()->setSectionsMovable(false);
  Grid().SetSortable(false);
}

TGrowthViewForm::~TGrowthViewForm() = default;

VObjectList* TGrowthViewForm::PropertyProfiles() const {
  return context_->GetPropertyProfiles();
}

VObjectList* TGrowthViewForm::PortfolioProfiles() const {
  return &context_->GetPortfolioProfiles();
}

// The downcast relies on PropertyProfiles and PortfolioProfiles returning nothing but rate profile
// lists. nullptr passes through and leaves the source without a list.
void TGrowthViewForm::Bind(VObjectList* list) {
  source_->SetList(static_cast<VRateProfileList*>(list));
}

bool TGrowthViewForm::AddProfile() {
  VRateProfileList* list = source_->GetList();
  if (list == nullptr) return false;
  // Held here until the dialog is accepted, so a cancelled profile is freed and the list stays as
  // it was; release then hands it to the list.
  auto profile = std::make_unique<VRateProfile>(list);
  if (!Controller().EditRateProfile(*profile)) return false;
  list->Add(profile.release());
  return true;
}

bool TGrowthViewForm::EditProfile(int record) {
  return Controller().EditRateProfile(*source_->Profile(record));
}

}  // namespace brantor
