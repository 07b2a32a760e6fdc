/*
 * Shows the current portfolio in a grid and keeps the grid's focused row and the model's selected
 * property in step. An observer on the model calls SetPortfolio, which binds the source and sets
 * which actions are allowed. Focus moves go out through FocusedRecordChanged; a selection made
 * elsewhere comes in through Reload, which moves the focus to it. Adding, editing and deleting are
 * passed to the controller, while Include is switched here. Edits in the grid and changes in the
 * source mark the model changed.
 */
#include "views/portfolio_view.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/model/container/model.h"
#include "ui/grid/grid_actions.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"
#include "views/property_source.h"
#include "views/view_observer.h"

namespace brantor {

namespace {
constexpr const char* kNewItemPrompt = "Click here to add a new property";
}

// Members are initialised in the order the class declares them, so pnlProperties_ already exists
// when it becomes the grid's parent.
TPortfolioViewForm::TPortfolioViewForm(QWidget* owner, VModel& model)
    : TViewForm(owner),
      model_(model),
      source_(new TdsProperty(this)),
      pnlProperties_(new QGroupBox("Portfolio", this)),
      lblName_(new QLabel(this)),
      btnAdd_(new QPushButton("Add", this)),
      lblAdd_(new QLabel(" Click this button to add a new property", this)),
      btnQuickEdit_(new QToolButton(this)),
      tvProperties_(new TGridView(pnlProperties_)) {
  setObjectName("PortfolioViewForm");
  btnAdd_->setObjectName("btnAdd");
  lblAdd_->setObjectName("lblAdd");
  lblName_->setObjectName("lblName");
  tvProperties_->setObjectName("tvProperties");
  pnlProperties_->setObjectName("pnlProperties");
  btnQuickEdit_->setText("Quick Edit");
  btnQuickEdit_->setCheckable(true);

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel("Name:", this));
  bar->addWidget(lblName_, 1);
  bar->addWidget(btnQuickEdit_);
  bar->addWidget(btnAdd_);
  bar->addWidget(lblAdd_);
  auto* panel = new QVBoxLayout(pnlProperties_);
  panel->setContentsMargins(2, 2, 2, 2);
  panel->addWidget(tvProperties_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(bar);
  layout->addWidget(pnlProperties_, 1);

  ConnectGuarded(btnAdd_, &QPushButton::clicked, this, [] { Controller().AddProperty(); });
  // Qt has already flipped the button when clicked arrives. It is put back first, so that
  // SetQuickEdit starts from the old state and moves button and grid together. setChecked does not
  // emit clicked, so this does not call itself again.
  ConnectGuarded(btnQuickEdit_, &QToolButton::clicked, this, [this](bool on) {
    btnQuickEdit_->setChecked(!on);
    SetQuickEdit(on);
  });
  tvProperties_->SetSource(source_);
  tvProperties_->horizontalHeader()->setSectionsMovable(false);
  // The controller asks its own questions and reloads the view after adding or deleting.
  actions_ = new TGridActions(
      *tvProperties_,
      {.Add =
           [] {
             Controller().AddProperty();
             return false;
           },
       .Edit =
           [](int) {
             Controller().EditProperty(0);
             return false;
           },
       .Delete = [](int) { Controller().DeleteProperty(); },
       .IsIncluded = [this](int record) { return source_->Property(record)->Include; },
       .ToggleInclude = [this](int record) { ToggleInclude(record); },
       .Modified = [] { MarkModelChanged(); },
       .EnterEdits = true,
       .AddQuestion = {}});
  // A Qt view gets a new selection model when a model is set on it, so this connection has to come
  // after SetSource.
  ConnectGuarded(tvProperties_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                 [this] { FocusedRecordChanged(); });
  ConnectGuarded(tvProperties_, &TGridView::EditorChanged, this, [] { MarkModelChanged(); });
  source_->OnChange = [](TGridDataSource&) { MarkModelChanged(); };
  source_->DataChanged();
  SetQuickEdit(false);

  // Created last because its callback runs SetPortfolio, which uses the grid, the buttons and
  // actions_. As the last member declared, it is also the first one destroyed.
  observer_ = std::make_unique<TViewObserver>(model_, TViewObserver::TKind::Portfolio, [this] {
    SetPortfolio(model_.GetCurrentPortfolio());
  });
}

// Defined here, where TViewObserver is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TPortfolioViewForm::~TPortfolioViewForm() = default;

// Binds the portfolio and brings all that depends on it up to date. The portfolio is kept by
// pointer in the source, so it must outlive the binding or be taken away with ClearPortfolio.
void TPortfolioViewForm::SetPortfolio(VCustomPortfolio& portfolio) {
  source_->SetPortfolio(&portfolio);
  source_->DataChanged();
  const bool canAdd = portfolio.CanAddProperties();
  // Adding needs the consent of both the portfolio and the controller; the Add action then copies
  // the button's state, so the two cannot differ here.
  btnAdd_->setEnabled(canAdd && Controller().CanEditProperties());
  actions_->AddAction().setEnabled(btnAdd_->isEnabled());
  actions_->EditAction().setEnabled(Controller().CanEditProperties());
  actions_->DeleteAction().setEnabled(portfolio.CanDeleteProperties());
  lblAdd_->setText(QString::fromStdString(portfolio.GetAddPropertyText()));
  pnlProperties_->setTitle(QString::fromStdString(portfolio.GetTypeName()));
  // Goes to the grid directly: the new-item row may have to come or go with the new portfolio, and
  // this form's own SetQuickEdit would return early because quick edit is already on.
  if (tvProperties_->QuickEdit()) tvProperties_->SetQuickEdit(true, canAdd, kNewItemPrompt);
}

// Without a portfolio the source reports no records, so the grid empties.
void TPortfolioViewForm::ClearPortfolio() {
  source_->SetPortfolio(nullptr);
  source_->DataChanged();
}

void TPortfolioViewForm::RefreshView() {
  Reload();
  lblName_->setText(QString::fromStdString(model_.GetCurrentPortfolio().Name));
}

void TPortfolioViewForm::Reload() {
  // Read before DataChanged, since reading the data again may move the focus.
  int record = tvProperties_->FocusedRecord();
  source_->DataChanged();
  // The focus follows a property selected elsewhere, as after adding or deleting one.
  VCustomPortfolio* portfolio = source_->GetPortfolio();
  const VProperty* selected = model_.GetSelectedProperty();
  if (portfolio != nullptr && selected != nullptr) {
    // The selected property wins over the old row: with row 4 focused and the selected property at
    // index 1, record becomes 1. A selected property that is not in this portfolio leaves the old
    // row in place.
    const int index = portfolio->GetProperties().IndexOf(selected);
    if (index >= 0) record = index;
  }
  // A row that has gone falls back to the first: if row 4 was the last of five and one was
  // deleted, 4 is no longer below the count of 4, so row 0 gets the focus.
  tvProperties_->FocusRecord(record >= 0 && record < source_->RecordCount() ? record : 0);
}

void TPortfolioViewForm::SetQuickEdit(bool on) {
  // Both are compared, so a button and a grid that disagree are still brought to the wanted state.
  if (btnQuickEdit_->isChecked() == on && tvProperties_->QuickEdit() == on) return;
  btnQuickEdit_->setChecked(on);
  tvProperties_->SetQuickEdit(on, CanAddProperties(), kNewItemPrompt);
}

void TPortfolioViewForm::SetGridFont(const QString& fontName, int fontSize) {
  tvProperties_->setFont(QFont(fontName, fontSize));
}

// Asked at every use: the view never holds on to a controller that may have gone.
TBrantorCustomController& TPortfolioViewForm::Controller() {
  return GetBrantorSystem().Controller();
}

bool TPortfolioViewForm::CanAddProperties() const {
  const VCustomPortfolio* portfolio = source_->GetPortfolio();
  return portfolio != nullptr && portfolio->CanAddProperties();
}

// When no record is focused, property is nullptr and the selection is cleared. The comparison
// stops an echo: Reload focuses the property that is already selected, and selecting it again
// would be needless.
void TPortfolioViewForm::FocusedRecordChanged() {
  VProperty* property = source_->Property(tvProperties_->FocusedRecord());
  if (property != model_.GetSelectedProperty()) model_.SetSelectedProperty(property);
}

QMenu& TPortfolioViewForm::PopupMenu() const {
  return actions_->PopupMenu();
}

// Include is saved with the model, so closing must not lose the change unasked.
void TPortfolioViewForm::ToggleInclude(int record) {
  VProperty* property = source_->Property(record);
  property->Include = !property->Include;
  MarkModelChanged();
  // Reads the rows again so that the grid shows the new Include value.
  Reload();
}

}  // namespace brantor
