#include "views/portfolio_view.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/model/container/model.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "views/property_source.h"
#include "views/view_observer.h"

namespace brantor {

namespace {
constexpr const char* kNewItemPrompt = "Click here to add a new property";
}

TPortfolioViewForm::TPortfolioViewForm(QWidget* owner, VModel& model)
    : TViewForm(owner),
      model_(model),
      source_(new TdsProperty(this)),
      pnlProperties_(new QGroupBox("Portfolio", this)),
      lblName_(new QLabel(this)),
      btnAdd_(new QPushButton("Add", this)),
      lblAdd_(new QLabel(" Click this button to add a new property", this)),
      btnQuickEdit_(new QToolButton(this)),
      tvProperties_(new TGridView(pnlProperties_)),
      popup_(new QMenu(this)) {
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

  add_ = popup_->addAction("&Add", this, [this] { Controller().AddProperty(); });
  edit_ = popup_->addAction("&Edit", this, [this] { Controller().EditProperty(0); });
  delete_ = popup_->addAction("&Delete", this, [this] { Controller().DeleteProperty(); });
  popup_->addSeparator();
  include_ = popup_->addAction("Include", this, [this] { ToggleInclude(); });
  connect(popup_, &QMenu::aboutToShow, this, &TPortfolioViewForm::UpdateIncludeCaption);
  tvProperties_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tvProperties_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_->popup(tvProperties_->viewport()->mapToGlobal(at)); });

  connect(btnAdd_, &QPushButton::clicked, this, [this] { Controller().AddProperty(); });
  connect(btnQuickEdit_, &QToolButton::clicked, this, [this](bool on) {
    btnQuickEdit_->setChecked(!on);
    SetQuickEdit(on);
  });
  connect(tvProperties_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
    if (!tvProperties_->QuickEdit() && at.row() < source_->RecordCount())
      Controller().EditProperty(0);
  });
  tvProperties_->installEventFilter(this);
  tvProperties_->SetSource(source_);
  tvProperties_->horizontalHeader()->setSectionsMovable(false);
  connect(tvProperties_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TPortfolioViewForm::FocusedRecordChanged);
  source_->OnChange = [this](TGridDataSource&) { Controller().SetModified(); };
  source_->DataChanged();
  SetQuickEdit(false);

  observer_ = std::make_unique<TViewObserver>(model_, TViewObserver::TKind::Portfolio, [this] {
    SetPortfolio(model_.GetCurrentPortfolio());
  });
}

TPortfolioViewForm::~TPortfolioViewForm() = default;

void TPortfolioViewForm::SetPortfolio(VCustomPortfolio& portfolio) {
  source_->SetPortfolio(&portfolio);
  source_->DataChanged();
  const bool canAdd = portfolio.CanAddProperties();
  btnAdd_->setEnabled(canAdd && Controller().CanEditProperties());
  add_->setEnabled(btnAdd_->isEnabled());
  edit_->setEnabled(Controller().CanEditProperties());
  delete_->setEnabled(portfolio.CanDeleteProperties());
  lblAdd_->setText(QString::fromStdString(portfolio.GetAddPropertyText()));
  pnlProperties_->setTitle(QString::fromStdString(portfolio.GetTypeName()));
  if (tvProperties_->QuickEdit()) tvProperties_->SetQuickEdit(true, canAdd, kNewItemPrompt);
}

void TPortfolioViewForm::ClearPortfolio() {
  source_->SetPortfolio(nullptr);
  source_->DataChanged();
}

void TPortfolioViewForm::RefreshView() {
  Reload();
  lblName_->setText(QString::fromStdString(model_.GetCurrentPortfolio().Name));
}

void TPortfolioViewForm::Reload() {
  int record = tvProperties_->FocusedRecord();
  source_->DataChanged();
  // The focus follows a property selected elsewhere, as after adding or deleting one.
  VCustomPortfolio* portfolio = source_->GetPortfolio();
  const VProperty* selected = model_.GetSelectedProperty();
  if (portfolio != nullptr && selected != nullptr) {
    const int index = portfolio->GetProperties().IndexOf(selected);
    if (index >= 0) record = index;
  }
  tvProperties_->FocusRecord(record >= 0 && record < source_->RecordCount() ? record : 0);
}

void TPortfolioViewForm::SetQuickEdit(bool on) {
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

void TPortfolioViewForm::FocusedRecordChanged() {
  VProperty* property = source_->Property(tvProperties_->FocusedRecord());
  if (property != model_.GetSelectedProperty()) model_.SetSelectedProperty(property);
}

void TPortfolioViewForm::UpdateIncludeCaption() {
  const VProperty* property = model_.GetSelectedProperty();
  if (property != nullptr) include_->setText(property->Include ? "Exclude" : "Include");
}

// Include is saved with the model, so closing must not lose the change unasked.
void TPortfolioViewForm::ToggleInclude() {
  VProperty* property = model_.GetSelectedProperty();
  if (property == nullptr) return;
  property->Include = !property->Include;
  Controller().SetModified();
  Reload();
}

bool TPortfolioViewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tvProperties_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    const VCustomPortfolio* portfolio = source_->GetPortfolio();
    if (portfolio != nullptr && portfolio->CanDeleteProperties()) Controller().DeleteProperty();
    return true;
  }
  return TViewForm::eventFilter(watched, event);
}

}  // namespace brantor
