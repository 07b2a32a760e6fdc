/*
 * Builds a four-page dialog that edits the caller's VGlobalAssumptions. Each page method creates
 * its editors, places each group beside an Apply box and registers the editors with Fields(),
 * which ties them to members of that object; the constructor then loads them all together. An
 * Apply box enables or disables its group through UpdateApplyControls. The growth and indexation
 * profiles take another path: their buttons open a rate dialog that works on the profile directly.
 */
#include "dialogs/assumptions/assumptions_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "core/model/assumptions/global_assumptions.h"
#include "dialogs/assumptions/exit_method_choice.h"
#include "dialogs/profiles/rate_dialog.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/grid/named_choices.h"
#include "ui/guards/slot_guard.h"
#include "ui/system/shared_object_edit.h"

namespace brantor {

namespace {

// A QSpinBox holds no value outside its range, so a longer period can be neither shown nor
// entered.
constexpr int kMaxMonths = 99;

QCheckBox* NewApplyBox(const char* name) {
  return Named(new QCheckBox("Apply"), name);
}

QSpinBox* NewMonths(const char* name) {
  auto* months = Named(new QSpinBox, name);
  months->setRange(0, kMaxMonths);
  return months;
}

// A page of settings, each row an Apply box beside what it applies; the boxes share one column,
// so they line up.
class TApplyPage {
 public:
  // The page starts without a parent and is owned by the tab widget once addTab receives it. The
  // layout belongs to the page, so both outlive this builder, which is local to a page method.
  TApplyPage() : page_(new QWidget), layout_(new QGridLayout(page_)) {
    layout_->setColumnStretch(1, 1);
  }
  QWidget* Page() {
    // Gives the spare height to the row below the last one, which keeps the rows together at the
    // top. Call this after the last AddRow, as a further row would land in the stretched one.
    layout_->setRowStretch(row_, 1);
    return page_;
  }
  void AddRow(QCheckBox* apply, QWidget* applied) {
    layout_->addWidget(apply, row_, 0, Qt::AlignTop);
    // The row number advances only here, after both cells have used it.
    layout_->addWidget(applied, row_++, 1);
  }
  // A panel of labelled rows, named name.
  QWidget* NewPanel(const char* name, TSectionForm*& form) {
    auto* panel = Named(new QWidget, name);
    // Only the latest form is kept. Asking for another panel destroys the previous form, so all
    // rows of a panel must be added before the next NewPanel, and the pointer handed out is not to
    // be used after that or after the builder is gone.
    form_ = std::make_unique<TSectionForm>(panel);
    form = form_.get();
    return panel;
  }

 private:
  QWidget* page_;
  QGridLayout* layout_;
  std::unique_ptr<TSectionForm> form_;
  int row_ = 0;
};

QWidget* MonthsRow(QSpinBox* months) {
  return NewFieldRow({months, new QLabel("months")});
}

}  // namespace

TAssumptionsDlgForm::TAssumptionsDlgForm(VGlobalAssumptions& assumptions, QWidget* parent)
    : TBrantorDialog(parent), assumptions_(assumptions), pages_(new QTabWidget(Body())) {
  setObjectName("AssumptionsDlgForm");
  setWindowTitle("Assumptions");
  pages_->setObjectName("Pages");
  // The page methods also set the Apply boxes, panels and buttons that the connections and
  // UpdateApplyControls use, so the pages must be built before either.
  pages_->addTab(NewRatesPage(), "Rates");
  pages_->addTab(NewExitRatesPage(), "Exit Rates");
  pages_->addTab(NewGrowthPage(), "Growth/Indexation");
  pages_->addTab(NewLeasePage(), "Lease");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);
  for (QCheckBox* apply : {applyRates_, applyExitRates_, applyGrowth_, applyIndexation_,
                           applyRentFree_, applyFinalVoid_, applyBreak_})
    connect(apply, &QCheckBox::toggled, this, &TAssumptionsDlgForm::UpdateApplyControls);
  // Comes after all pages, since their editors have to be registered before they can be filled.
  Fields().Load();
  // Called directly as well, because toggled is emitted only on a change: a box that starts
  // unticked and is loaded as unticked sends nothing, and its group would stay enabled.
  UpdateApplyControls();
  // The content decides the size, but the width is at least 380; the height of 0 sets no minimum.
  setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

QWidget* TAssumptionsDlgForm::NewRatesPage() {
  TApplyPage page;
  TSectionForm* form = nullptr;
  pnlRates_ = page.NewPanel("pnlRates", form);
  auto* method = Named(new TEnumCombo, "Method");
  // The numbers are matched with the value of rates.Method through the binding below. A caption
  // can be reworded freely, but a number cannot change without changing which method it selects.
  method->SetChoices(
      {{0, "Term & Reversion"}, {1, "Hardcore"}, {2, "Shortcut DCF"}, {3, "Initial Yield"}});
  auto* rate1 = Named(new TPercentEdit, "Rate1");
  auto* rate2 = Named(new TPercentEdit, "Rate2");
  auto* excessRate = Named(new TPercentEdit, "ExcessRate");
  form->AddRow("Method:", method);
  form->AddRow("Rate1:", rate1);
  form->AddRow("Rate2:", rate2);
  form->AddRow("Excess Rate:", excessRate);
  applyRates_ = NewApplyBox("btnApplyRates");
  page.AddRow(applyRates_, pnlRates_);
  // Refers into the caller's object. The bindings made from it are used after this method returns,
  // so that object must outlive the dialog.
  VGlobalRateAssumptions& rates = assumptions_.Rates;
  Fields()
      .Boolean(applyRates_, rates.Apply)
      .Enumeration(method, rates.Method)
      .Percent(rate1, rates.Rate1)
      .Percent(rate2, rates.Rate2)
      .Percent(excessRate, rates.ExcessRate);
  return page.Page();
}

QWidget* TAssumptionsDlgForm::NewExitRatesPage() {
  TApplyPage page;
  TSectionForm* form = nullptr;
  pnlExitRates_ = page.NewPanel("pnlExitRates", form);
  auto* method = Named(new TEnumCombo, "ExitMethod");
  method->SetChoices(ExitMethodItems());
  auto* rate1 = Named(new TPercentEdit, "ExitRate1");
  auto* rate2 = Named(new TPercentEdit, "ExitRate2");
  form->AddRow("Method:", method);
  form->AddRow("Rate1:", rate1);
  form->AddRow("Rate2:", rate2);
  applyExitRates_ = NewApplyBox("btnApplyExitRates");
  page.AddRow(applyExitRates_, pnlExitRates_);
  VGlobalExitRateAssumptions& exitRates = assumptions_.ExitRates;
  // The exit method needs a Custom pair because its list item and its stored value are translated
  // into each other, one way on loading and the other on storing. Capturing exitRates by reference
  // binds to the caller's object, not to the local name, so the lambdas stay valid after this
  // method returns.
  Fields()
      .Boolean(applyExitRates_, exitRates.Apply)
      .Percent(rate1, exitRates.ExitRate1)
      .Percent(rate2, exitRates.ExitRate2)
      .Custom([method, &exitRates] { method->SetValue(ExitMethodItem(exitRates.ExitMethod)); },
              [method, &exitRates] { exitRates.ExitMethod = ExitMethodOfItem(method->Value()); });
  return page.Page();
}

QWidget* TAssumptionsDlgForm::NewGrowthPage() {
  TApplyPage page;
  applyGrowth_ = NewApplyBox("btnApplyGrowth");
  applyIndexation_ = NewApplyBox("btnApplyIndexation");
  btnGrowth_ = NewSideButton("Growth...", "btnGrowth");
  btnIndexation_ = NewSideButton("Indexation...", "btnIndexation");
  // A fixed size keeps the buttons from being stretched across the second column, which takes the
  // spare width.
  for (QPushButton* button : {btnGrowth_, btnIndexation_})
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  page.AddRow(applyGrowth_, btnGrowth_);
  page.AddRow(applyIndexation_, btnIndexation_);
  // The profiles' own dialog writes into them on its OK, whatever this dialog's answer.
  ConnectGuarded(btnGrowth_, &QPushButton::clicked, this, [this] {
    SharedObjectEdited(TRateDlgForm::Execute(assumptions_.Growth.GrowthProfile, false, this));
  });
  ConnectGuarded(btnIndexation_, &QPushButton::clicked, this, [this] {
    SharedObjectEdited(
        TRateDlgForm::Execute(assumptions_.Indexation.IndexationProfile, false, this));
  });
  // Only the Apply flags are bound here; the profiles themselves are left to the rate dialog.
  Fields()
      .Boolean(applyGrowth_, assumptions_.Growth.Apply)
      .Boolean(applyIndexation_, assumptions_.Indexation.Apply);
  return page.Page();
}

QWidget* TAssumptionsDlgForm::NewLeasePage() {
  TApplyPage page;
  TSectionForm* form = nullptr;
  pnlRentFree_ = page.NewPanel("pnlRentFree", form);
  QSpinBox* rentFree = NewMonths("RentFreePeriod");
  form->AddRow("Rent Free:", MonthsRow(rentFree));
  applyRentFree_ = NewApplyBox("btnApplyRentFree");
  page.AddRow(applyRentFree_, pnlRentFree_);

  // From here form points to the rows of the new panel; the rent-free row is already in place.
  pnlFinalVoid_ = page.NewPanel("pnlFinalVoid", form);
  QSpinBox* finalVoid = NewMonths("FinalVoidPeriod");
  form->AddRow("Final Void:", MonthsRow(finalVoid));
  applyFinalVoid_ = NewApplyBox("btnApplyFinalVoid");
  page.AddRow(applyFinalVoid_, pnlFinalVoid_);

  pnlBreak_ = page.NewPanel("pnlBreak", form);
  auto* breakRule = Named(new TEnumCombo, "BreakRule");
  // The choices are built from BreakRuleNames, so the list follows that table.
  breakRule->SetChoices(NamedChoices(BreakRuleNames));
  form->AddRow("Break Rule:", breakRule);
  applyBreak_ = NewApplyBox("btnApplyBreak");
  page.AddRow(applyBreak_, pnlBreak_);

  Fields()
      .Boolean(applyRentFree_, assumptions_.ReletRentFree.Apply)
      .Integer(rentFree, assumptions_.ReletRentFree.ReletRentFreePeriod)
      .Boolean(applyFinalVoid_, assumptions_.FinalVoid.Apply)
      .Integer(finalVoid, assumptions_.FinalVoid.FinalVoidPeriod)
      .Boolean(applyBreak_, assumptions_.Break.Apply)
      .Enumeration(breakRule, assumptions_.Break.BreakRule);
  return page.Page();
}

// Changes only what can be operated. The editors of a disabled group keep their contents, so
// ticking the box again brings back the values as they were. For growth and indexation the button
// itself is disabled, which closes the way to the profile.
void TAssumptionsDlgForm::UpdateApplyControls() {
  pnlRates_->setEnabled(applyRates_->isChecked());
  pnlExitRates_->setEnabled(applyExitRates_->isChecked());
  btnGrowth_->setEnabled(applyGrowth_->isChecked());
  btnIndexation_->setEnabled(applyIndexation_->isChecked());
  pnlRentFree_->setEnabled(applyRentFree_->isChecked());
  pnlFinalVoid_->setEnabled(applyFinalVoid_->isChecked());
  pnlBreak_->setEnabled(applyBreak_->isChecked());
}

bool TAssumptionsDlgForm::Execute(VGlobalAssumptions& assumptions, QWidget* parent) {
  // The dialog lives only for this call, and the edits end up in assumptions. A false result does
  // not mean that nothing changed: a growth or indexation profile confirmed in its own dialog
  // stays changed when this one is cancelled.
  TAssumptionsDlgForm dialog(assumptions, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace brantor
