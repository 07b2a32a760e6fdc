/*
 * Edits a VModelOptions on three tabbed pages. Each page function builds its editors and also
 * registers them with Fields(), so one Load in the constructor fills them all. The perpetuity
 * threshold can be edited only while its check box is ticked, which YPPerpClick enforces both on
 * toggling and once at the start. Execute runs the dialog on a copy of the options.
 */
#include "dialogs/options/model_options_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/settings/model_options.h"
#include "ui/editors/enum_combo.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/section_form.h"

namespace brantor {

namespace {

// Shared by both column choices and the sort order, so a unit field added here is offered in all
// three.
TEnumCombo* NewUnitFieldCombo(const char* name) {
  auto* combo = new TEnumCombo;
  combo->setObjectName(name);
  combo->SetChoices({{static_cast<int>(TUnitField::Name), "Unit Name"},
                     {static_cast<int>(TUnitField::Ref), "Unit Ref"},
                     {static_cast<int>(TUnitField::Tenant), "Tenant Name"}});
  return combo;
}

QCheckBox* NewCheckBox(const char* name, const char* caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

}  // namespace

TModelOptionsDlgForm::TModelOptionsDlgForm(VModelOptions& options, QWidget* parent)
    : TBrantorDialog(parent) {
  setObjectName("ModelOptionsDlgForm");
  setWindowTitle("Options");
  // The pages are built before Load and YPPerpClick below: they register the fields that Load
  // fills, and the Compatibility page creates the two widgets that YPPerpClick uses.
  auto* pages = new QTabWidget(Body());
  pages->setObjectName("Pages");
  pages->addTab(NewCashflowPage(options), "Cashflow");
  pages->addTab(NewReportsPage(options), "Reports");
  pages->addTab(NewCompatibilityPage(options), "Compatibility");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages);
  Fields().Load();
  // Loading an unticked box into a box already unticked emits no toggled signal, so the
  // threshold's state is set here once by hand.
  YPPerpClick();
  // An opening size only: at least 499 by 439, and the user may still resize the dialog.
  resize(sizeHint().expandedTo(QSize(499, 439)));
}

// The bindings made here hold references into options, which must therefore outlive the dialog;
// the other two pages do the same.
QWidget* TModelOptionsDlgForm::NewCashflowPage(VModelOptions& options) {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Display");
  TEnumCombo* column1 = NewUnitFieldCombo("Column1");
  TEnumCombo* column2 = NewUnitFieldCombo("Column2");
  form.AddRow("Column 1:", column1);
  form.AddRow("Column 2:", column2);

  form.AddSection("Rent");
  QCheckBox* apportionRent = NewCheckBox("ApportionRent", "Apportion at start and exit");
  QCheckBox* apportionReviews = NewCheckBox("ApportionReviews", "Apportion reviews");
  // Kept for models that still use them; not offered any more, so they keep what was loaded.
  QCheckBox* legacyRentGenerator = NewCheckBox("LegacyRentGenerator", "Legacy Rent Generator");
  auto* apportionRentMethod = new TEnumCombo;
  apportionRentMethod->setObjectName("ApportionRentMethod");
  apportionRentMethod->SetChoices({{static_cast<int>(TApportionRentMethod::Standard), "Standard"},
                                   {static_cast<int>(TApportionRentMethod::Period), "Period"}});
  form.AddField(apportionRent);
  form.AddField(apportionReviews);
  form.AddField(legacyRentGenerator);
  form.AddField(apportionRentMethod);
  // Hidden, yet still bound below like the visible editors, so their values are loaded and stored
  // with the rest.
  legacyRentGenerator->hide();
  apportionRentMethod->hide();

  form.AddSection("Unit Ordering");
  TEnumCombo* unitSortBy = NewUnitFieldCombo("UnitSortBy");
  form.AddRow("Sort By:", unitSortBy);

  form.AddSection("Apportionment");
  auto* apportionMethod = new TEnumCombo;
  apportionMethod->setObjectName("ApportionMethod");
  apportionMethod->SetChoices({{static_cast<int>(TApportionMethod::ERV), "ERV"},
                               {static_cast<int>(TApportionMethod::Area), "Area"},
                               {static_cast<int>(TApportionMethod::Number), "Number"}});
  form.AddRow("Method:", apportionMethod);
  form.EndPage();

  // The apportionment method has its own load and store. On loading, std::max lifts a value
  // ordered before ERV up to ERV, since the combo has no choice for it; Area and Number pass
  // unchanged. This relies on ERV being the lowest of the three offered. Storing writes back what
  // the combo holds, so pressing OK turns such a lower value into ERV even if the user touched
  // nothing.
  Fields()
      .Enumeration(column1, options.Column1)
      .Enumeration(column2, options.Column2)
      .Boolean(apportionRent, options.ApportionRentStartExit)
      .Boolean(apportionReviews, options.ApportionRentReviews)
      .Boolean(legacyRentGenerator, options.UseOldRentGenerator)
      .Enumeration(apportionRentMethod, options.ApportionRentMethod)
      .Enumeration(unitSortBy, options.UnitSort)
      // The model's own method has no Default: a model that has none shows ERV and gets it.
      .Custom(
          [apportionMethod, &options] {
            apportionMethod->SetValue(
                static_cast<int>(std::max(options.ApportionMethod, TApportionMethod::ERV)));
          },
          [apportionMethod, &options] {
            options.ApportionMethod = static_cast<TApportionMethod>(apportionMethod->Value());
          });
  return page;
}

QWidget* TModelOptionsDlgForm::NewReportsPage(VModelOptions& options) {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Valuation");
  QCheckBox* headRentDetail = NewCheckBox("HeadRentDetail", "Head Rent Detail");
  QCheckBox* costDetail = NewCheckBox("CostDetail", "Cost Detail");
  form.AddField(headRentDetail);
  form.AddField(costDetail);
  form.EndPage();
  // These two belong to the nested ReportOptions, not to the model options directly.
  Fields()
      .Boolean(headRentDetail, options.ReportOptions.ValuationHeadRentDetail)
      .Boolean(costDetail, options.ReportOptions.ValuationCostDetail);
  return page;
}

QWidget* TModelOptionsDlgForm::NewCompatibilityPage(VModelOptions& options) {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Valuation");
  ypPerp_ = NewCheckBox("YPPerp", "Use Parry's YP perp. for terms over");
  // A spin box forces its value into its range, so the range is set from the stored threshold
  // before Load. A threshold of 40 gives 0 to 9999, one of 12000 gives 0 to 12000, and one of -5
  // gives -5 to 9999.
  ypPerpThreshold_ = new QSpinBox;
  ypPerpThreshold_->setObjectName("YPPerpThreshold");
  // Widened to hold a stored threshold beyond the usual range, so that OK does not change it.
  ypPerpThreshold_->setRange(std::min(0, options.YPPerpThreshold),
                             std::max(9999, options.YPPerpThreshold));
  form.AddField(NewFieldRow({ypPerp_, ypPerpThreshold_, new QLabel("years")}));
  QCheckBox* rentFreeERV = NewCheckBox("RentFreeERV", "ERV at end of rent-free period");
  form.AddField(rentFreeERV);
  form.EndPage();
  // Connected before the fields are loaded, so a box that Load ticks also enables the threshold.
  connect(ypPerp_, &QCheckBox::toggled, this, &TModelOptionsDlgForm::YPPerpClick);
  Fields()
      .Boolean(ypPerp_, options.YPPerp)
      .Integer(ypPerpThreshold_, options.YPPerpThreshold)
      .Boolean(rentFreeERV, options.RentFreeERV);
  return page;
}

// Disabling leaves the number in the spin box, so unticking and ticking again brings back the same
// threshold.
void TModelOptionsDlgForm::YPPerpClick() {
  ypPerpThreshold_->setEnabled(ypPerp_->isChecked());
}

bool TModelOptionsDlgForm::Execute(VModelOptions& options, QWidget* parent) {
  return ExecuteDialogOnCopy<TModelOptionsDlgForm>(options, parent);
}

}  // namespace brantor
