/*
 * Builds a modeless-feeling editor over the model itself: two grids read and write the property
 * and unit records, and side commands change every property in one go. Moving the focus in the
 * property grid gives the unit source its master record, so the lower grid follows the upper one.
 * A command first posts the open property edit, then runs over the portfolio and refreshes the
 * grid. Nothing is held back for an OK button, so closing cannot undo anything, and Execute only
 * reports whether something changed.
 */
#include "dialogs/assumptions/global_assumptions_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "dialogs/assumptions/assumption_columns.h"
#include "dialogs/assumptions/property_assumption_source.h"
#include "dialogs/assumptions/unit_assumption_source.h"
#include "dialogs/assumptions/update_property.h"
#include "ui/editors/field_width.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/acting_gate.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/grid/button_cell_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

const QColor kMoneyGreen(192, 220, 192);
// Starting figures of the side commands, the yields in percent and the period in months; they lie
// within the bulk limits of 0 to 20 and 0 to 99.
constexpr double kDefaultYield = 5;
constexpr double kDefaultYieldStep = 0.25;
constexpr int kDefaultPeriod = 6;
constexpr int kSideWidth = 260;

// Qt selects the first item when items are added to an empty list, so the index goes back to -1
// afterwards. The user then has to choose a column or rule before a command has a target.
QComboBox* NewFixedList(const char* name, const QStringList& items) {
  auto* list = Named(new QComboBox, name);
  list->addItems(items);
  list->setCurrentIndex(-1);
  return list;
}

// A yield typed for the bulk commands outside their range is refused, never brought into it.
TPercentEdit* NewBulkYield(const char* name, double value) {
  auto* edit = Named(new TPercentEdit, name);
  edit->SetFigure({.Kind = TFigureKind::Rate, .Lowest = 0, .Highest = kMaxBulkYield});
  edit->SetValue(value);
  WidenFor(*edit, "00.000%");
  return edit;
}

TGridView* NewGrid(const char* name, TGridDataSource& source, QWidget* parent) {
  auto* grid = Named(new TGridView(parent), name);
  grid->SetSource(&source);
  grid->SetQuickEdit(true, false, {});
  // Each column as wide as its caption or a rate, whichever is wider, measured once: the grid
  // never scans its rows. The name takes the width left.
  QHeaderView& header = *grid->horizontalHeader();
  // Widths come from the text alone: where a rate measures 50 pixels, a caption of 40 gives a
  // column of 50 + 16 = 66 and a caption of 62 gives 78.
  const int rateWidth = grid->fontMetrics().horizontalAdvance("00.000%");
  for (int column = 0; column < source.ColumnCount(); ++column)
    header.resizeSection(
        column,
        std::max(rateWidth, grid->fontMetrics().horizontalAdvance(source.Column(column).Caption)) +
            16);
  header.setSectionResizeMode(0, QHeaderView::Stretch);
  grid->horizontalHeader()->setSectionsMovable(false);
  // Rows serve as record numbers of the underlying lists, both for the Copy button and for the
  // master record, so the rows keep the order of the list.
  grid->SetSortable(false);
  return grid;
}

// Works on a copy of the grid's palette, so its other colours stay. Passing the same colour twice,
// as the property grid does, leaves its rows without stripes.
void Colour(TGridView& grid, const QColor& base, const QColor& alternate) {
  QPalette colours = grid.palette();
  colours.setColor(QPalette::Base, base);
  colours.setColor(QPalette::AlternateBase, alternate);
  grid.setPalette(colours);
}

}  // namespace

// The initialisers run in the order the members are declared in the class, so both sources exist
// by the time NewGrid hooks a grid to each. Moving the grid members above the sources in the
// header would hand over uninitialised pointers.
TGlobalAssumptionsGridDlgForm::TGlobalAssumptionsGridDlgForm(VModel& model, QWidget* parent)
    : TBrantorDialog(parent),
      model_(model),
      properties_(new TdsPropertyAssumptions(model.Portfolio.GetProperties(), this)),
      units_(new TdsUnitAssumptions(model.Portfolio.GetProperties(), this)),
      propertyGrid_(NewGrid("tvProperties", *properties_, this)),
      unitGrid_(NewGrid("tvUnits", *units_, this)) {
  setObjectName("GlobalAssumptionsGridDlgForm");
  setWindowTitle("Global Assumptions");
  // Edits are stored as they are made, which leaves the standard buttons nothing to accept or
  // cancel; the toolbar's Close ends the dialog instead.
  Buttons()->hide();
  Colour(*propertyGrid_, kMoneyGreen, kMoneyGreen);
  Colour(*unitGrid_, palette().color(QPalette::Base), palette().color(QPalette::ToolTipBase));
  auto* copyButtons = new TButtonCellDelegate("Copy", propertyGrid_);
  propertyGrid_->setItemDelegateForColumn(TdsPropertyAssumptions::kCmd, copyButtons);
  // The focus moves to the clicked button's row first, because CopyToUnits takes its property from
  // the focused record and not from the click.
  connect(copyButtons, &TButtonCellDelegate::Clicked, this, [this](const QModelIndex& index) {
    propertyGrid_->FocusRecord(index.row());
    Guarded([this] { CopyToUnits(); });
  });
  // Connected only after NewGrid has set the source, since a Qt view gets a new selection model
  // along with its model and a connection to the earlier one would stay silent.
  connect(propertyGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TGlobalAssumptionsGridDlgForm::FocusedPropertyChanged);

  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(NewToolBars());
  auto* grids = Named(new QSplitter(Qt::Vertical), "cxGrid");
  grids->addWidget(propertyGrid_);
  grids->addWidget(unitGrid_);
  grids->setStretchFactor(0, 3);
  grids->setStretchFactor(1, 2);
  auto* side = new QVBoxLayout;
  side->setSizeConstraint(QLayout::SetMaximumSize);
  side->addWidget(NewChangesPanel());
  side->addWidget(NewCommandsPanel());
  side->addStretch(1);
  auto* main = new QHBoxLayout;
  main->addWidget(grids, 1);
  main->addLayout(side);
  layout->addLayout(main, 1);

  // Without a parent the primary screen decides the size. Multiplying before dividing matters in
  // integers, as 11 / 12 alone is 0: an available area of 1920 by 1080 gives 1760 by 990.
  const QSize screen = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
                           ->availableGeometry()
                           .size();
  resize(screen.width() * 11 / 12, screen.height() * 11 / 12);
  // Comes last, when the row change is already connected, so that focusing the first property also
  // fills the unit grid.
  propertyGrid_->FocusRecord(0);
}

QLayout* TGlobalAssumptionsGridDlgForm::NewToolBars() {
  QWidget* parent = Body();
  auto* bars = new QHBoxLayout;
  auto* snapshot = Named(new QToolBar("Snapshot", parent), "barSnapshot");
  QAction* close = snapshot->addAction("Close", this, &QDialog::reject);
  close->setObjectName("FileClose");
  MarkLeaving(*close);
  // Snapshots are not kept from here: the actions stay out of sight.
  for (const char* name : {"Save Snapshot", "Delete"}) snapshot->addAction(name)->setVisible(false);
  auto* display = Named(new QToolBar("Display", parent), "barDisplay");
  display->addAction("Collapse", this, [this] { SetExpanded(false); })->setObjectName("Collapse");
  display->addAction("Expand", this, [this] { SetExpanded(true); })->setObjectName("Expand");
  loadBar_ = Named(new QToolBar("Load", parent), "barLoad");
  auto* snapshots = Named(new QComboBox, "LoadSnapshot");
  TNamedSnapshots names;
  model_.SnapshotManager.GetNames(names);
  for (const auto& [name, saved] : names) snapshots->addItem(QString::fromStdString(name));
  loadBar_->addWidget(snapshots);
  // With no stored names there is nothing to list, and the whole bar is hidden.
  loadBar_->setVisible(!names.empty());
  bars->addWidget(snapshot);
  bars->addWidget(display);
  bars->addWidget(loadBar_);
  bars->addStretch(1);
  return bars;
}

QWidget* TGlobalAssumptionsGridDlgForm::NewChangesPanel() {
  auto* panel = Named(new QGroupBox("Changes"), "pnlChanges");
  panel->setMaximumWidth(kSideWidth);
  changes_ = Named(new QTabWidget, "ChangesPages");
  changes_->addTab(NewRatesPage(), "Rates");
  changes_->addTab(NewPeriodsPage(), "Periods");
  changes_->addTab(NewBreaksPage(), "Breaks");
  changes_->setCurrentIndex(0);
  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(changes_);
  return panel;
}

QWidget* TGlobalAssumptionsGridDlgForm::NewRatesPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  // An item's position is passed on as the yield column number, so the items must keep
  // TYieldColumn's order: "Growth Rate" is item 3, matching the fourth yield column of the
  // property grid.
  yieldColumn_ =
      NewFixedList("YieldColumn", {"Initial Yield", "Rev Yield", "Excess Yield", "Growth Rate",
                                   "Indexation Rate", "Exit Initial Yield", "Exit Rev Yield"});
  yieldValue_ = NewBulkYield("YieldValue", kDefaultYield);
  yieldAdjust_ = NewBulkYield("YieldAdjust", kDefaultYieldStep);
  QPushButton* set = NewSideButton("Set", "btnSetYield");
  QPushButton* decrease = NewSideButton("-", "btnDecYield");
  QPushButton* increase = NewSideButton("+", "btnIncYield");
  form.AddRow("Column:", yieldColumn_);
  form.AddRow("Value:", NewFieldRow({yieldValue_, set}));
  form.AddRow("Adjust:", NewFieldRow({yieldAdjust_, decrease, increase}));
  form.EndPage();
  // The amount is clamped before the sign is applied; clamping the signed value to 0 to 20 would
  // turn every decrease into 0. An amount of 0.25 with "-" makes a step of -0.25, taking 5 to
  // 4.75.
  const auto step = [this](int sign) {
    ApplyToAll(TAdjustYield(sign * ClampBulkYield(yieldAdjust_->Value())),
               yieldColumn_->currentIndex());
  };
  ConnectGuarded(set, &QPushButton::clicked, this, [this] {
    ApplyToAll(TSetYield(ClampBulkYield(yieldValue_->Value())), yieldColumn_->currentIndex());
  });
  // The lambda is captured by copy because the local one is gone once this method returns; the
  // amount itself is read from the field at each click.
  ConnectGuarded(decrease, &QPushButton::clicked, this, [step] { step(-1); });
  ConnectGuarded(increase, &QPushButton::clicked, this, [step] { step(1); });
  return page;
}

QWidget* TGlobalAssumptionsGridDlgForm::NewPeriodsPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  // Positions again serve as column numbers, 0 for rent free and 1 for final void, the same
  // numbers the property source gets from column - kRentFree.
  periodColumn_ = NewFixedList("PeriodColumn", {"Rent Free", "Final Void"});
  periodValue_ = Named(new QSpinBox, "PeriodValue");
  // The spin box itself keeps the value within the bulk limit, so Set passes it on without a
  // clamp, unlike the yields.
  periodValue_->setRange(0, kMaxBulkPeriod);
  periodValue_->setValue(kDefaultPeriod);
  QPushButton* set = NewSideButton("Set", "btnSetPeriod");
  QPushButton* decrease = NewSideButton("-", "btnDecPeriod");
  QPushButton* increase = NewSideButton("+", "btnIncPeriod");
  form.AddRow("Column:", periodColumn_);
  form.AddRow("Value:", NewFieldRow({periodValue_, set}));
  form.AddRow("Adjust:", NewFieldRow({decrease, increase}));
  form.EndPage();
  ConnectGuarded(set, &QPushButton::clicked, this, [this] {
    ApplyToAll(TSetPeriod(periodValue_->value()), periodColumn_->currentIndex());
  });
  ConnectGuarded(decrease, &QPushButton::clicked, this,
                 [this] { ApplyToAll(TAdjustPeriod(-1), periodColumn_->currentIndex()); });
  ConnectGuarded(increase, &QPushButton::clicked, this,
                 [this] { ApplyToAll(TAdjustPeriod(1), periodColumn_->currentIndex()); });
  return page;
}

QWidget* TGlobalAssumptionsGridDlgForm::NewBreaksPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  // The chosen position is cast straight to TBreakRule, so the items must follow the enumeration's
  // order. "None" is a rule like the others and differs from having chosen nothing.
  breakRule_ = NewFixedList("BreakRule",
                            {"Selected", "Next Tenant", "Next Landlord", "Next Mutual", "None"});
  QPushButton* apply = NewSideButton("Apply", "btnApplyBreak");
  form.AddRow("Rule:", breakRule_);
  form.AddField(apply);
  form.EndPage();
  ConnectGuarded(apply, &QPushButton::clicked, this, [this] { ApplyBreakRule(); });
  return page;
}

QWidget* TGlobalAssumptionsGridDlgForm::NewCommandsPanel() {
  auto* panel = Named(new QGroupBox("Commands"), "pnlCommands");
  panel->setMaximumWidth(kSideWidth);
  QPushButton* applyAll = NewSideButton("Apply All", "GridApplyAll");
  applyAll->setToolTip("Apply assumptions to all properties.");
  QPushButton* removeAll = NewSideButton("Remove All", "GridRemoveAll");
  removeAll->setToolTip("Remove assumptions from all properties.");
  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(applyAll);
  layout->addWidget(removeAll);
  ConnectGuarded(applyAll, &QPushButton::clicked, this, [this] { SetApplyStates(true); });
  ConnectGuarded(removeAll, &QPushButton::clicked, this, [this] { SetApplyStates(false); });
  return panel;
}

// Posting the open cell first lets a step start from the value just typed and leaves no pending
// edit to overwrite the result. Each property is stepped from its own value: +0.25 takes one at 5
// to 5.25 and one at 19.9 to 20.
void TGlobalAssumptionsGridDlgForm::ApplyToAll(const TUpdateProperty& update, int column) {
  propertyGrid_->PostEdit();
  for (VProperty* property : model_.Portfolio.GetProperties().Items())
    update.Apply(*property, column);
  ShowChanges();
}

// No rule chosen stores none: the list starts without a choice.
void TGlobalAssumptionsGridDlgForm::ApplyBreakRule() {
  const int rule = breakRule_->currentIndex();
  // Turns away the index -1 before the cast below, which checks nothing.
  if (rule < 0) return;
  propertyGrid_->PostEdit();
  for (VProperty* property : model_.Portfolio.GetProperties().Items())
    property->GlobalAssumptions.Break.BreakRule = static_cast<TBreakRule>(rule);
  ShowChanges();
}

// Ends any mixture: a property with only some kinds applied comes out with all of them or none.
void TGlobalAssumptionsGridDlgForm::SetApplyStates(bool apply) {
  propertyGrid_->PostEdit();
  for (VProperty* property : model_.Portfolio.GetProperties().Items())
    property->GlobalAssumptions.SetApplyState(apply ? TApplyState::Checked
                                                    : TApplyState::Unchecked);
  ShowChanges();
}

// Does nothing without a focused property or when the user declines. The copy bypasses the unit
// source, so the change is recorded in commandsChanged_ and the unit grid is refreshed by hand.
void TGlobalAssumptionsGridDlgForm::CopyToUnits() {
  VProperty* property = properties_->Property(propertyGrid_->FocusedRecord());
  if (property == nullptr) return;
  if (!GetBrantorSystem().MessageBoxes().Confirm(
          property->Name + "\n\nAbout to copy assumptions to all units in this property.\n\n" +
          "Proceed?"))
    return;
  property->CopyGlobalAssumptionsToUnits();
  commandsChanged_ = true;
  units_->DataChanged();
}

// Shared ending of the commands that write to the properties directly. The focused record is read
// before the refresh and focused again after it, so the user stays on the same property.
void TGlobalAssumptionsGridDlgForm::ShowChanges() {
  commandsChanged_ = true;
  const int focused = propertyGrid_->FocusedRecord();
  properties_->DataChanged();
  propertyGrid_->FocusRecord(focused);
}

// Hides or shows the unit grid as a whole. Its master record goes on following the focus while
// hidden, so it is up to date when shown again.
void TGlobalAssumptionsGridDlgForm::SetExpanded(bool expanded) {
  unitGrid_->setVisible(expanded);
}

// The open unit edit must be posted before the master record moves, because the unit source
// resolves a row against the current master. In the other order, a value typed for row 2 of the
// old property would land in row 2 of the new one.
void TGlobalAssumptionsGridDlgForm::FocusedPropertyChanged() {
  unitGrid_->PostEdit();
  units_->SetMasterRecord(propertyGrid_->FocusedRecord());
}

// Commands write past the grid sources and so need a flag of their own; edits made in the cells
// are taken from each source's Modified.
bool TGlobalAssumptionsGridDlgForm::Changed() const {
  return commandsChanged_ || properties_->Modified || units_->Modified;
}

// The result of exec is ignored, as every way out keeps the edits. Cells still open are posted
// while the dialog object exists and before Changed is asked, so a last typed value is stored and
// counted.
bool TGlobalAssumptionsGridDlgForm::Execute(VModel& model, QWidget* parent) {
  TGlobalAssumptionsGridDlgForm dialog(model, parent);
  dialog.exec();
  dialog.propertyGrid_->PostEdit();
  dialog.unitGrid_->PostEdit();
  return dialog.Changed();
}

}  // namespace brantor
