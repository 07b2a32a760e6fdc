/*
 * Builds the Units grid form over a grid source that holds the property being shown. A property
 * arrives through SetProperty, called from outside or by the observer when the model's selection
 * changes. It is stored in the source first, since the profile choices and the grid's rows are
 * both read from there. Menu and grid commands come back as record numbers, which the source turns
 * into units. Adding and editing go through the controller, while Include is changed here
 * directly.
 */
#include "views/unit_view.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "reports/driver/report_driver.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"
#include "views/unit_source.h"
#include "views/view_observer.h"

namespace brantor {

namespace {

// Appends in list order and keeps a plain pointer to each profile, so the choices must be refilled
// when the profiles change.
template <class TList>
void AddNamed(TNamedObjects& choices, const TList& profiles) {
  for (auto* profile : profiles.Items()) choices.emplace_back(profile->Name, profile);
}

}  // namespace

TUnitViewForm::TUnitViewForm(QWidget* owner, VModel& model)
    : TGridViewForm(owner, new TdsUnit,
                    {.Caption = "Units",
                     .Hint = "Edit the schedule below.  To edit unit details, double click.",
                     .AddHint = "Click this button to add a new unit.",
                     .NewItemPrompt = "Click here to add new unit"}),
      model_(model),
      source_(static_cast<TdsUnit*>(Grid().Source())) {
  setObjectName("UnitViewForm");
  Grid().setObjectName("tvUnits");
  Grid().SetEnterMovesOn(true);
  auto* defaults = new QPushButton("Defaults", this);
  defaults->setObjectName("btnDefaults");
  ButtonBar().addWidget(defaults);
  ConnectGuarded(defaults, &QPushButton::clicked, this, [] {
    if (GetBrantorSystem().MessageBoxes().Confirm("Restore default columns?"))
      Controller().ResetUnitColumns();
  });
  SetCommands(
      {.Add =
           [this] {
             // With no property selected the command returns false and the controller isn't
             // called.
             VProperty* property = source_->GetProperty();
             return property != nullptr && Controller().AddUnit(*property) != nullptr;
           },
       .Edit = [this](int record) { return Controller().EditUnit(*source_->Unit(record), false); },
       .Delete = {},
       .IsIncluded = [this](int record) { return source_->Unit(record)->Include; },
       .ToggleInclude = [this](int record) { ToggleInclude(record); },
       .Modified = {},
       .DeleteQuestion = "Delete unit?",
       .AddQuestion = "Add new unit?"});
  QMenu& popup = PopupMenu();
  QAction* valuation = new QAction("&Valuation", &popup);
  // Both calls insert before the action they are given, so the menu reads separator, Valuation,
  // Include.
  popup.insertAction(&Actions().IncludeAction(), valuation);
  popup.insertSeparator(valuation);
  ConnectGuarded(valuation, &QAction::triggered, this, [this] { Valuation(); });

  observer_ = std::make_unique<TViewObserver>(model_, TViewObserver::TKind::Property, [this] {
    if (VProperty* property = model_.GetSelectedProperty())
      SetProperty(*property);
    else
      ClearProperty();
  });
}

// Defined here, where TViewObserver is a complete type; the header only declares it, and
// unique_ptr can't delete an incomplete type.
TUnitViewForm::~TUnitViewForm() = default;

// The order matters: RefillProfiles reads the property back from the source, and Rebind comes last
// so that the grid finds both in place.
void TUnitViewForm::SetProperty(VProperty& property) {
  source_->SetProperty(&property);
  RefillProfiles();
  Rebind();
}

void TUnitViewForm::ClearProperty() {
  source_->SetProperty(nullptr);
  source_->DataChanged();
}

void TUnitViewForm::RefreshView() {
  RefillProfiles();
  source_->DataChanged();
}

void TUnitViewForm::RefillProfiles() {
  // A null object stands for the unit's own profile.
  TNamedObjects cap{{"Local", nullptr}};
  TNamedObjects growth{{"Local", nullptr}};
  if (const VProperty* property = source_->GetProperty()) {
    AddNamed(cap, property->CapProfiles);
    AddNamed(growth, property->GrowthProfiles);
  }
  AddNamed(cap, model_.Portfolio.CapProfiles);
  AddNamed(growth, model_.Portfolio.GrowthProfiles);
  source_->SetProfileChoices(std::move(cap), std::move(growth));
}

// The unit's own valuation at its property's valuation date, as a report.
void TUnitViewForm::Valuation() {
  VUnit* unit = source_->Unit(Grid().FocusedRecord());
  // No unit under the focus, as in an empty list, means no report.
  if (unit == nullptr) return;
  GetBrantorSystem().ReportDriver().UnitValuation(*source_->GetProperty(), *unit);
}

// Include is saved with the model, so closing must not lose the change unasked.
void TUnitViewForm::ToggleInclude(int record) {
  VUnit* unit = source_->Unit(record);
  unit->Include = !unit->Include;
  MarkModelChanged();
}

}  // namespace brantor
