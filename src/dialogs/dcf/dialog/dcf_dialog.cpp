/*
 * Runs the window that shows a DCF, takes its inputs and rebuilds it. The static Execute calls
 * build the DCF first, then Bind hands the form raw pointers to it, its builder and its
 * controller, which must outlive the form. The inputs_ list carries settings between controls and
 * the DCF; a recalculation by key or tick stores them, rebuilds the sheet with the grid suspended
 * and shows the results. Signals raised while Bind fills the controls are held off by loading_.
 * The goal seek reuses the same builder and grid for its trial sheets.
 */
#include "dialogs/dcf/dialog/dcf_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/transactions/transaction.h"
#include "core/options/currency_format.h"
#include "core/options/options.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "dialogs/dcf/dialog/dcf_captions.h"
#include "dialogs/dcf/dialog/dcf_controller.h"
#include "dialogs/dcf/dialog/dcf_drill_down.h"
#include "dialogs/dcf/dialog/dcf_row_editor.h"
#include "dialogs/dcf/dialog/dcf_row_menu.h"
#include "dialogs/dcf/dialog/dcf_row_valuations.h"
#include "dialogs/dcf/dialog/main_window_size.h"
#include "dialogs/dcf/grid/dcf_grid_model.h"
#include "dialogs/dcf/grid/dcf_grid_view.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/dcf_goal_seek.h"
#include "sheets/reports/dcf_worksheet.h"
#include "sheets/reports/worksheet_report.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/interval_combo.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/typed_text.h"
#include "ui/forms/window_teardown.h"
#include "ui/grid/kept_view_place.h"
#include "ui/grid/rebuildable_model.h"
#include "ui/guards/busy_cursor.h"
#include "ui/guards/slot_guard.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/document_opener.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"
#include "ui/system/custom_controller.h"
#include "ui/system/model_change.h"

namespace brantor {

namespace {

constexpr int kMaxLevelOfDetail = 6;
constexpr const char* kUnableToCalculate = "Unable to calculate.";

// A rate that is not a number, where none exists, shows as an empty field rather than 0.
void ShowRate(TPercentEdit& edit, double rate) {
  if (IsNoRate(rate))
    edit.clear();
  else
    edit.SetValue(rate);
}

template <typename Edit>
Edit* NewEdit(const char* name, QWidget* parent, bool readOnly) {
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(readOnly);
  edit->setAlignment(Qt::AlignRight);
  edit->setMinimumWidth(110);
  return edit;
}

// How each kind of control shows a setting and gives it back. A date not set leaves its field
// empty, and an interval the list lacks is kept.
void ShowInput(TDateEdit& edit, TDateTime date) {
  if (date > 0) edit.SetValue(date);
}
void ReadInput(TDateEdit& edit, TDateTime& date) {
  date = edit.Value();
}
void ShowInput(TIntervalCombo& combo, std::int32_t months) {
  combo.SetValue(months);
}
void ReadInput(const TIntervalCombo& combo, std::int32_t& months) {
  // Qt reports index -1 when no entry is selected; the setting then keeps its months instead of
  // taking a value from an empty choice.
  if (combo.currentIndex() >= 0) months = combo.Value();
}
void ShowInput(QSlider& slider, std::int32_t level) {
  slider.setValue(level);
}
void ReadInput(const QSlider& slider, std::int32_t& level) {
  level = slider.value();
}
void ShowInput(TPercentEdit& edit, double rate) {
  edit.SetValue(rate);
}
void ReadInput(TPercentEdit& edit, double& rate) {
  rate = edit.Value();
}
void ShowInput(QCheckBox& box, bool on) {
  box.setChecked(on);
}
void ReadInput(const QCheckBox& box, bool& on) {
  on = box.isChecked();
}

QCheckBox* NewCheckBox(const char* name, const char* caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// A group of labelled fields in columns side by side.
using TFieldColumn = std::vector<std::pair<const char*, QWidget*>>;
QGroupBox* NewFieldGroup(const char* caption, QWidget* parent,
                         const std::vector<TFieldColumn>& columns) {
  auto* group = new QGroupBox(caption, parent);
  auto* row = new QHBoxLayout(group);
  for (const TFieldColumn& column : columns) {
    // Each column becomes its own form layout, made without a parent because addLayout hands it to
    // the row.
    auto* form = new QFormLayout;
    for (const auto& [label, field] : column) form->addRow(label, field);
    row->addLayout(form);
  }
  return group;
}

// Shows the DCF of investment that builder fills, once it has built; the form, builder and
// controller go with the call.
bool ExecuteBuilt(VInvestment& investment, VCustomDCFBuilder& builder, TDCFController& controller,
                  const VModelOptions& options, const std::string& caption, VProgress& progress,
                  QWidget* parent) {
  VDCF& dcf = GetDCF(investment);
  // Building comes before the form exists, so a failed build returns without this window having
  // appeared.
  if (!dcf.Build(builder, progress)) return false;
  TDCFDlgForm form(parent);
  form.setWindowTitle(QString::fromStdString(caption));
  form.SetWorkbookTitle(DCFWorkbookTitle(investment.Name));
  form.SetTotalsCaption(investment.MixedTotalsCaption());
  form.Bind(dcf, builder, controller, investment.GetAmountCurrencyCode(), options);
  if (form.exec() != QDialog::Accepted) return false;
  // Picks up what was typed since the last recalculation; the sheet is not rebuilt for it.
  form.StoreInputs();
  return true;
}

}  // namespace

// A setting the user sets in the window, apart from the results a build writes beside them, with
// the control that shows it.
struct TDCFInput {
  std::function<void(const VDCFSettings&)> Load;
  std::function<void(VDCFSettings&)> Store;
  std::function<bool(const VDCFSettings&, const VDCFSettings&)> Differs;
};

namespace {

// Ties one member of VDCFSettings to one control; the control's type picks the ShowInput and
// ReadInput overloads at compile time. The lambdas hold the control by reference, so the entry
// must not be used after the control is gone. Differs compares with !=, so for a rate the smallest
// difference counts as a change.
template <typename Value, typename Control>
TDCFInput Input(Value VDCFSettings::*setting, Control& control) {
  return {
      [setting, &control](const VDCFSettings& settings) { ShowInput(control, settings.*setting); },
      [setting, &control](VDCFSettings& settings) { ReadInput(control, settings.*setting); },
      [setting](const VDCFSettings& after, const VDCFSettings& before) {
        return after.*setting != before.*setting;
      }};
}

}  // namespace

// Creates the controls as children of the dialog, places them page by page, then lists the inputs
// and connects the signals. No DCF is attached yet: dcf_, builder_ and controller_ stay null until
// Bind, which must run before an input is loaded or stored or the sheet recalculated.
TDCFDlgForm::TDCFDlgForm(QWidget* parent)
    : QDialog(parent),
      fileRecalc_(new QAction("Recalc (F9)", this)),
      pnlTop_(new QLabel(this)),
      btnGlobalAssumptions_(new QPushButton("Assumptions...", this)),
      btnExcel_(new QPushButton("Excel", this)),
      btnRecalc_(new QToolButton(this)),
      lod_(new QSlider(Qt::Horizontal, this)),
      btnProjections_(NewCheckBox("btnProjections", "Projections", this)),
      pages_(new QTabWidget(this)),
      startDate_(NewEdit<TDateEdit>("StartDate", this, false)),
      exitDate_(NewEdit<TDateEdit>("ExitDate", this, false)),
      interval_(new TIntervalCombo(this)),
      discountRate_(NewEdit<TPercentEdit>("DiscountRate", this, false)),
      financeRate_(NewEdit<TPercentEdit>("FinanceRate", this, false)),
      reinvestRate_(NewEdit<TPercentEdit>("ReinvestRate", this, false)),
      cif_(NewEdit<TMoneyEdit>("CIF", this, true)),
      cof_(NewEdit<TMoneyEdit>("COF", this, true)),
      npv_(NewEdit<TMoneyEdit>("NPV", this, true)),
      irr_(NewEdit<TPercentEdit>("IRR", this, true)),
      mirr_(NewEdit<TPercentEdit>("MIRR", this, true)),
      calcRentalValue_(NewCheckBox("btnCalcRentalValue", "Rental Value", this)),
      calcRentalRate_(NewCheckBox("btnCalcRentalRate", "Rental Rate", this)),
      calcZoneARate_(NewCheckBox("btnCalcZoneARate", "Zone A Rate", this)),
      gsIRR_(NewEdit<TPercentEdit>("GSIRR", this, false)),
      gsPurchasePrice_(NewEdit<TMoneyEdit>("GSPurchasePrice", this, false)),
      totalsCaption_(new QLabel(this)),
      gsTotalsCaption_(new QLabel(this)),
      grid_(new TDCFGridView(this)) {
  setObjectName("DCFDlgForm");
  setWindowTitle("Discounted Cashflow");
  setSizeGripEnabled(true);
  resize(1000, 640);
  SizeToMainWindow(*this, parent);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildTopPanel());
  pages_->setObjectName("cxPageControl1");
  pages_->addTab(BuildCashflowPage(), "Cashflow");
  pages_->addTab(BuildGoalSeekPage(), "Goal Seek");
  pages_->widget(0)->setObjectName("cxTabSheet1");
  pages_->widget(1)->setObjectName("cxTabSheet2");
  layout->addWidget(pages_, 1);
  // Listed once, so that every input is loaded, stored and marked changed alike.
  inputs_ = {Input(&VDCFSettings::StartDate, *startDate_),
             Input(&VDCFSettings::ExitDate, *exitDate_),
             Input(&VDCFSettings::Interval, *interval_),
             Input(&VDCFSettings::LevelOfDetail, *lod_),
             Input(&VDCFSettings::DiscountRate, *discountRate_),
             Input(&VDCFSettings::FinanceRate, *financeRate_),
             Input(&VDCFSettings::ReinvestRate, *reinvestRate_),
             Input(&VDCFSettings::CalcRentalValue, *calcRentalValue_),
             Input(&VDCFSettings::CalcRentalRate, *calcRentalRate_),
             Input(&VDCFSettings::CalcZoneARate, *calcZoneARate_)};
  SetTotalsCaption({});
  // Comes after the pages are built, since it finds the goal seek buttons by their object names.
  ConnectControls();
}

// Runs before the members and then the child widgets are destroyed, while what the slots use still
// exists.
TDCFDlgForm::~TDCFDlgForm() {
  QuietenForTeardown(*this);
}

QWidget* TDCFDlgForm::BuildTopPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("TopPanel");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  pnlTop_->setObjectName("pnlTop");
  pnlTop_->setTextFormat(Qt::RichText);
  pnlTop_->setText("<a href=\"Close\">Close</a>");
  row->addWidget(pnlTop_);
  row->addSpacing(16);
  btnGlobalAssumptions_->setObjectName("btnGlobalAssumptions");
  btnExcel_->setObjectName("btnExcel");
  fileRecalc_->setObjectName("FileRecalc");
  fileRecalc_->setShortcut(Qt::Key_F9);
  // With this context and the action added to the dialog, F9 works whichever child of the dialog
  // has the focus.
  fileRecalc_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(fileRecalc_);
  btnRecalc_->setObjectName("btnRecalc");
  // The tool button takes its text and its click from the action, so button and key share one
  // handler.
  btnRecalc_->setDefaultAction(fileRecalc_);
  row->addWidget(btnGlobalAssumptions_);
  row->addWidget(btnExcel_);
  row->addWidget(btnRecalc_);
  row->addSpacing(16);
  row->addWidget(new QLabel("Detail:", panel));
  lod_->setObjectName("LoD");
  // QSlider clamps to its range: a stored level of 9 would show as 6, and the next store would
  // write 6 back.
  lod_->setRange(0, kMaxLevelOfDetail);
  lod_->setPageStep(1);
  lod_->setTickPosition(QSlider::TicksBelow);
  lod_->setFixedWidth(140);
  row->addWidget(lod_);
  row->addWidget(btnProjections_);
  row->addStretch(1);
  return panel;
}

QWidget* TDCFDlgForm::BuildCashflowPage() {
  auto* page = new QWidget(this);
  interval_->setObjectName("Interval");
  // The outer braces list columns and the inner ones their fields: two columns of three here. The
  // fields were created under the dialog and move under the group box when laid out.
  QGroupBox* inputs = NewFieldGroup(
      "Inputs", page,
      {{{"Start Date:", startDate_}, {"Exit Date:", exitDate_}, {"Interval:", interval_}},
       {{"Discount Rate:", discountRate_},
        {"Finance Rate:", financeRate_},
        {"Reinvest Rate:", reinvestRate_}}});
  QGroupBox* analysis = NewFieldGroup(
      "Analysis", page,
      {{{"CIF:", cif_}, {"COF:", cof_}}, {{"NPV:", npv_}, {"IRR:", irr_}, {"MIRR:", mirr_}}});
  auto* options = new QGroupBox("Options", page);
  auto* optionList = new QVBoxLayout(options);
  for (QCheckBox* box : {calcRentalValue_, calcRentalRate_, calcZoneARate_})
    optionList->addWidget(box);
  auto* groups = new QHBoxLayout;
  groups->addWidget(inputs);
  groups->addWidget(analysis);
  groups->addWidget(options);
  groups->addStretch(1);
  grid_->setObjectName("Grid");
  totalsCaption_->setObjectName("TotalsCaption");
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(groups);
  layout->addWidget(totalsCaption_);
  layout->addWidget(grid_, 1);
  return page;
}

QWidget* TDCFDlgForm::BuildGoalSeekPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->addRow("IRR:", gsIRR_);
  form->addRow("Purchase Price, purchaser's costs included:", gsPurchasePrice_);
  auto* buttons = new QHBoxLayout;
  for (const auto& [name, caption] :
       {std::pair{"btnUpdate", "Update"}, std::pair{"btnFindPurchasePrice", "Find Purchase Price"},
        std::pair{"btnFindIRR", "Find IRR"}}) {
    // These buttons have no member pointers; ConnectControls finds them by these names, so the
    // names must match there.
    auto* button = new QPushButton(caption, page);
    button->setObjectName(name);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  gsTotalsCaption_->setObjectName("GSTotalsCaption");
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(gsTotalsCaption_);
  layout->addLayout(buttons);
  layout->addStretch(1);
  return page;
}

void TDCFDlgForm::ConnectControls() {
  // A link is activated by code too (a macro, a test), where no press or key lands to be read.
  ConnectActing(pnlTop_, &QLabel::linkActivated, this, [this](const QString& link) {
    if (SameText(link.toStdString(), "Close")) accept();
  });
  // Triggered by code too: the option ticks, a test recalculating.
  ConnectActing(fileRecalc_, &QAction::triggered, this, [this] {
    // Recalculate reads no input field except the Projections tick, so the fields must be stored
    // first or the build would run on the settings stored before.
    StoreInputs();
    Recalculate();
  });
  ConnectGuarded(interval_, &QComboBox::currentIndexChanged, this, [this] {
    // Loading sets the interval third of ten inputs. Without this test the store would run at once
    // and overwrite the seven settings after it with what their controls still showed.
    if (loading_) return;
    StoreInputs();
    Recalculate();
  });
  for (QCheckBox* box : {btnProjections_, calcRentalValue_, calcRentalRate_, calcZoneARate_}) {
    // QCheckBox emits clicked for a press or click() but not for setChecked, so loading a setting
    // does not arrive here. A tick goes through the action and so does the same as F9.
    connect(box, &QCheckBox::clicked, this, [this] {
      if (!loading_) fileRecalc_->trigger();
    });
  }
  // Unlike clicked, valueChanged also fires when LoadInputs moves the slider, hence the test.
  ConnectGuarded(lod_, &QSlider::valueChanged, this, [this](int level) {
    if (!loading_) ChangeLevelOfDetail(level);
  });
  ConnectGuarded(btnGlobalAssumptions_, &QPushButton::clicked, this, [this] {
    if (GetBrantorSystem().Controller().ChangedModel(
            [this] { return controller_->EditAssumptions(); }))
      Recalculate();
  });
  ConnectGuarded(
      grid_, &TDCFGridView::CellMenuRequested, this,
      [this](const QModelIndex& index, const QPoint& where) {
        if (rowMenu_ == nullptr) return;
        // Grid rows count from 0 and the menu's rows from 1, so the top row is passed as 1;
        // columns go unshifted. A null result shows nothing, and the unique_ptr deletes a shown
        // menu after exec returns.
        const std::unique_ptr<QMenu> menu(rowMenu_->NewMenu(index.row() + 1, index.column()));
        if (menu) menu->exec(where);
      });
  ConnectGuarded(grid_, &TDCFGridView::CellDoubleClicked, this, [this](const QModelIndex& index) {
    if (rowMenu_ != nullptr) rowMenu_->EditRow(index.row() + 1);
  });
  ConnectGuarded(btnExcel_, &QPushButton::clicked, this, [this] { ExportToWorksheet(); });
  ConnectGuarded(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // Page 1 is Goal Seek. Its boxes are refilled on every switch to it, so figures typed there
    // earlier are replaced.
    if (page == 1) LoadGoalSeek();
  });
  const std::pair<const char*, void (TDCFDlgForm::*)()> goalSeek[] = {
      {"btnUpdate", &TDCFDlgForm::UpdatePurchasePrice},
      {"btnFindPurchasePrice", &TDCFDlgForm::FindPurchasePrice},
      {"btnFindIRR", &TDCFDlgForm::FindIRR}};
  for (const auto& [name, slot] : goalSeek) {
    ConnectGuarded(findChild<QPushButton*>(name), &QPushButton::clicked, this,
                   [this, slot] { (this->*slot)(); });
  }
}

bool TDCFDlgForm::ExecuteProperty(VProperty& property, const VModelOptions& options,
                                  VProgress& progress, QWidget* parent,
                                  std::function<bool(VProperty&)> editAssumptions) {
  VPropertyDCFBuilder builder(property, options, GetDCF(property));
  TPropertyDCFController controller(property, std::move(editAssumptions));
  return ExecuteBuilt(property, builder, controller, options, PropertyDCFCaption(), progress,
                      parent);
}

bool TDCFDlgForm::ExecutePortfolio(VCustomPortfolio& portfolio, const VModelOptions& options,
                                   VProgress& progress, QWidget* parent) {
  VPortfolioDCFBuilder builder(portfolio, options, GetDCF(portfolio));
  TPortfolioDCFController controller;
  return ExecuteBuilt(portfolio, builder, controller, options, PortfolioDCFCaption(portfolio),
                      progress, parent);
}

// Attaches the form to a built DCF and replaces the helpers of any earlier one. loading_ is set
// while the controls are filled, so that filling them neither stores nor recalculates.
void TDCFDlgForm::Bind(VDCF& dcf, VCustomDCFBuilder& builder, TDCFController& controller,
                       const std::string& currencyCode, const VModelOptions& options) {
  loading_ = true;
  dcf_ = &dcf;
  builder_ = &builder;
  controller_ = &controller;
  goalSeek_ = std::make_unique<VDCFGoalSeek>(dcf, builder);
  currencyCode_ = currencyCode;
  drillDown_ =
      std::make_unique<TDCFDrillDown>(dcf, currencyCode_, GetBrantorSystem().MessageBoxes(), this);
  rowEditor_ = std::make_unique<TDCFRowEditor>(dcf, options, currencyCode_, this);
  rowValuations_ = std::make_unique<TDCFRowValuations>(dcf, options);
  // Made last of the helpers because it is given the other three; the callback lets it rebuild the
  // sheet.
  rowMenu_ = std::make_unique<TDCFRowMenu>(
      *drillDown_, *rowEditor_, *rowValuations_, [this] { Recalculate(); }, this);
  btnGlobalAssumptions_->setVisible(controller.CanEditAssumptions());
  for (TMoneyEdit* amount : {cif_, cof_, npv_, gsPurchasePrice_}) amount->SetCurrency(currencyCode);
  LoadInputs();
  // Deleting null does nothing on a first Bind. On a later one the old model goes before the view
  // receives the new.
  delete gridModel_;
  gridModel_ = new TDCFGridModel(dcf, this);
  grid_->setModel(gridModel_);
  ShowResults();
  loading_ = false;
}

void TDCFDlgForm::SetTotalsCaption(const std::string& caption) {
  for (QLabel* label : {totalsCaption_, gsTotalsCaption_}) {
    label->setText(QString::fromStdString(caption));
    label->setVisible(!caption.empty());
  }
}

void TDCFDlgForm::LoadInputs() {
  for (const TDCFInput& input : inputs_) input.Load(dcf_->Settings);
}

void TDCFDlgForm::StoreInputs() {
  ChangeInputs([this](VDCFSettings& settings) {
    for (const TDCFInput& input : inputs_) input.Store(settings);
  });
}

// The DCF is the investment's own, so what the window stores stays in the model however the
// window is then closed: a changed input is a change of the model.
template <typename Change>
void TDCFDlgForm::ChangeInputs(Change change) {
  // A copy, because change works on the live settings and Differs needs both states.
  const VDCFSettings before = dcf_->Settings;
  change(dcf_->Settings);
  // Only the listed inputs count. Moving the detail from 2 to 3 makes the fourth entry differ, so
  // the result is true; storing values equal to the old ones gives false and does not mark the
  // model.
  MarkChangedWhen(std::ranges::any_of(
      inputs_, [&](const TDCFInput& input) { return input.Differs(dcf_->Settings, before); }));
}

template <typename Work>
auto TDCFDlgForm::WithProgress(Work work) {
  // The progress object and busy cursor last only for this call, also when work throws, so a
  // message the caller shows afterwards does not compete with them.
  const std::unique_ptr<VProgress> progress = GetBrantorSystem().ProgressFactory().CreateProgress();
  TBusyCursor busy;
  return work(*progress);
}

template <typename Work>
auto TDCFDlgForm::RebuildingSheet(Work work) {
  // Locals are destroyed in reverse order: the rebuild scope ends first and gives the grid its new
  // rows, then place goes. Keep this order, since a place can only be found again once there are
  // rows.
  const TKeptViewPlace place(*grid_);
  const TRebuildScope rebuilding{gridModel_};
  return work();
}

void TDCFDlgForm::Recalculate() {
  // A sheet that cannot be built leaves no figure of the one before standing beside it.
  for (QLineEdit* result : std::initializer_list<QLineEdit*>{npv_, irr_, mirr_, cif_, cof_})
    result->clear();
  // The result boxes are already empty, so if the build throws, ShowResults is not reached and
  // they stay empty. The success flag is not used: a failed build goes on to ShowResults as well.
  // The progress object goes inside the rebuild scope, before the grid shows rows again.
  RebuildingSheet([this] {
    WithProgress([this](VProgress& progress) {
      return btnProjections_->isChecked() ? dcf_->Project(*builder_, progress)
                                          : dcf_->Build(*builder_, progress);
    });
  });
  ShowResults();
}

void TDCFDlgForm::ShowResults() {
  const VDCFSettings& settings = dcf_->Settings;
  // The settings hold the results as doubles, while the money fields need Money. The two rates may
  // not exist, so they go through ShowRate and can end up blank beside real amounts.
  npv_->SetValue(Money::FromDouble(settings.NPV));
  ShowRate(*irr_, settings.IRR);
  ShowRate(*mirr_, settings.MIRR);
  cif_->SetValue(Money::FromDouble(settings.CompoundedInflows));
  cof_->SetValue(Money::FromDouble(settings.DiscountedOutflows));
}

void TDCFDlgForm::ChangeLevelOfDetail(int level) {
  TBusyCursor busy;
  // Stores the level alone; anything typed in the other fields waits for the next store.
  ChangeInputs([level](VDCFSettings& settings) { settings.LevelOfDetail = level; });
  // No builder runs here, since FillGrid works on the sheet already built, so the result boxes are
  // left as they are.
  RebuildingSheet([this] { dcf_->FillGrid(); });
}

void TDCFDlgForm::LoadGoalSeek() {
  ShowRate(*gsIRR_, dcf_->Settings.IRR);
  gsPurchasePrice_->SetValue(Money::FromDouble(builder_->PurchasePrice));
}

// The goal seek builds trial sheets and puts back the one the boxes ask for.
template <typename Work>
bool TDCFDlgForm::SeekingGoal(Work work) {
  // Set for each search, as the tick may have changed since the last one; the trial sheets then
  // follow the mode Recalculate would use.
  goalSeek_->Projected = btnProjections_->isChecked();
  return RebuildingSheet([&] { return WithProgress(work); });
}

// Takes the target from the IRR box and writes the price found to the price box only;
// UpdatePurchasePrice is what hands it to the builder. On failure the price box keeps its content
// and a message appears.
void TDCFDlgForm::FindPurchasePrice() {
  double price = 0;
  const double target = gsIRR_->Value();
  const bool found = SeekingGoal(
      [&](VProgress& progress) { return goalSeek_->SeekPurchasePrice(progress, target, price); });
  if (found)
    gsPurchasePrice_->SetValue(Money::FromDouble(price));
  else
    GetBrantorSystem().MessageBoxes().Information(kUnableToCalculate);
}

// The search the other way round, with three outcomes: failure leaves the IRR box alone and
// reports it; a rate is shown; success without a rate blanks the box and explains why.
void TDCFDlgForm::FindIRR() {
  double irr = 0;
  const double price = gsPurchasePrice_->Value().ToDouble();
  const bool found = SeekingGoal(
      [&](VProgress& progress) { return goalSeek_->EvaluateAtPrice(progress, price, irr); });
  if (!found) {
    GetBrantorSystem().MessageBoxes().Information(kUnableToCalculate);
    return;
  }
  ShowRate(*gsIRR_, irr);
  if (IsNoRate(irr)) {
    GetBrantorSystem().MessageBoxes().Information(
        "The cash flow has no IRR at a purchase price of " +
        FormatCurrencyAmount(currencyCode_, ",0", price) +
        ": no discount rate brings its net present value to nothing.");
  }
}

void TDCFDlgForm::UpdatePurchasePrice() {
  if (!GetBrantorSystem().MessageBoxes().Confirm("Update purchase price?")) return;
  builder_->SetPurchasePrice(gsPurchasePrice_->Value().ToDouble());
  // The price is the investment's own whatever becomes of the window.
  MarkModelChanged();
  // Follows the marking, so the change is recorded even if the rebuild throws.
  Recalculate();
}

void TDCFDlgForm::ExportToWorksheet() {
  // The report is written while the progress object and busy cursor exist; both are gone by the
  // time the file is opened.
  std::optional<std::string> file = WithProgress([this](VProgress& progress) {
    DCFWorksheetRenderer renderer(*dcf_, progress);
    return WorksheetReport(renderer, *VOptions::Instance().Paths).Show(workbookTitle_);
  });
  if (file) GetBrantorSystem().DocumentOpener().Open(*file);
}

}  // namespace brantor
