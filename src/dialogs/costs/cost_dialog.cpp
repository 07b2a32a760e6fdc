/*
 * Lays out the shared cost rows together with a property cost's own scope, group, valuation and
 * discount rate. The constructor works in a fixed order: it creates the controls, connects them,
 * fills the scopes, binds the shared fields and then its own, and loads them all at once. A last
 * UpdateControls brings the enabling into line with the loaded values. Each binding pairs a load
 * with a store, and the cost is touched only by the stores.
 */
#include "dialogs/costs/cost_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/model/container/data.h"
#include "core/model/container/model.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/error.h"
#include "dialogs/costs/cost_rules.h"
#include "dialogs/profiles/profile_choices.h"
#include "ui/editors/elided_combo.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/form_widgets.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_values.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

// The cast gives null both for a cost without an owner and for an owner of another type, so either
// ends in the error.
VProperty& OwningProperty(VCost& cost) {
  auto* property = dynamic_cast<VProperty*>(cost.GetOwner());
  if (property == nullptr) RaiseError("The cost " + cost.Name + " belongs to no property");
  return *property;
}

}  // namespace

// The currency is needed for the base class, so a cost without a property raises its error before
// a control is created.
TCostDlgForm::TCostDlgForm(VCost& cost, QWidget* parent)
    : TCustomCostDlgForm(cost, OwningProperty(cost).CurrencyCode, ",0.00", parent),
      property_(OwningProperty(cost)),
      scope_(Named(new TElidedCombo, "Scope")),
      group_(Named(new TElidedCombo, "Group")),
      income_(Named(new QRadioButton("Income"), "btnIncome")),
      capital_(Named(new QRadioButton("Capital"), "btnCapital")),
      discountRate_(Named(new TPercentEdit, "DiscountRate")) {
  setWindowTitle("Cost");
  QWidget* page = NewSinglePage(Body(), "Details");
  const auto [leftPage, rightPage] = NewTwoColumns(page);
  TSectionForm left(leftPage);
  left.AddSection("General");
  AddName(left);
  AddAmount(left);
  left.AddRow("Scope:", scope_);
  AddApportionment(left);
  QLabel* groupLabel = left.AddRow("Group:", group_);
  // Only an editable combo takes a text that is not among its items, and this one has no items.
  // Otherwise setCurrentText would drop the loaded group and OK would store an empty one.
  group_->setEditable(true);
  // Though hidden, the combo stays bound, and so carries the cost's group unchanged from loading
  // to storing.
  group_->hide();
  groupLabel->hide();
  left.AddSection("Basis");
  AddBasis(left);
  left.AddSection("Valuation");
  auto* includeValuation = Named(new QCheckBox("Include in Valuation"), "btnIncludeValuation");
  auto* includeDCF = Named(new QCheckBox("Include in DCF"), "btnIncludeDCF");
  left.AddField(NewFieldRow({includeValuation, includeDCF}));
  income_->setChecked(true);
  auto* note = new QLabel("Note:  Capital costs are excluded from exit valuations.");
  note->setWordWrap(true);
  left.AddField(NewFieldRow({income_, capital_}));
  left.AddField(note);
  discountLabel_ = left.AddRow("Discount Rate:", discountRate_);
  left.EndPage();

  TSectionForm right(rightPage);
  right.AddSection("Schedule");
  AddSchedule(right, "Triggered (DCF only)", "Void (DCF only)");
  right.AddSection("Inflation");
  AddInflation(right);
  right.EndPage();
  // The casts give the list a single element type, which the loop needs.
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(includeValuation), static_cast<QAbstractButton*>(includeDCF),
        static_cast<QAbstractButton*>(income_), static_cast<QAbstractButton*>(capital_)})
    UpdateOnClick(button);
  // Adding the first scope below makes it current and so already runs UpdateControls. The rows of
  // basis, schedule and inflation must therefore exist by now, as their controls are null until
  // added.
  ConnectGuarded(scope_, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });

  // This entry has to stay first, since loading picks index 0 for a cost that names no unit.
  scope_->addItem("All Units", QVariant());
  for (VUnit* unit : property_.Units.Items())
    scope_->addItem(QString::fromStdString(TCostRules::ScopeCaption(*unit)), ObjectToVariant(unit));
  VPortfolio* master = MasterPortfolio(property_);
  TCustomCostDlgForm::BindFields(NamesOf(&property_.GrowthProfiles),
                                 NamesOf(master != nullptr ? &master->GrowthProfiles : nullptr));
  BindOwnFields(cost);
  Fields().Load();
  // Checking a button from code sends no clicked signal, so loading alone would leave the enabling
  // as it was before.
  UpdateControls();
  resize(620, sizeHint().height());
}

bool TCostDlgForm::Execute(VCost& cost, QWidget* parent) {
  TCostDlgForm dialog(cost, parent);
  return dialog.exec() == QDialog::Accepted;
}

void TCostDlgForm::BindOwnFields(VCost& cost) {
  Fields()
      .Custom(
          [this, &cost] {
            // The search goes by the unit itself and not by its caption, as two units may share
            // one. The second unit of the property, for example, is found at index 2, behind "All
            // Units".
            const int unit = scope_->findData(ObjectToVariant(cost.GetApplyUnit()), Qt::UserRole);
            scope_->setCurrentIndex(cost.GetApplyUnit() == nullptr ? 0 : unit);
          },
          [this, &cost] {
            VObject* unit = VariantToObject(scope_->currentData());
            PointAt(cost.ApplyUnitRef, unit);
          })
      .Custom([this, &cost] { group_->setCurrentText(QString::fromStdString(cost.Group)); },
              [this, &cost] {
                cost.Group = group_->currentText().toStdString();
                // The model keeps every group its costs name, for the cost view to offer.
                if (!cost.Group.empty()) VData::Instance().Model.GetCostGroups().Add(cost.Group);
              })
      .Boolean(findChild<QCheckBox*>("btnIncludeValuation"), cost.IncludeValuation)
      .Boolean(findChild<QCheckBox*>("btnIncludeDCF"), cost.IncludeDCF)
      .Custom(
          [this, &cost] {
            income_->setChecked(cost.Type == TCostType::Income);
            capital_->setChecked(cost.Type == TCostType::Capital);
          },
          [this, &cost] {
            // With neither button checked the type stays as it is.
            if (income_->isChecked()) cost.Type = TCostType::Income;
            if (capital_->isChecked()) cost.Type = TCostType::Capital;
          })
      .Percent(discountRate_, cost.DiscountRate);
}

void TCostDlgForm::UpdateControls() {
  // The shared controls are handled by the base class, which knows nothing of the discount rate.
  TCustomCostDlgForm::UpdateControls();
  discountRate_->setEnabled(capital_->isChecked());
  discountLabel_->setEnabled(capital_->isChecked());
}

}  // namespace brantor
