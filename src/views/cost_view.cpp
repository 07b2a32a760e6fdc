/*
 * Shows the selected property's costs and keeps the choices of the Scope cells in step with that
 * property's units. When the selection changes, the observer refills the scopes and then either
 * binds the new property's costs or empties the grid. Adding and editing details go through the
 * controller's cost dialog, while the base class marks the model changed.
 */
#include "views/cost_view.h"

#include <memory>

#include "core/model/container/model.h"
#include "core/model/costs/cost_list.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "ui/grid/grid_view.h"
#include "ui/system/custom_controller.h"
#include "views/cost_source.h"
#include "views/view_observer.h"

namespace brantor {

namespace {

// A unit by its name, else its reference, else its tenant.
std::string ScopeName(const VUnit& unit) {
  if (!unit.Name.empty()) return unit.Name;
  // A unit without a name but with reference 2B is listed as 2B; the tenant serves only when both
  // are empty.
  return unit.Ref.empty() ? unit.Tenant : unit.Ref;
}

}  // namespace

TCostViewForm::TCostViewForm(QWidget* owner, VModel& model)
    : TGridViewForm(owner, new TdsCost,
                    {.Caption = "Costs",
                     .Hint = "Edit the schedule below.  To edit cost details, double click.",
                     .AddHint = "Click this button to add a new cost.",
                     .NewItemPrompt = "Click here to add a new cost"}),
      model_(model),
      source_(static_cast<TdsCost*>(Grid().Source())) {
  setObjectName("CostViewForm");
  Grid().setObjectName("tvCosts");
  Grid().SetEnterMovesOn(true);
  SetCommands({.Add =
                   [this] {
                     // Without a selected property the source has no list, and Add answers false
                     // before a dialog opens.
                     VCostList* costs = source_->GetList();
                     if (costs == nullptr) return false;
                     // The list makes the cost but does not hold it yet: it is owned here until
                     // the dialog is confirmed, so Cancel frees it and the list stays as it was.
                     std::unique_ptr<VCost> cost = costs->NewCost();
                     if (!Controller().EditCost(*cost)) return false;
                     costs->Add(cost.release());
                     return true;
                   },
               .Edit = [this](int record) { return Controller().EditCost(*source_->Cost(record)); },
               .Delete = {},
               .IsIncluded = {},
               .ToggleInclude = {},
               .Modified = {},
               .DeleteQuestion = "Delete cost?",
               .AddQuestion = "Add new cost?"});
  // The scopes come first, so that the grid finds the new property's units among the choices when
  // SetCosts makes it read the rows again.
  observer_ = std::make_unique<TViewObserver>(model_, TViewObserver::TKind::Property, [this] {
    RefillScopes();
    if (VProperty* property = model_.GetSelectedProperty())
      SetCosts(*property);
    else
      ClearCosts();
  });
  RefillScopes();
}

TCostViewForm::~TCostViewForm() = default;

void TCostViewForm::SetCosts(VProperty& property) {
  // List and currency are both set before Rebind announces the data, or the new amounts could be
  // drawn in the former property's currency.
  source_->SetList(&property.Costs);
  source_->SetCurrencyCode(property.CurrencyCode);
  Rebind();
}

void TCostViewForm::ClearCosts() {
  // The list is dropped before DataChanged, so the grid reads zero records instead of the former
  // property's costs.
  source_->SetList(nullptr);
  source_->DataChanged();
}

void TCostViewForm::RefreshView() {
  // Keeps the list already bound and does not go through Rebind, so the focus is not sent back to
  // the first record.
  RefillScopes();
  source_->DataChanged();
}

void TCostViewForm::RefillScopes() {
  // The nullptr beside All Units is what the source takes as clearing a cost's unit. The other
  // entries point at the property's own units, so the choices must be refilled when those units
  // change.
  TNamedObjects scopes{{"All Units", nullptr}};
  if (const VProperty* property = model_.GetSelectedProperty())
    for (VUnit* unit : property->Units.Items()) scopes.emplace_back(ScopeName(*unit), unit);
  source_->SetScopeChoices(std::move(scopes));
}

}  // namespace brantor
