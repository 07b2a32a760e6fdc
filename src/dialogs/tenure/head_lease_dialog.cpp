/*
 * Edits a head lease through two pages of controls bound to a working copy, and keeps the derived
 * texts and the enabled panels in step with the editors. The constructor's order matters: the
 * pages create the widgets, BindFields ties them to the copy, ShowTenure loads them and derives
 * the rest, and Connect wires the signals last. The rental profile and the valuation report first
 * pass through RecalcProfile, which stores the editors into the copy. The gearing figures and the
 * gross rent are worked out from the model's tenure instead.
 */
#include "dialogs/tenure/head_lease_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/model/costs/rent_schedule.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"
#include "core/runtime/period.h"
#include "dialogs/dcf/accounts/term_dialog.h"
#include "dialogs/profiles/chosen_profile_edit.h"
#include "dialogs/profiles/profile_choices.h"
#include "dialogs/tenure/head_lease_rules.h"
#include "dialogs/tenure/rent_dialog.h"
#include "dialogs/unit/payments/rent_payments_dialog.h"
#include "dialogs/unit/profile/rental_profile_dialog.h"
#include "dialogs/unit/unit_rules.h"
#include "engine/tenures/tenure_valuation.h"
#include "reports/driver/report_driver.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/editors/profile_combo.h"
#include "ui/forms/execute_on_copy.h"
#include "ui/forms/form_widgets.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/guards/slot_guard.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// The numbers are the values bound to HeadRentApportionMethod, so they have to agree with that
// enumeration.
const TEnumChoices kApportionMethods{{0, "(Default)"}, {1, "ERV"}, {2, "Area"}, {3, "Number"}};

void SetEnabled(const std::vector<QWidget*>& controls, bool enabled) {
  for (QWidget* control : controls) control->setEnabled(enabled);
}

// Qt makes radio buttons of one parent exclude each other by default; explicit groups keep two
// choices on the same page independent.
QRadioButton* NewRadio(const char* caption, const char* name, QButtonGroup& group) {
  auto* button = Named(new QRadioButton(caption), name);
  group.addButton(button);
  return button;
}

}  // namespace

// The head lease comes from the copy and the property from the model's tenure. All are held by
// reference, so tenure, copy and options must outlive the dialog.
TTenureDlgForm::TTenureDlgForm(VTenure& tenure, VTenure& copy, const VModelOptions& options,
                               QWidget* parent)
    : TBrantorDialog(parent),
      tenure_(tenure),
      copy_(copy),
      headLease_(copy.RequireHeadLease()),
      property_(tenure.RequireProperty()),
      options_(options),
      pages_(Named(new QTabWidget, "Pages")) {
  setWindowTitle("Head Lease");
  // Named before SetProfiles below receives this profile for the list.
  headLease_.LocalCapProfile.Name = "Local";
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);
  pages_->addTab(NewDetailsPage(), "Details");
  pages_->addTab(NewValuationPage(), "Valuation");
  // The search covers the whole widget tree, so it must come after both pages are added; a money
  // editor created later would be left without the currency.
  for (auto* amount : findChildren<TMoneyEdit*>()) amount->SetCurrency(property_.CurrencyCode);
  // The choices must be there before ShowTenure loads the fields and selects the lease's profile
  // among them.
  capProfile_->SetProfiles(&headLease_.LocalCapProfile, NamesOf(&property_.CapProfiles), {});
  BindFields();
  ShowTenure();
  Connect();
  name_->setFocus();
}

// ExecuteOnCopy takes over the copy and learns from the lambda's result whether OK was pressed.
// The dialog ends inside the lambda, so its references to the working copy do not outlast it.
bool TTenureDlgForm::Execute(VTenure& tenure, std::unique_ptr<VTenure> copy,
                             const VModelOptions& options, QWidget* parent) {
  return ExecuteOnCopy(tenure, std::move(copy), [&](VTenure& working) {
    TTenureDlgForm dialog(tenure, working, options, parent);
    return dialog.exec() == QDialog::Accepted;
  });
}

// Only the widgets that other methods use are kept as members. BindFields finds the rest by type
// and object name, so a name changed here must change there too, or the lookup gives null.
QWidget* TTenureDlgForm::NewDetailsPage() {
  auto* page = new QWidget;
  const auto [leftPage, rightPage] = NewTwoColumns(page);
  TSectionForm left(leftPage);
  left.AddSection("General");
  name_ = NewText("Name");
  left.AddRow("Name:", name_);
  left.AddRow("Landlord:", NewText("Landlord"));

  left.AddSection("Head Rent");
  auto* methods = new QButtonGroup(this);
  rentalProfile_ = NewRadio("Rental Profile", "btnRentalProfile", *methods);
  left.AddField(rentalProfile_);
  auto* currentRent = Named(new TMoneyEdit, "CurrentRent");
  auto* erv = Named(new TMoneyEdit, "ERV");
  auto* geared = Named(new QCheckBox("Geared"), "btnGeared");
  gearing_ = Named(new TPercentEdit, "Gearing");
  gearingValue_ = Named(new QLabel, "lblGearingValue");
  gearedTo_ = Named(new TEnumCombo, "GearedTo");
  // UpdateGearingValues casts these numbers to THeadRentGearedTo, so 0 and 1 must stay the values
  // of passing rent and rental value.
  gearedTo_->SetChoices({{0, "Passing Rent"}, {1, "Rental Value"}});
  gearedToValue_ = Named(new QLabel, "lblGearedToValue");
  for (QLabel* figure : {gearingValue_, gearedToValue_}) {
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figure->setMinimumWidth(80);
  }
  rentReceived_ = NewRentReceivedField();
  QToolButton* received = NewEllipsis("btnRentReceived");
  auto* advanced = NewSideButton("Advanced...", "btnProfile");
  ConnectGuarded(received, &QToolButton::clicked, this, [this] { EditRentReceived(); });
  ConnectGuarded(advanced, &QPushButton::clicked, this, [this] { EditProfile(); });
  QLabel* currentRentLabel = left.AddRow("Current Rent:", currentRent);
  QLabel* ervLabel = left.AddRow("ERV:", erv);
  left.AddField(geared);
  QLabel* gearingLabel = left.AddRow("Gearing:", NewFieldRow({gearing_, gearingValue_}));
  QLabel* gearedToLabel = left.AddRow("Geared To:", NewFieldRow({gearedTo_, gearedToValue_}));
  QLabel* receivedLabel = left.AddRow("Received:", NewFieldRow({rentReceived_, received}));
  left.AddField(advanced);
  // A control missing from this list would stay enabled while the other method is chosen, which is
  // why the labels returned by AddRow are collected as well.
  profilePanel_ = {currentRentLabel, currentRent,   ervLabel,      erv,           geared,
                   gearingLabel,     gearing_,      gearingValue_, gearedToLabel, gearedTo_,
                   gearedToValue_,   receivedLabel, rentReceived_, received,      advanced};
  // In a button's caption a doubled ampersand shows as one, while a single one would mark a
  // shortcut letter. The label below has no buddy and shows its ampersand as written.
  asWhen_ = NewRadio("As && When", "btnAsWhen", *methods);
  left.AddField(asWhen_);
  // Broken by hand: a wrapped label is squeezed by the form's rows.
  auto* asWhenText = new QLabel(
      "Head rent payments occur as & when gross rent\npayments occur at the following "
      "percentage.");
  left.AddField(asWhenText);
  auto* percentage = Named(new TPercentEdit, "HeadRentPercentage");
  // AddRow adds the percentage row while this list is being built, because its label has to be
  // enabled together with the editor.
  asWhenPanel_ = {asWhenText, left.AddRow("Percentage:", percentage), percentage};
  left.EndPage();

  TSectionForm right(rightPage);
  right.AddSection("Lease");
  startDate_ = Named(new TDateEdit, "StartDate");
  right.AddRow("Start Date:", startDate_);
  right.AddRow("Next Review Date:", Named(new TDateEdit, "ReviewDate"));
  expiryDate_ = Named(new TDateEdit, "ExpiryDate");
  right.AddRow("Expiry Date:", expiryDate_);
  term_ = NewReadOnly("Term");
  QToolButton* editTerm = NewEllipsis("btnTerm");
  ConnectGuarded(editTerm, &QToolButton::clicked, this, [this] { EditTerm(); });
  right.AddRow("Term:", NewFieldRow({term_, editTerm}));
  unexpiredTerm_ = NewReadOnly("UnexpiredTerm");
  right.AddRow("Unexpired Term:", unexpiredTerm_);
  QSpinBox* frequency = NewSpin("ReviewFrequency", 0, 20);
  frequency->setValue(5);
  right.AddRow("Review Frequency:", WithUnit(frequency, "years"));
  right.AddField(Named(new QCheckBox("Upward Only"), "UpwardOnly"));
  right.AddSection("Minimum Rent");
  right.AddRow("Minimum:", Named(new TMoneyEdit, "Minimum"));
  right.AddRow("Margin:", Named(new TMoneyEdit, "Margin"));
  right.AddRow("Base Rent:", Named(new TMoneyEdit, "BaseRent"));
  right.AddSection("Apportionment");
  auto* method = Named(new TEnumCombo, "ApportionMethod");
  method->SetChoices(kApportionMethods);
  right.AddRow("Method:", method);
  right.EndPage();
  return page;
}

// Two choices are nested here, each with its own group: how the head lease is valued and, for an
// income deduction, what it is deducted from. Switching to capital value therefore disables the
// deduction pair without clearing its choice.
QWidget* TTenureDlgForm::NewValuationPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Valuation");
  auto* valuations = new QButtonGroup(this);
  incomeDeduction_ = NewRadio("Income Deduction", "btnIncomeDeduction", *valuations);
  form.AddField(incomeDeduction_);
  auto* deductions = new QButtonGroup(this);
  eachUnit_ = NewRadio("from each unit", "btnEachUnit", *deductions);
  totalGrossRent_ = NewRadio("from total gross rent", "btnTotalGrossRent", *deductions);
  // The blank label only indents the button beneath the choice it belongs to.
  form.AddField(NewFieldRow({new QLabel("    "), eachUnit_}));
  form.AddField(NewFieldRow({new QLabel("    "), totalGrossRent_}));
  deductionPanel_ = {eachUnit_, totalGrossRent_};

  capitalValue_ = NewRadio("Capital Value", "btnCapitalValue", *valuations);
  form.AddField(capitalValue_);
  capProfile_ = Named(new TProfileCombo, "CapProfile");
  capProfile_->setMinimumWidth(150);
  QToolButton* editProfile = NewEllipsis("btnEditCapProfile");
  ConnectGuarded(editProfile, &QToolButton::clicked, this, [this] { EditCapProfile(); });
  QLabel* profileLabel = form.AddRow("Profile:", NewFieldRow({capProfile_, editProfile}));
  overageEnabled_ = Named(new QCheckBox("Overage"), "btnOverageEnabled");
  overageEndDate_ = Named(new TDateEdit, "OverageEndDate");
  QLabel* overageLabel = form.AddRow("Date:", overageEndDate_);
  form.AddField(overageEnabled_);
  // The hidden overage controls are still created and bound, so their values take part in loading
  // and storing like the others. The casts give the list a single element type, which the loop
  // needs.
  for (QWidget* hidden :
       {static_cast<QWidget*>(overageEnabled_), static_cast<QWidget*>(overageEndDate_),
        static_cast<QWidget*>(overageLabel)})
    hidden->hide();
  // The overage date is not in the panel because it also depends on the overage box;
  // UpdateValuationPanels handles it separately.
  capitalPanel_ = {profileLabel, capProfile_, editProfile, overageEnabled_};

  auto* valuation = Named(new QPushButton("Valuation..."), "btnValuation");
  valuation->setToolTip("Displays the valuation");
  auto* grossRent = Named(new QPushButton("Gross Rent..."), "btnGrossRent");
  ConnectGuarded(valuation, &QPushButton::clicked, this, [this] { ShowValuation(); });
  ConnectGuarded(grossRent, &QPushButton::clicked, this, [this] { ShowGrossRent(); });
  form.AddSection("Reports");
  form.AddField(NewFieldRow({valuation, grossRent}));
  form.EndPage();
  return page;
}

// Ties each editor to its field in the working copy. A Custom entry has two halves: the first
// shows the value when the fields are loaded, the second writes it back when they are stored.
void TTenureDlgForm::BindFields() {
  // The lambdas outlive this method. Capturing this reference by reference binds them to the head
  // lease itself, not to the local name, so they stay valid as long as the copy does.
  VHeadLease& lease = headLease_;
  const auto money = [this](const char* name) { return findChild<TMoneyEdit*>(name); };
  const auto date = [this](const char* name) { return findChild<TDateEdit*>(name); };
  Fields()
      .Text(name_, copy_.Name)
      .Text(findChild<QLineEdit*>("Landlord"), lease.Landlord)
      .Custom(
          [this, &lease] {
            // In an exclusive group the checked button cannot be unchecked directly; checking the
            // other one moves the mark. Both calls are therefore needed, whichever method the
            // lease has.
            rentalProfile_->setChecked(lease.HeadRent == THeadRentMethod::Profile);
            asWhen_->setChecked(lease.HeadRent == THeadRentMethod::AsWhen);
          },
          [this, &lease] {
            // With neither button checked the lease gets the Profile method.
            lease.HeadRent =
                asWhen_->isChecked() ? THeadRentMethod::AsWhen : THeadRentMethod::Profile;
          })
      .Amount(money("CurrentRent"), lease.CurrentRent)
      .Amount(money("ERV"), lease.ERV.Value)
      .Boolean(findChild<QCheckBox*>("btnGeared"), lease.Geared)
      .Percent(gearing_, lease.Gearing)
      .Enumeration(gearedTo_, lease.HeadRentGearedTo)
      .Percent(findChild<TPercentEdit*>("HeadRentPercentage"), lease.HeadRentPercentage)
      .Date(startDate_, lease.Lease.StartDate)
      .Date(date("ReviewDate"), lease.NextReviewDate)
      .Date(expiryDate_, lease.Lease.ExpiryDate)
      .Integer(findChild<QSpinBox*>("ReviewFrequency"), lease.Lease.ReviewFrequency)
      .Boolean(findChild<QCheckBox*>("UpwardOnly"), lease.Lease.UpwardOnly)
      .Amount(money("Minimum"), lease.MinimumRent.Minimum)
      .Amount(money("Margin"), lease.MinimumRent.Margin)
      .Amount(money("BaseRent"), lease.MinimumRent.BaseRent)
      .Enumeration(findChild<TEnumCombo*>("ApportionMethod"), lease.HeadRentApportionMethod)
      .Custom(
          [this, &lease] {
            incomeDeduction_->setChecked(lease.HeadRentValuation ==
                                         THeadRentValuation::IncomeDeduction);
            capitalValue_->setChecked(lease.HeadRentValuation == THeadRentValuation::CapitalValue);
            eachUnit_->setChecked(lease.HeadRentDeduction == THeadRentDeduction::EachUnit);
            totalGrossRent_->setChecked(lease.HeadRentDeduction ==
                                        THeadRentDeduction::TotalGrossRent);
          },
          [this, &lease] {
            // With no button of a pair checked, the second value of that pair is stored. The
            // deduction is written even while its buttons are disabled, so it is kept when the
            // capital value is chosen.
            lease.HeadRentValuation = incomeDeduction_->isChecked()
                                          ? THeadRentValuation::IncomeDeduction
                                          : THeadRentValuation::CapitalValue;
            lease.HeadRentDeduction = eachUnit_->isChecked() ? THeadRentDeduction::EachUnit
                                                             : THeadRentDeduction::TotalGrossRent;
          })
      .Custom([this, &lease] { capProfile_->SetValue(&lease.GetCapProfile()); },
              [this, &lease] { PointAt(lease.CapProfileRef, capProfile_->Value()); })
      .Boolean(overageEnabled_, lease.Overage.Enabled)
      .Date(overageEndDate_, lease.Overage.EndDate)
      .Custom([this] { ShowRentReceived(); }, [] {});
}

// Buttons are wired through clicked, which setChecked does not send, so loading the fields does
// not run their handlers. The combo's currentIndexChanged can also follow a change made by code;
// ShowTenure repeats the updates once all fields are loaded.
void TTenureDlgForm::Connect() {
  for (QRadioButton* method : {rentalProfile_, asWhen_})
    ConnectGuarded(method, &QRadioButton::clicked, this, [this] { UpdateMethodPanels(); });
  // The overage box joins the two valuation buttons because its state helps decide whether the
  // date is enabled. QAbstractButton is the base they share.
  for (QAbstractButton* valuation : {static_cast<QAbstractButton*>(incomeDeduction_),
                                     static_cast<QAbstractButton*>(capitalValue_),
                                     static_cast<QAbstractButton*>(overageEnabled_)})
    ConnectGuarded(valuation, &QAbstractButton::clicked, this, [this] { UpdateValuationPanels(); });
  ConnectGuarded(gearing_, &TPercentEdit::editingFinished, this, [this] { UpdateGearingValues(); });
  ConnectGuarded(gearedTo_, &TEnumCombo::currentIndexChanged, this, [this](int) {
    UpdateMethodPanels();
    UpdateGearingValues();
  });
  ConnectGuarded(startDate_, &TDateEdit::editingFinished, this, [this] { UpdateTerm(); });
  // The unexpired term counts from the valuation date, not from the start, so only a new expiry
  // refreshes it; the start date above changes the term alone.
  ConnectGuarded(expiryDate_, &TDateEdit::editingFinished, this, [this] {
    UpdateTerm();
    UpdateUnexpiredTerm();
  });
}

// Loading comes first because the updates read the editors, not the copy. It also replaces
// whatever the editors held, so a caller with unsaved input must store it beforehand, as
// RecalcProfile does.
void TTenureDlgForm::ShowTenure() {
  Fields().Load();
  UpdateMethodPanels();
  UpdateTerm();
  UpdateUnexpiredTerm();
  UpdateValuationPanels();
  UpdateGearingValues();
}

// Asks the buttons rather than the lease, whose method changes only when the fields are stored.
void TTenureDlgForm::UpdateMethodPanels() {
  SetEnabled(profilePanel_, rentalProfile_->isChecked());
  SetEnabled(asWhenPanel_, asWhen_->isChecked());
}

void TTenureDlgForm::UpdateValuationPanels() {
  SetEnabled(deductionPanel_, incomeDeduction_->isChecked());
  SetEnabled(capitalPanel_, capitalValue_->isChecked());
  // Both conditions must hold: a ticked overage box does not enable the date while income
  // deduction is chosen.
  overageEndDate_->setEnabled(capitalValue_->isChecked() && overageEnabled_->isChecked());
}

// Combines the percentage and the choice now in the editors with the rents of the model's tenure.
// The call also rebuilds the property's rent schedules, so each update costs more than setting two
// labels.
void TTenureDlgForm::UpdateGearingValues() {
  std::optional<THeadRentGearedTo> gearedTo;
  // An index of -1 means nothing is selected; gearedTo then stays empty and both figures come out
  // as zero.
  if (gearedTo_->currentIndex() >= 0) gearedTo = static_cast<THeadRentGearedTo>(gearedTo_->Value());
  const THeadLeaseRules::TGearing figures =
      THeadLeaseRules::Gearing(tenure_, options_, gearedTo, gearing_->Value());
  gearedToValue_->setText(QString::fromStdString(figures.GearedTo));
  gearingValue_->setText(QString::fromStdString(figures.Gearing));
}

void TTenureDlgForm::UpdateTerm() {
  // Uses the dates in the editors, so the text is right before anything is stored.
  term_->setText(
      QString::fromStdString(TUnitRules::TermText(startDate_->Value(), expiryDate_->Value())));
}

void TTenureDlgForm::UpdateUnexpiredTerm() {
  unexpiredTerm_->setText(QString::fromStdString(
      THeadLeaseRules::UnexpiredTermText(expiryDate_->Value(), property_.Date)));
}

// A long pattern's name is cut by the field, so the tip carries it whole.
void TTenureDlgForm::ShowRentReceived() {
  // Runs on every load as well as after the payments dialog, since BindFields registers it with an
  // empty storing half: the text is derived and is not read back.
  const QString description = QString::fromStdString(headLease_.RentReceived.GetDescription());
  rentReceived_->setText(description);
  rentReceived_->setToolTip(description);
  rentReceived_->setCursorPosition(0);
}

// Storing must come first: the calculation would otherwise use outdated values, and the load in
// ShowTenure would overwrite what the user typed. Only the working copy changes, so Cancel still
// discards it all.
void TTenureDlgForm::RecalcProfile() {
  Fields().Store();
  headLease_.CalcRentalProfile(property_.Date);
  ShowTenure();
}

// The term has no field of its own in the bindings; it takes effect by moving the expiry date.
void TTenureDlgForm::EditTerm() {
  // No value means there is no term to apply, and the dates stay as they are.
  const std::optional<VPeriod> term = EditTermText(*term_, this);
  if (!term) return;
  // Without a start there is nothing to count the term from.
  const TDateTime start = startDate_->Value();
  if (start > 0) expiryDate_->SetValue(PeriodEndDate(*term, start));
  // Called directly because editingFinished follows the user's own editing of the date, not a
  // value set by code.
  UpdateUnexpiredTerm();
}

// The payments dialog works on the copy's RentReceived itself, outside the bound fields, so only
// the text needs refreshing here, and only after OK.
void TTenureDlgForm::EditRentReceived() {
  if (!TRentPaymentsDlgForm::Execute(headLease_.RentReceived, this)) return;
  ShowRentReceived();
}

// Without the recalculation the dialog would open on a profile that lacks the latest edits on the
// pages.
void TTenureDlgForm::EditProfile() {
  RecalcProfile();
  TRentalProfileDlgForm::Execute(headLease_.RentalProfile, headLease_.Calculator, true,
                                 property_.CurrencyCode, property_.Date, this);
}

void TTenureDlgForm::EditCapProfile() {
  EditChosenCapProfile(*capProfile_, TLocalProfile::InWorkingCopy, this);
}

// Reports on the working copy, so the valuation reflects edits that have not been confirmed with
// OK.
void TTenureDlgForm::ShowValuation() {
  RecalcProfile();
  GetBrantorSystem().ReportDriver().TenureValuation(property_, copy_);
}

// Builds the schedule from the model's tenure, so edits made in this dialog do not show in it. The
// local schedule lives until the modal rent dialog is closed.
void TTenureDlgForm::ShowGrossRent() {
  VRentSchedule schedule;
  VTenureValuation(options_).BuildRentSchedule(tenure_, schedule, property_.Date);
  TRentDlgForm::Execute(schedule, property_.CurrencyCode, this);
}

}  // namespace brantor
