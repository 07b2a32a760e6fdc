/*
 * Builds and runs the tabbed dialog that edits one unit of a property, working on a copy of the
 * unit passed in by the caller. The constructor makes the pages, fills the choice lists, binds
 * widgets to the unit's members and then shows the unit. Data moves both ways through Fields():
 * Load copies unit to widgets and Store copies widgets to unit. Anything that calculates from the
 * unit must therefore store first and show again afterwards. Small Update methods keep derived
 * texts and enabled states in step with the widgets, and the rules behind several of them live in
 * TUnitRules.
 */
#include "dialogs/unit/unit_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/investment/figures_in_range.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/calc_unit_rental_profile.h"
#include "core/model/units/unit.h"
#include "core/options/options.h"
#include "core/profiles/indexation.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/period.h"
#include "core/settings/category_registry.h"
#include "dialogs/categories/category_page.h"
#include "dialogs/dcf/accounts/indexation_dialog.h"
#include "dialogs/dcf/accounts/term_dialog.h"
#include "dialogs/dcf/drilldown/rental_profile_dialog.h"
#include "dialogs/profiles/chosen_profile_edit.h"
#include "dialogs/profiles/profile_choices.h"
#include "dialogs/tenure/tenure_dialogs.h"
#include "dialogs/unit/areas/area_grid_view.h"
#include "dialogs/unit/areas/area_summary.h"
#include "dialogs/unit/breaks/break_panels.h"
#include "dialogs/unit/payments/rent_payments_dialog.h"
#include "dialogs/unit/profile/rental_profile_dialog.h"
#include "dialogs/unit/unit_rules.h"
#include "reports/driver/report_driver.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/elided_combo.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/editors/profile_combo.h"
#include "ui/forms/execute_on_copy.h"
#include "ui/forms/form_widgets.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/grid/elided_tip_delegate.h"
#include "ui/grid/grid_values.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"
#include "ui/system/brantor_system.h"
#include "ui/system/shared_object_edit.h"

namespace brantor {

namespace {

// The model keeps amounts as double while the edit holds Money, so amounts that are not bound with
// Amount() pass through this pair of helpers.
void SetMoney(TMoneyEdit* edit, double value) {
  edit->SetValue(Money::FromDouble(value));
}

double MoneyOf(TMoneyEdit* edit) {
  return edit->Value().ToDouble();
}

// The width of the group ERVs' column: any amount in the currency stands whole in it.
int WidestAmountWidth(const QTableWidget& grid, const std::string& currencyCode) {
  // The designed width is a floor. With a focus margin of 2 the margins come to 2 * (2 + 1) = 6,
  // so a widest text of 90 pixels needs 96 and the column stays at 107, while a text of 110 needs
  // 116 and widens it.
  constexpr int kDesigned = 107;
  // Qt's item views pad a cell's text by the focus frame margin plus one pixel on each side;
  // leaving this out would let the widest amount be elided.
  const int margins =
      2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
  const QString widest = QString::fromStdString(TAreaSummary::WidestERV(currencyCode));
  return std::max(kDesigned, grid.fontMetrics().horizontalAdvance(widest) + margins);
}

}  // namespace

// The unit must belong to a property, because RequireProperty supplies the date, currency and
// profile lists used throughout. master_ is looked up from property_, so property_ has to be
// initialised first, which depends on the order of declaration in the class. The dialog keeps a
// reference to the copy, which must outlive it.
TUnitDlgForm::TUnitDlgForm(VUnit& copy, const VModelOptions& options, QWidget* parent)
    : TBrantorDialog(parent),
      unit_(copy),
      property_(copy.RequireProperty()),
      master_(MasterPortfolio(property_)),
      options_(options),
      pages_(Named(new QTabWidget, "Pages")),
      status_(Named(new QLabel, "Status")) {
  setWindowTitle("Unit");
  // The casts give the list one element type, since the profiles are of different classes. The
  // shared name is set before FillProfiles hands these same objects to the combos.
  for (VObject* local : {static_cast<VObject*>(&unit_.LocalCapProfile),
                         static_cast<VObject*>(&unit_.NextLease.LocalCapProfile),
                         static_cast<VObject*>(&unit_.LocalGrowthProfile),
                         static_cast<VObject*>(&unit_.LocalIndexationProfile)})
    local->Name = "Local";
  // Filled and sorted before the pages are built, because the Categories page is created from this
  // list a few lines below.
  VOptions::Instance().UnitCategories->FillCategoryList(unit_.Categories);
  unit_.Categories.SortByName();

  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_, 1);
  layout->addWidget(status_);
  // Execute opens a page by its index, so the order of these calls has to agree with the page
  // constants such as kInterest. Adding the tabs also makes the pages children of the dialog,
  // which BindFields needs in order to find widgets by name.
  pages_->addTab(NewDetailsPage(), "Details");
  pages_->addTab(
      NewCategoriesPage(categories_, unit_.Categories, VOptions::Instance().UnitCategories.get()),
      "Categories");
  pages_->addTab(NewInterestPage(), "Interest");
  pages_->addTab(NewIndexationPage(), "Indexation");
  pages_->addTab(NewBreaksPage(), "Breaks");
  pages_->addTab(NewAreasPage(), "Areas");
  pages_->addTab(NewReletPage(), "Relet");
  pages_->addTab(NewOveragePage(), "Overage");
  pages_->addTab(NewNotesPage(), "Notes");

  // Set before the unit is shown, so that the amounts are loaded into edits that already know
  // their currency.
  const std::string& currency = property_.CurrencyCode;
  for (TMoneyEdit* amount : {currentRent_, erv_, anticipatedRent_}) amount->SetCurrency(currency);
  areas_.SetCurrency(currency);
  areas_.SetSchedule(&unit_.Areas);
  // The lists come before ShowUnit because loading selects existing entries: the tenure, for one,
  // is found by searching the combo's items, and an empty combo would show no tenure and store
  // none.
  FillProfiles();
  FillTenures();
  BindFields();
  ShowUnit();
  UpdateAreaSummary();
  // Connected last, so the first load of the widgets runs none of these handlers.
  Connect();
  resize(720, 560);
}

// Runs the dialog on the working copy and answers true only when it is accepted. The lambda is
// handed to ExecuteOnCopy, which receives both the original unit and the copy; the dialog itself
// never sees the original.
bool TUnitDlgForm::Execute(VUnit& unit, std::unique_ptr<VUnit> copy, bool openOnInterest,
                           const VModelOptions& options, QWidget* parent) {
  return ExecuteOnCopy(unit, std::move(copy), [&](VUnit& working) {
    TUnitDlgForm dialog(working, options, parent);
    if (openOnInterest) dialog.pages_->setCurrentIndex(kInterest);
    return dialog.exec() == QDialog::Accepted;
  });
}

QWidget* TUnitDlgForm::NewDetailsPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Details");
  form.AddRow("Name:", NewText("Name"));
  form.AddRow("Ref:", NewText("Ref"));
  form.AddRow("Tenant:", NewText("Tenant"));
  form.AddRow("Address:", NewText("Address"));
  form.AddRow("Parent Company:", NewText("ParentCompany"));
  form.AddSection("Codes");
  form.AddRow("Activity Code:", NewText("ActivityCode"));
  form.AddRow("SIC Code:", NewText("SICCode"));
  form.AddSection("Superior Interest");
  tenure_ = Named(new TElidedCombo, "Tenure");
  auto* clear = NewSideButton("Clear", "btnClearSuperiorInterest");
  // Index -1 leaves the combo's text empty, which the tenure binding stores as no tenure. The unit
  // itself is unchanged until that store.
  ConnectGuarded(clear, &QPushButton::clicked, this, [this] { tenure_->setCurrentIndex(-1); });
  QToolButton* editTenure = NewEllipsis("btnEditSuperiorInterest");
  ConnectGuarded(editTenure, &QToolButton::clicked, this, [this] { EditTenure(); });
  form.AddRow("Tenure:", NewFieldRow({tenure_, editTenure, clear}));
  tenure_->setMinimumWidth(220);
  form.EndPage();
  return page;
}

// Adds a "Profile:" row made of a combo and an edit button. The button passes its own combo to the
// given method, which lets EditRateProfile serve both the growth and the indexation rows. The
// caller keeps the returned combo for FillProfiles and BindFields.
TProfileCombo* TUnitDlgForm::AddProfile(TSectionForm& form, const char* name, const char* editName,
                                        void (TUnitDlgForm::*edit)(TProfileCombo&)) {
  auto* combo = Named(new TProfileCombo, name);
  QToolButton* button = NewEllipsis(editName);
  ConnectGuarded(button, &QToolButton::clicked, this,
                 [this, combo, edit] { (this->*edit)(*combo); });
  form.AddRow("Profile:", NewFieldRow({combo, button}));
  combo->setMinimumWidth(150);
  return combo;
}

// Makes a named button that runs a method of the dialog. The method pointer is captured by value,
// so it can come from a temporary table such as the one in NewAreasPage.
QPushButton* TUnitDlgForm::NewButton(const char* caption, const char* name, const char* hint,
                                     void (TUnitDlgForm::*run)()) {
  auto* button = Named(new QPushButton(caption), name);
  button->setToolTip(hint);
  ConnectGuarded(button, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
  return button;
}

// Only widgets that other methods read or change are kept as members. The rest, such as Gearing
// and RentFreePeriod, are found again in BindFields by the name given here, so a name must be
// changed in both places.
QWidget* TUnitDlgForm::NewInterestPage() {
  auto* page = new QWidget;
  const auto [leftPage, rightPage] = NewTwoColumns(page);
  TSectionForm left(leftPage);
  left.AddSection("Rent");
  currentRent_ = Named(new TMoneyEdit, "CurrentRent");
  left.AddRow("Current Rent:", currentRent_);
  holdingOver_ = Named(new QCheckBox("Holding Over"), "HoldingOver");
  left.AddField(holdingOver_);
  erv_ = Named(new TMoneyEdit, "ERV");
  left.AddRow("ERV:", erv_);
  outstandingRR_ = Named(new QCheckBox("Outstanding RR"), "OutstandingRR");
  anticipatedRent_ = Named(new TMoneyEdit, "AnticipatedRent");
  left.AddField(NewFieldRow({outstandingRR_, anticipatedRent_}));
  left.AddRow("Gearing:", Named(new TPercentEdit, "Gearing"));
  rentReceived_ = NewRentReceivedField();
  QToolButton* received = NewEllipsis("btnRentReceived");
  ConnectGuarded(received, &QToolButton::clicked, this, [this] { EditRentReceived(); });
  left.AddRow("Received:", NewFieldRow({rentReceived_, received}));
  left.AddSection("Periods");
  left.AddRow("Rent Free:", WithUnit(NewSpin("RentFreePeriod", 0, 99), "months"));
  // Kept as a member because its value takes part in two things besides the binding:
  // UpdateHoldingOver reads it, and a change of it recalculates the unit through
  // InitialVoidChanged.
  initialVoid_ = NewSpin("InitialVoidPeriod", 0, 99);
  left.AddRow("Initial Void:", WithUnit(initialVoid_, "months"));
  left.AddRow("Final Void:", WithUnit(NewSpin("FinalVoidPeriod", 0, 99), "months"));
  left.AddRow("Relet Rent Free:", WithUnit(NewSpin("NextRentFreePeriod", 0, 99), "months"));
  left.AddSection("Rental Profile");
  auto* profile = Named(new QPushButton("Profile..."), "btnProfile");
  profile->setToolTip("Click to see profile as used in traditional valuation.");
  profileNote_ = Named(new QLabel, "lblProfileNote");
  ConnectGuarded(profile, &QPushButton::clicked, this, [this] { EditProfile(); });
  QPushButton* dcfProfile =
      NewButton("DCF Profile...", "btnDCFProfile", "Click to see profile as used in DCF.",
                &TUnitDlgForm::ShowDCFProfile);
  QPushButton* valuation =
      NewButton("Valuation...", "btnValuation", "Click to see full traditional valuation of unit.",
                &TUnitDlgForm::ShowValuation);
  left.AddField(NewFieldRow({profile, dcfProfile, valuation, profileNote_}));
  left.EndPage();

  TSectionForm right(rightPage);
  right.AddSection("Lease");
  startDate_ = Named(new TDateEdit, "StartDate");
  right.AddRow("Start Date:", startDate_);
  reviewDate_ = Named(new TDateEdit, "ReviewDate");
  right.AddRow("Next Review Date:", reviewDate_);
  expiryDate_ = Named(new TDateEdit, "ExpiryDate");
  right.AddRow("Expiry Date:", expiryDate_);
  // Both term fields are derived from the dates and have no binding of their own. Editing the term
  // works by moving the expiry date.
  term_ = NewReadOnly("Term");
  QToolButton* editTerm = NewEllipsis("btnEditTerm");
  ConnectGuarded(editTerm, &QToolButton::clicked, this, [this] { EditTerm(); });
  right.AddRow("Term:", NewFieldRow({term_, editTerm}));
  unexpiredTerm_ = NewReadOnly("UnexpiredTerm");
  right.AddRow("Unexpired Term:", unexpiredTerm_);
  reviewFrequency_ = NewSpin("ReviewFrequency", 0, 20);
  right.AddRow("Review Frequency:", WithUnit(reviewFrequency_, "years"));
  right.AddField(Named(new QCheckBox("Upward Only"), "UpwardOnly"));
  right.AddSection("Capitalisation");
  capProfile_ = AddProfile(right, "CapProfile", "btnEditCapProfile", &TUnitDlgForm::EditCapProfile);
  right.AddSection("Growth");
  growthProfile_ =
      AddProfile(right, "GrowthProfile", "btnEditGrowthProfile", &TUnitDlgForm::EditRateProfile);
  right.AddSection("Indexation");
  indexProfile_ =
      AddProfile(right, "IndexProfile", "btnEditIndexProfile", &TUnitDlgForm::EditRateProfile);
  right.EndPage();
  return page;
}

QWidget* TUnitDlgForm::NewIndexationPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Scope");
  auto* scopeHint =
      new QLabel("Choose whether indexation is applied to traditional valuation, DCF or both.");
  scopeHint->setWordWrap(true);
  form.AddField(scopeHint);
  form.AddField(NewFieldRow({Named(new QCheckBox("Valuation"), "btnIndexValuation"),
                             Named(new QCheckBox("DCF"), "btnIndexDCF")}));
  form.AddSection("Anniversary");
  auto* anniversaryHint = new QLabel(
      "Normally, indexation is applied on the anniversary of the lease start date.  To override "
      "this, choose the option below.");
  anniversaryHint->setWordWrap(true);
  form.AddField(anniversaryHint);
  overrideAnniversary_ = Named(new QCheckBox("Override"), "btnOverrideAnniversary");
  form.AddField(overrideAnniversary_);
  annMonth_ = Named(new QComboBox, "AnnMonth");
  annMonth_->addItems(
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
  form.AddRow("Month:", annMonth_);
  annMonth_->setMaximumWidth(100);
  annDay_ = NewSpin("AnnDay", 0, 31);
  annDay_->setMaximumWidth(100);
  form.AddRow("Day:", annDay_);
  form.AddSection("Holiday");
  QSpinBox* holiday = NewSpin("IndexationHoliday", 0, 999);
  holiday->setToolTip("No indexation is applied during this period.");
  form.AddRow("Period:", WithUnit(holiday, "months"));
  form.AddSection("Options");
  // Each entry pairs a widget name with its tip. The captions below run in the same order and are
  // matched by index, so the two arrays must be changed together.
  const std::pair<const char*, const char*> rates[] = {
      {"IndexationAdditional", "This is then added to the calculated rate so far."},
      {"IndexationThreshold",
       "Rent will remain constant until the index has accumulated to at least this percentage, "
       "since the start of the lease."},
      {"IndexationDiscount", "This discount is then applied to the rate."}};
  const char* captions[] = {"Additional:", "Threshold:", "Discount:"};
  for (std::size_t index = 0; index < std::size(rates); ++index) {
    auto* edit = Named(new TPercentEdit, rates[index].first);
    edit->setMaximumWidth(120);
    edit->setToolTip(rates[index].second);
    // Index 1 is the threshold, the one rate with a Reset box beside it. Moving the threshold
    // within the arrays means changing this test too.
    if (index == 1) {
      form.AddRow(captions[index],
                  NewFieldRow({edit, Named(new QCheckBox("Reset"), "btnThresholdReset")}));
    } else {
      form.AddRow(captions[index], edit);
    }
  }
  form.AddSection("Application");
  auto* applicationHint =
      new QLabel("Use these buttons to show how the indexation has been applied.");
  applicationHint->setWordWrap(true);
  form.AddField(applicationHint);
  form.AddField(
      NewFieldRow({NewButton("Show", "btnShowIndexation", "", &TUnitDlgForm::ShowIndexation),
                   NewButton("DCF Profile...", "Button1", "", &TUnitDlgForm::ShowDCFProfile)}));
  form.EndPage();
  return page;
}

QWidget* TUnitDlgForm::NewBreaksPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // The panels are empty here; the first binding in BindFields loads them with the unit's breaks
  // and stores them back.
  breaks_ = Named(new TBreakPanels, "BreakPanels");
  layout->addWidget(breaks_);
  return page;
}

QWidget* TUnitDlgForm::NewAreasPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* buttons = new QHBoxLayout;
  // A local table type: one entry for each button above the grid, holding what NewButton needs to
  // make it.
  struct TAreaAction {
    const char* Name;
    const char* Caption;
    const char* Hint;
    void (TUnitDlgForm::*Run)();
  };
  const TAreaAction actions[] = {
      {"btnInsertArea", "Insert", "Insert Row", &TUnitDlgForm::InsertArea},
      {"btnDeleteArea", "Delete", "Delete Row", &TUnitDlgForm::DeleteArea},
      {"btnRecalcAreas", "Recalc", "", &TUnitDlgForm::RecalcAreas},
      {"btnUpdateERV", "Update ERV", "", &TUnitDlgForm::UpdateERV}};
  for (const TAreaAction& action : actions)
    buttons->addWidget(NewButton(action.Caption, action.Name, action.Hint, action.Run));
  buttons->addStretch(1);
  layout->addLayout(buttons);

  areaGrid_ = Named(new TAreaGridView, "tvAreas");
  // The grid reads through areas_, which gets its schedule only later, in the constructor. Both
  // belong to the dialog, so the pointer holds for as long as the grid is in use.
  areaGrid_->SetSource(&areas_);
  areaGrid_->SetQuickEdit(true, true, "Click here to add an area");
  areaGrid_->setShowGrid(false);
  areaGrid_->setAlternatingRowColors(true);
  areaGrid_->SetSortable(false);
  areaGrid_->horizontalHeader()->setSectionsMovable(false);
  areaGrid_->SetFillsView(true);
  layout->addWidget(areaGrid_, 1);

  auto* summary = new QHBoxLayout;
  // A fixed summary of five rows by two columns. It is read-only, and its cells are filled by
  // UpdateAreaSummary.
  ervGrid_ = Named(new QTableWidget(5, 2), "ERVGrid");
  ervGrid_->setHorizontalHeaderLabels({"Group", "ERV"});
  QFont bold = ervGrid_->horizontalHeader()->font();
  bold.setBold(true);
  ervGrid_->horizontalHeader()->setFont(bold);
  ervGrid_->verticalHeader()->hide();
  ervGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A view does not take ownership of its delegate, so the grid is passed as the parent to have it
  // deleted with the grid.
  ervGrid_->setItemDelegate(new TElidedTipDelegate(ervGrid_));
  ervGrid_->setColumnWidth(0, 99);
  const int ervWidth = WidestAmountWidth(*ervGrid_, property_.CurrencyCode);
  ervGrid_->setColumnWidth(1, ervWidth);
  for (int row = 0; row < 5; ++row) ervGrid_->setRowHeight(row, 21);
  // The width is the two columns plus 4 pixels: at the narrowest, 99 + 107 + 4 = 210. The height
  // is 21 * 6 + 6 = 132, which is the five rows, one more row's height for the header, and 6
  // pixels over. The scroll bars are switched off, so a cell outside this size could not be
  // reached.
  ervGrid_->setFixedSize(99 + ervWidth + 4, 21 * 6 + 6);
  ervGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ervGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  summary->addWidget(ervGrid_);
  auto* figures = new QWidget;
  TSectionForm form(figures);
  areaITZA_ = Named(new QLabel, "lblAreaITZA");
  totalArea_ = Named(new QLabel, "lblTotalArea");
  zoneARate_ = Named(new QLabel, "lblZoneARate");
  form.AddRow("Area ITZA:", areaITZA_);
  form.AddRow("Total Area:", totalArea_);
  form.AddRow("Zone A Rate:", zoneARate_);
  form.EndPage();
  for (QLabel* label : {areaITZA_, totalArea_, zoneARate_})
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  summary->addWidget(figures);
  summary->addStretch(1);
  layout->addLayout(summary);
  // Set only now that the grid and the three labels exist, because the handler writes to them.
  // From here on, a change reported by the area source refreshes the totals without the page's
  // buttons having to ask.
  areas_.OnChange = [this](TGridDataSource&) { UpdateAreaSummary(); };
  return page;
}

QWidget* TUnitDlgForm::NewReletPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Next Lease");
  form.AddRow("Review Frequency:", WithUnit(NewSpin("NextReviewFrequency", 0, 20), "years"));
  form.AddRow("Income Probability:", Named(new TPercentEdit, "Probability"));
  form.AddSection("Recurring Lease");
  form.AddField(Named(new QCheckBox("Active"), "RecurringActive"));
  // Unlike the term on the Interest page, this text is the value itself: BindFields parses it back
  // into a period when storing.
  recurringLeaseTerm_ = NewReadOnly("RecurringLeaseTerm");
  QToolButton* editTerm = NewEllipsis("btnEditRecurringTerm");
  ConnectGuarded(editTerm, &QToolButton::clicked, this, [this] { EditRecurringTerm(); });
  form.AddRow("Lease Term:", NewFieldRow({recurringLeaseTerm_, editTerm}));
  form.AddRow("Final Void:", WithUnit(NewSpin("RecurringFinalVoid", 0, 99), "months"));
  form.EndPage();
  return page;
}

QWidget* TUnitDlgForm::NewOveragePage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Overage");
  overageEnabled_ = Named(new QCheckBox("Enabled"), "Enabled");
  form.AddField(overageEnabled_);
  // Enabled only while the box above it is ticked; UpdateOptionControls keeps the two together.
  overageEndDate_ = Named(new TDateEdit, "OverageEndDate");
  form.AddRow("Date:", overageEndDate_);
  form.EndPage();
  return page;
}

QWidget* TUnitDlgForm::NewNotesPage() {
  auto* page = new QWidget;
  notes_ = Named(new QPlainTextEdit, "Notes");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(notes_);
  return page;
}

// Offers three sources to each combo: the unit's own local profile, the property's profiles and
// those of the master portfolio. Without a master portfolio, null goes to NamesOf in place of the
// third list. The local profiles are passed by address, so they must stay in place while the
// dialog is open.
void TUnitDlgForm::FillProfiles() {
  VPortfolio* master = master_;
  capProfile_->SetProfiles(&unit_.LocalCapProfile, NamesOf(&property_.CapProfiles),
                           NamesOf(master != nullptr ? &master->CapProfiles : nullptr));
  growthProfile_->SetProfiles(&unit_.LocalGrowthProfile, NamesOf(&property_.GrowthProfiles),
                              NamesOf(master != nullptr ? &master->GrowthProfiles : nullptr));
  indexProfile_->SetProfiles(&unit_.LocalIndexationProfile, NamesOf(&property_.IndexationProfiles),
                             NamesOf(master != nullptr ? &master->IndexationProfiles : nullptr));
}

void TUnitDlgForm::FillTenures() {
  // The choice is remembered as the tenure object, not as its caption. After an edit has changed
  // the caption the same tenure is still found and selected; if it is not found, findData gives -1
  // and nothing is selected.
  const QVariant chosen = tenure_->currentData();
  tenure_->clear();
  TNamedObjects tenures;
  property_.Tenures.GetCaptions(tenures);
  for (const auto& [caption, tenure] : tenures)
    tenure_->addItem(QString::fromStdString(caption), ObjectToVariant(tenure));
  tenure_->setCurrentIndex(tenure_->findData(chosen));
}

// Ties each widget to its member of the unit, in one chain that serves both Load and Store.
// Members are bound by reference, so the copy must outlive the dialog. The lookups return null for
// a name that no widget of that type has, so the names must match those given when the pages were
// built.
void TUnitDlgForm::BindFields() {
  VUnit& unit = unit_;
  const auto text = [this](const char* name) { return findChild<QLineEdit*>(name); };
  const auto spin = [this](const char* name) { return findChild<QSpinBox*>(name); };
  const auto check = [this](const char* name) { return findChild<QCheckBox*>(name); };
  const auto percent = [this](const char* name) { return findChild<TPercentEdit*>(name); };
  // The panels' breaks reach the copy before anything that may recalculate from it.
  Fields().Custom([this, &unit] { breaks_->Load(unit.Breaks); }, [this] { breaks_->Store(); });
  Fields()
      .Text(text("Name"), unit.Name)
      .Text(text("Ref"), unit.Ref)
      .Text(text("Tenant"), unit.Tenant)
      .Text(text("Address"), unit.Address)
      .Text(text("ParentCompany"), unit.ParentCompany)
      .Text(text("ActivityCode"), unit.ActivityCode)
      .Text(text("SICCode"), unit.SICCode)
      .Custom(
          [this, &unit] {
            tenure_->setCurrentIndex(tenure_->findData(ObjectToVariant(unit.GetTenure())));
          },
          [this, &unit] {
            // Empty text counts as no tenure and clears the reference. Otherwise the object held
            // by the chosen item is used.
            VObject* chosen = tenure_->currentText().trimmed().isEmpty()
                                  ? nullptr
                                  : VariantToObject(tenure_->currentData());
            PointAt(unit.TenureRef, chosen);
          })
      .Custom([this, &unit] { capProfile_->SetValue(&unit.GetCapProfile()); },
              [this, &unit] { PointAt(unit.CapProfileRef, capProfile_->Value()); })
      .Custom([this, &unit] { growthProfile_->SetValue(&unit.GetGrowthProfile()); },
              [this, &unit] { PointAt(unit.GrowthProfileRef, growthProfile_->Value()); })
      .Custom([this, &unit] { indexProfile_->SetValue(&unit.GetIndexationProfile()); },
              [this, &unit] { PointAt(unit.IndexationProfileRef, indexProfile_->Value()); })
      .Custom(
          [check, &unit] {
            check("btnIndexValuation")
                ->setChecked(unit.IndexationScope.Contains(TIndexationScopeItem::Valuation));
            check("btnIndexDCF")
                ->setChecked(unit.IndexationScope.Contains(TIndexationScopeItem::DCF));
          },
          [check, &unit] {
            // Built afresh from the two boxes. With only DCF ticked the scope is still empty at
            // the second test and becomes DCF alone; with both ticked it already holds Valuation
            // and is replaced by the pair. With neither ticked it stays empty and indexation has
            // no scope.
            TIndexationScope scope;
            if (check("btnIndexValuation")->isChecked())
              scope = TIndexationScope{TIndexationScopeItem::Valuation};
            if (check("btnIndexDCF")->isChecked())
              scope = scope.IsEmpty() ? TIndexationScope{TIndexationScopeItem::DCF}
                                      : TIndexationScope{TIndexationScopeItem::Valuation,
                                                         TIndexationScopeItem::DCF};
            unit.IndexationScope = scope;
          })
      .Boolean(overrideAnniversary_, unit.IndexationOptions.OverrideAnniversary)
      .Custom([this, &unit] { annMonth_->setCurrentIndex(unit.IndexationOptions.Month - 1); },
              [this, &unit] { unit.IndexationOptions.Month = annMonth_->currentIndex() + 1; })
      .Integer(annDay_, unit.IndexationOptions.Day)
      .Integer(spin("IndexationHoliday"), unit.IndexationOptions.Holiday)
      .Percent(percent("IndexationAdditional"), unit.IndexationOptions.Additional)
      .Percent(percent("IndexationThreshold"), unit.IndexationOptions.Threshold)
      .Boolean(check("btnThresholdReset"), unit.IndexationOptions.ThresholdReset)
      .Percent(percent("IndexationDiscount"), unit.IndexationOptions.Discount)
      .Amount(currentRent_, unit.CurrentRent)
      .Boolean(holdingOver_, unit.HoldingOver)
      .Custom([this, &unit] { SetMoney(erv_, unit.ERV.Value); },
              [this, &unit] { unit.ERV.Value = MoneyOf(erv_); })
      .Boolean(outstandingRR_, unit.OutstandingRR)
      .Custom([this, &unit] { SetMoney(anticipatedRent_, unit.AnticipatedRent); },
              [this, &unit] { unit.AnticipatedRent = MoneyOf(anticipatedRent_); })
      .Percent(percent("Gearing"), unit.Gearing)
      .Custom([this] { ShowRentReceived(); }, [] {})
      .Date(startDate_, unit.Lease.StartDate)
      .Date(reviewDate_, unit.NextReviewDate)
      .Date(expiryDate_, unit.Lease.ExpiryDate)
      .Integer(reviewFrequency_, unit.Lease.ReviewFrequency)
      .Boolean(check("UpwardOnly"), unit.Lease.UpwardOnly)
      .Integer(spin("RentFreePeriod"), unit.RentFreePeriod)
      .Integer(initialVoid_, unit.InitialVoidPeriod)
      .Integer(spin("FinalVoidPeriod"), unit.FinalVoidPeriod)
      .Integer(spin("NextRentFreePeriod"), unit.NextLease.RentFreePeriod)
      .Boolean(overageEnabled_, unit.Overage.Enabled)
      .Date(overageEndDate_, unit.Overage.EndDate)
      .Integer(spin("NextReviewFrequency"), unit.NextLease.ReviewFrequency)
      .Percent(percent("Probability"), unit.NextLease.ReletProbability)
      .Boolean(check("RecurringActive"), unit.RecurringLease.Active)
      .Custom(
          [this, &unit] {
            recurringLeaseTerm_->setText(
                QString::fromStdString(PeriodToText(unit.RecurringLease.LeaseTerm)));
          },
          [this, &unit] {
            // The read-only field carries the value, so what EditRecurringTerm puts there as text
            // reaches the unit here.
            unit.RecurringLease.LeaseTerm = TextToPeriod(recurringLeaseTerm_->text().toStdString());
          })
      .Integer(spin("RecurringFinalVoid"), unit.RecurringLease.FinalVoidPeriod)
      .Custom([this, &unit] { notes_->setPlainText(QString::fromStdString(unit.Notes)); },
              [this, &unit] { unit.Notes = notes_->toPlainText().toStdString(); });
}

// The boxes use clicked, which Qt sends for the user's own clicks and not for setChecked, so
// loading the fields does not trigger them. The spin box's valueChanged has no such distinction,
// which is why InitialVoidChanged tests loading_.
void TUnitDlgForm::Connect() {
  ConnectGuarded(currentRent_, &TMoneyEdit::editingFinished, this, [this] { UpdateStatus(); });
  ConnectGuarded(erv_, &TMoneyEdit::editingFinished, this, [this] { UpdateStatus(); });
  // A new start date affects the term, the holding over state and the next review. The review is
  // suggested last and may replace the date shown.
  ConnectGuarded(startDate_, &TDateEdit::editingFinished, this, [this] {
    UpdateTerm();
    UpdateHoldingOver();
    SuggestReviewDate();
  });
  ConnectGuarded(expiryDate_, &TDateEdit::editingFinished, this, [this] {
    UpdateTerm();
    UpdateUnexpiredTerm();
  });
  ConnectGuarded(holdingOver_, &QCheckBox::clicked, this, [this] { UpdateHoldingOver(); });
  ConnectGuarded(overageEnabled_, &QCheckBox::clicked, this, [this] { UpdateOptionControls(); });
  ConnectGuarded(outstandingRR_, &QCheckBox::clicked, this, [this] { UpdateOptionControls(); });
  ConnectGuarded(overrideAnniversary_, &QCheckBox::clicked, this,
                 [this] { UpdateAnniversaryControls(); });
  ConnectGuarded(initialVoid_, &QSpinBox::valueChanged, this,
                 [this](int months) { InitialVoidChanged(months); });
}

// Copies the unit to the widgets and then refreshes what depends on them. Edits not yet stored are
// overwritten, so callers that run while the dialog is in use store first.
void TUnitDlgForm::ShowUnit() {
  // Loading sets the initial void, whose signal would otherwise start InitialVoidChanged, and that
  // would store a half-loaded form and call this method again.
  loading_ = true;
  Fields().Load();
  loading_ = false;
  UpdateProfileNote();
  UpdateOptionControls();
  UpdateStatus();
  UpdateTerm();
  UpdateUnexpiredTerm();
  UpdateHoldingOver();
  UpdateAnniversaryControls();
}

void TUnitDlgForm::UpdateStatus() {
  const TUnitRules::TStatus status = TUnitRules::Status(MoneyOf(erv_), MoneyOf(currentRent_));
  status_->setText(QString::fromStdString(status.Text));
  // Starts from the dialog's own palette each time, so the red goes away once the unit is no
  // longer over-rented.
  QPalette colours = palette();
  if (status.OverRented) colours.setColor(QPalette::WindowText, Qt::red);
  status_->setPalette(colours);
}

void TUnitDlgForm::UpdateTerm() {
  term_->setText(
      QString::fromStdString(TUnitRules::TermText(startDate_->Value(), expiryDate_->Value())));
}

// Takes the property's date as the present, not today's date, as the other date rules here do.
void TUnitDlgForm::UpdateUnexpiredTerm() {
  unexpiredTerm_->setText(QString::fromStdString(
      TUnitRules::UnexpiredTermText(startDate_->Value(), expiryDate_->Value(), property_.Date)));
}

// The rules decide from the start date, the property's date and the box itself whether the box and
// the rent can be edited. The rent must also have no initial void: with a void of 3 months it
// stays disabled whatever the rules answer.
void TUnitDlgForm::UpdateHoldingOver() {
  const TUnitRules::THoldingOver state =
      TUnitRules::HoldingOver(startDate_->Value(), property_.Date, holdingOver_->isChecked());
  holdingOver_->setEnabled(state.HoldingOverEnabled);
  currentRent_->setEnabled(state.CurrentRentEnabled && initialVoid_->value() == 0);
}

void TUnitDlgForm::SuggestReviewDate() {
  // The rules return no date when they have nothing to suggest, and the date already entered then
  // stays as it is.
  if (const std::optional<TDateTime> review = TUnitRules::SuggestedReviewDate(
          reviewDate_->Value(), startDate_->Value(), property_.Date, reviewFrequency_->value()))
    reviewDate_->SetValue(*review);
}

// Reads the unit and not a widget, because the Auto flag has no field on the pages. It must be
// called again after anything that may change the rental profile.
void TUnitDlgForm::UpdateProfileNote() {
  profileNote_->setText(unit_.RentalProfile.Auto ? QString() : QString("Manual"));
}

void TUnitDlgForm::UpdateOptionControls() {
  overageEndDate_->setEnabled(overageEnabled_->isChecked());
  anticipatedRent_->setEnabled(outstandingRR_->isChecked());
}

void TUnitDlgForm::UpdateAnniversaryControls() {
  const bool override = overrideAnniversary_->isChecked();
  for (QWidget* field : {static_cast<QWidget*>(annMonth_), static_cast<QWidget*>(annDay_)}) {
    field->setEnabled(override);
    // The captions are not kept as members, so each is found through its buddy, the field it
    // labels, and is greyed together with it.
    for (QLabel* label : findChildren<QLabel*>())
      if (label->buddy() == field) label->setEnabled(override);
  }
}

// Works from the unit's areas, which the grid edits directly, so no store is needed first. The
// texts arrive already formatted for the property's currency.
void TUnitDlgForm::UpdateAreaSummary() {
  const TAreaSummary summary = TAreaSummary::Of(unit_.Areas, property_.CurrencyCode);
  for (int row = 0; row < static_cast<int>(summary.GroupERVs.size()); ++row) {
    const auto& [group, erv] = summary.GroupERVs[static_cast<std::size_t>(row)];
    // The table owns its items, and setting a new one deletes the item that was in the cell, so
    // repeated updates do not pile up.
    ervGrid_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(group)));
    auto* amount = new QTableWidgetItem(QString::fromStdString(erv));
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ervGrid_->setItem(row, 1, amount);
  }
  totalArea_->setText(QString::fromStdString(summary.TotalArea));
  areaITZA_->setText(QString::fromStdString(summary.AreaITZA));
  zoneARate_->setText(QString::fromStdString(summary.ZoneARate));
}

// Brings the unit's rental profile up to date with the screen. The store must come first: the
// calculation would otherwise use old values, and ShowUnit would then put those old values back
// over the user's edits. The final show brings out whatever the calculation changed.
void TUnitDlgForm::RecalcProfile() {
  Fields().Store();
  unit_.CalcRentalProfile(property_.Date, options_);
  ShowUnit();
}

// Recalculates the unit after the user changes the initial void. The calls depend on their order:
// the new void is stored, applied to the unit, and only then used for the profile and the next
// review date.
void TUnitDlgForm::InitialVoidChanged(int months) {
  if (loading_) return;
  Fields().Store();
  unit_.ApplyInitialVoid(property_.Date);
  // Emptied before the profile is calculated, so that the review date from before the void plays
  // no part in it. UpdateNextReviewDate is called once the new profile is there.
  unit_.NextReviewDate = kEmptyDate;
  unit_.CalcRentalProfile(property_.Date, options_);
  unit_.UpdateNextReviewDate(property_.Date);
  ShowUnit();
  const bool noVoid = months == 0;
  startDate_->setEnabled(noVoid);
  reviewDate_->setEnabled(noVoid);
  currentRent_->setEnabled(noVoid);
}

// The local profile offered by the combo is a member of the unit's working copy, which is what
// InWorkingCopy tells the editor. The same holds for the rate profiles below.
void TUnitDlgForm::EditCapProfile(TProfileCombo& combo) {
  EditChosenCapProfile(combo, TLocalProfile::InWorkingCopy, this);
}

void TUnitDlgForm::EditRateProfile(TProfileCombo& combo) {
  EditChosenRateProfile(combo, TLocalProfile::InWorkingCopy, this);
}

// The tenure is the model's own, so a confirmed edit is a change of the model whatever becomes of
// the unit; its caption may have changed with it.
void TUnitDlgForm::EditTenure() {
  auto* tenure = dynamic_cast<VTenure*>(VariantToObject(tenure_->currentData()));
  // Does nothing when no tenure is selected or when the item's object is not a tenure.
  if (tenure_->currentIndex() < 0 || tenure == nullptr) return;
  if (!SharedObjectEdited(EditTenureInDialog(*tenure, options_, this))) return;
  FillTenures();
}

void TUnitDlgForm::EditRentReceived() {
  // The dialog works on the unit's payments themselves, so after it is accepted only the
  // description has to be refreshed.
  if (!TRentPaymentsDlgForm::Execute(unit_.RentReceived, this)) return;
  ShowRentReceived();
}

// A long pattern's name is cut by the field, so the tip carries it whole.
void TUnitDlgForm::ShowRentReceived() {
  const QString description = QString::fromStdString(unit_.RentReceived.GetDescription());
  rentReceived_->setText(description);
  rentReceived_->setToolTip(description);
  // Setting the text leaves the cursor at its end, which would show the tail of a long
  // description; this brings the beginning into view.
  rentReceived_->setCursorPosition(0);
}

// Without a start there is nothing to count the term from, so only the text changes.
void TUnitDlgForm::EditTerm() {
  const std::optional<VPeriod> term = EditTermText(*term_, this);
  const TDateTime start = startDate_->Value();
  if (!term || !(start > 0)) return;
  // The expiry date is what gets stored, so the term is turned into a date. Both texts are then
  // worked out again from the dates, so they agree with the new expiry.
  expiryDate_->SetValue(PeriodEndDate(*term, start));
  UpdateTerm();
  UpdateUnexpiredTerm();
}

void TUnitDlgForm::EditRecurringTerm() {
  EditTermText(*recurringLeaseTerm_, this);
}

// Recalculates first, so the profile opened matches what is on the screen. The calculator is given
// the same unit, and the note is refreshed only after acceptance, when the profile may have
// changed between automatic and manual.
void TUnitDlgForm::EditProfile() {
  RecalcProfile();
  VCalcUnitRentalProfile calculator(unit_, options_);
  if (!TRentalProfileDlgForm::Execute(unit_.RentalProfile, calculator, false,
                                      property_.CurrencyCode, property_.Date, this))
    return;
  UpdateProfileNote();
}

// Fills the caller's profile with the unit's rent projected from the property's date to the DCF
// exit date, with growth applied. The property must have a DCF, as it is dereferenced without a
// test. Indexation is left out on purpose of the two callers, which treat it differently.
void TUnitDlgForm::ProjectProfile(VRentalProfile& profile) {
  RecalcProfile();
  const TDateTime exit = property_.DCF->ExitDate;
  unit_.BuildProjectedProfile(profile, property_.Date, exit, options_);
  unit_.ApplyGrowth(unit_.GetGrowthProfile(), profile, property_.Date, exit);
}

void TUnitDlgForm::ShowDCFProfile() {
  VRentalProfile profile;
  ProjectProfile(profile);
  // Follows the DCF box on the Indexation page. ProjectProfile has already stored the fields, so a
  // box ticked a moment ago counts.
  if (unit_.IndexationScope.Contains(TIndexationScopeItem::DCF))
    unit_.ApplyIndexation(profile, property_.Date, property_.DCF->ExitDate);
  TDCFRentalProfileDlgForm::Execute(profile, property_.CurrencyCode, this);
}

void TUnitDlgForm::ShowIndexation() {
  VRentalProfile profile;
  ProjectProfile(profile);
  // Calculated whatever the scope says, so the working can be looked at even when neither
  // Valuation nor DCF is ticked.
  VIndexation indexation(profile, unit_.IndexationOptions, property_.Date);
  indexation.Calculate(unit_.Assumptions.GetIndexation().GetIndexationProfile(),
                       property_.DCF->ExitDate);
  TIndexationDlgForm dialog(this);
  dialog.LoadIndexation(indexation);
  dialog.exec();
}

void TUnitDlgForm::ShowValuation() {
  // The report reads the unit and not the widgets, so the edits on the screen have to be stored
  // and the profile recalculated first.
  RecalcProfile();
  GetBrantorSystem().ReportDriver().UnitValuation(property_, unit_);
}

// Inserts at the focused row, or appends when no existing record has the focus. With 3 records,
// focus on 1 inserts at 1, while -1 or 3 appends.
void TUnitDlgForm::InsertArea() {
  const int record = areaGrid_->FocusedRecord();
  if (record >= 0 && record < areas_.RecordCount()) {
    areas_.Insert(record);
  } else {
    areas_.Append();
  }
}

void TUnitDlgForm::DeleteArea() {
  const int record = areaGrid_->FocusedRecord();
  // Tested before the question, so the user is not asked to confirm when there is no row to
  // delete.
  if (record < 0 || record >= areas_.RecordCount()) return;
  if (!ProgramMessageBoxes().Confirm("Delete row?")) return;
  areas_.Delete(record);
}

void TUnitDlgForm::RecalcAreas() {
  unit_.Areas.Recalculate();
  // The recalculation goes straight to the unit's schedule, past the grid's source, so the source
  // has to be told that its data changed.
  areas_.DataChanged();
  UpdateAreaSummary();
}

void TUnitDlgForm::UpdateERV() {
  if (!ProgramMessageBoxes().Confirm("Update ERV?")) return;
  // Puts the areas' total into the ERV field only; the unit receives it at the next store. The
  // status is refreshed separately because it compares this field with the current rent.
  WorkOutFiguresOf(property_, [this] { SetMoney(erv_, unit_.Areas.GetTotalERV()); });
  UpdateStatus();
}

}  // namespace brantor
