/*
 * Shows the selected property's tenures as cards and carries out the commands that add, edit,
 * switch and delete them. A command works on the current card, reaches the tenure through the
 * card's pointer, changes the model, brings the card into line and marks the model as changed.
 * RefreshView rebuilds the cards from the model, and the observer calls it for property changes.
 * Since cards hold plain pointers to tenures, a tenure must not be destroyed while a card that
 * will still be used points at it.
 */
#include "views/tenure_view.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"
#include "views/tenure_cards.h"
#include "views/view_observer.h"

namespace brantor {

namespace {

constexpr const char* kCardsHint =
    "Right-click mouse to edit or delete a tenure interest.  You can also double-click on a "
    "tenure interest to edit it.<br>Freehold interests are <font color=\"#008040\">green</font> "
    "and leasehold interests <font color=\"#0080c0\">blue</font>; a right-click changes an "
    "interest between leasehold and freehold.";

TBrantorCustomController& Controller() {
  return GetBrantorSystem().Controller();
}

bool Confirm(const std::string& question) {
  return GetBrantorSystem().MessageBoxes().Confirm(question);
}

}  // namespace

TTenureViewForm::TTenureViewForm(QWidget* owner, VModel& model)
    : TViewForm(owner),
      model_(model),
      cards_(new TTenureCards(this)),
      cvTenures_(new QListView(this)),
      popup_(new QMenu(this)),
      actAddFreehold_(new QAction("Add &Freehold", this)),
      actAddLeasehold_(new QAction("Add &Leasehold", this)),
      actEdit_(new QAction("&Edit", this)),
      actDelete_(new QAction("&Delete", this)),
      setTenure_(new QAction("&Set Leasehold", this)) {
  setObjectName("TenureViewForm");
  actAddFreehold_->setObjectName("actAddFreehold");
  actAddLeasehold_->setObjectName("actAddLeasehold");
  actEdit_->setObjectName("actEdit");
  actDelete_->setObjectName("actDelete");
  setTenure_->setObjectName("SetTenure1");
  cvTenures_->setObjectName("cvTenures");
  cvTenures_->setModel(cards_);
  // The view does not take ownership of a delegate, so the delegate is given the view as its
  // parent.
  cvTenures_->setItemDelegate(new TTenureCardDelegate(cvTenures_));
  cvTenures_->setViewMode(QListView::IconMode);
  cvTenures_->setFlow(QListView::LeftToRight);
  cvTenures_->setWrapping(true);
  cvTenures_->setResizeMode(QListView::Adjust);
  // Icon mode would otherwise let the user drag cards about, though their order is that of the
  // property's list.
  cvTenures_->setMovement(QListView::Static);
  cvTenures_->setSpacing(4);
  // A double click opens the tenure's dialog, so it must not start an editor in the card as well.
  cvTenures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cvTenures_->setContextMenuPolicy(Qt::CustomContextMenu);

  auto* panel = new QGroupBox("Tenure", this);
  panel->setObjectName("pnlMain");
  auto* bar = new QHBoxLayout;
  for (QAction* action : {actAddFreehold_, actAddLeasehold_}) {
    auto* button = new QToolButton(panel);
    button->setDefaultAction(action);
    // Dropping the "act" prefix turns "actAddFreehold" into "btnAddFreehold".
    button->setObjectName("btn" + action->objectName().mid(3));
    bar->addWidget(button);
  }
  bar->addWidget(new QLabel("Click these buttons to add a new tenure interest.", panel), 1);
  auto* hint = new QLabel(kCardsHint, panel);
  hint->setObjectName("lblHint");
  hint->setWordWrap(true);
  auto* inside = new QVBoxLayout(panel);
  inside->addLayout(bar);
  inside->addWidget(hint);
  inside->addWidget(cvTenures_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);

  // The bar's buttons use these same two actions, so a button and its menu entry run one handler.
  popup_->addAction(actAddFreehold_);
  popup_->addAction(actAddLeasehold_);
  popup_->addAction(actEdit_);
  popup_->addSeparator();
  popup_->addAction(actDelete_);
  popup_->addAction(setTenure_);
  ConnectGuarded(actAddFreehold_, &QAction::triggered, this, [this] { AddFreehold(); });
  ConnectGuarded(actAddLeasehold_, &QAction::triggered, this, [this] { AddLeasehold(); });
  ConnectGuarded(actEdit_, &QAction::triggered, this, [this] { EditCurrent(); });
  ConnectGuarded(actDelete_, &QAction::triggered, this, [this] { DeleteCurrent(); });
  ConnectGuarded(setTenure_, &QAction::triggered, this, [this] { SwitchCurrent(); });
  ConnectGuarded(popup_, &QMenu::aboutToShow, this, [this] { UpdateSwitchCaption(); });
  ConnectGuarded(cvTenures_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // A scroll area reports the position in its viewport's coordinates, so the viewport and not
    // the list view does the mapping.
    popup_->popup(cvTenures_->viewport()->mapToGlobal(at));
  });
  ConnectGuarded(cvTenures_, &QAbstractItemView::doubleClicked, this,
                 [this](const QModelIndex& at) {
                   if (at.isValid()) EditCurrent();
                 });

  // Created after the widgets and cards that its callback uses. As the last member it is also
  // destroyed first, before the base class deletes the child widgets.
  observer_ = std::make_unique<TViewObserver>(model_, TViewObserver::TKind::Property,
                                              [this] { RefreshView(); });
}

// Defined here because the header only declares TViewObserver, and destroying the unique_ptr needs
// the complete type.
TTenureViewForm::~TTenureViewForm() = default;

// The card the user was on stays current while its tenure is still shown, as after an edit in
// a dialog opened from this view; otherwise the first card is.
void TTenureViewForm::RefreshView() {
  // Read before SetCards, whose reset makes the view forget its current index.
  const int current = CurrentCard();
  // This pointer is only compared below and not dereferenced, since its tenure may have been
  // deleted since the last refresh.
  const VTenure* kept = current >= 0 ? cards_->Card(current).Tenure : nullptr;
  std::vector<TTenureCard> cards;
  int keptRow = 0;
  if (VProperty* property = model_.GetSelectedProperty())
    for (VTenure* tenure : property->Tenures.Items()) {
      // The size before the push is the row this tenure will get: if the current tenure was at row
      // 2 and one was inserted ahead of it, three cards are already collected and it stays current
      // at row 3.
      if (tenure == kept) keptRow = static_cast<int>(cards.size());
      cards.push_back(TTenureCard::Of(*tenure));
    }
  // Without a selected property the list is empty, which clears the view.
  cards_->SetCards(std::move(cards));
  if (cards_->Count() > 0) cvTenures_->setCurrentIndex(cards_->index(keptRow));
}

int TTenureViewForm::CurrentCard() const {
  const QModelIndex current = cvTenures_->currentIndex();
  return current.isValid() && current.row() < cards_->Count() ? current.row() : -1;
}

void TTenureViewForm::AddFreehold() {
  AddTenure(false);
}

void TTenureViewForm::AddLeasehold() {
  AddTenure(true);
}

// The new tenure stays outside the property until its dialog is confirmed; on cancel the
// unique_ptr destroys it and neither the model nor the cards have changed.
void TTenureViewForm::AddTenure(bool leasehold) {
  VProperty* property = model_.GetSelectedProperty();
  if (property == nullptr) return;
  std::unique_ptr<VTenure> tenure = property->Tenures.NewTenure();
  // This comes before the dialog because the presence of a head lease decides which dialog opens.
  if (leasehold) tenure->CreateHeadLease();
  if (!EditTenure(*tenure)) return;
  // The reference is taken before release, which leaves the unique_ptr empty while the tenure
  // lives on in the property's list.
  VTenure& added = *tenure;
  property->Tenures.Add(tenure.release());
  cards_->Append(TTenureCard::Of(added));
  cvTenures_->setCurrentIndex(cards_->index(cards_->Count() - 1));
  MarkModelChanged();
}

// The head lease and the freehold are saved with the model: a confirmed edit is a change.
void TTenureViewForm::EditCurrent() {
  const int card = CurrentCard();
  if (card < 0) return;
  VTenure& tenure = *cards_->Card(card).Tenure;
  if (!EditTenure(tenure)) return;
  // The card holds copies of the caption and dates, so it has to be built again after an edit.
  cards_->Replace(card, TTenureCard::Of(tenure));
  MarkModelChanged();
}

void TTenureViewForm::SwitchCurrent() {
  const int card = CurrentCard();
  if (card < 0) return;
  VTenure& tenure = *cards_->Card(card).Tenure;
  // Becoming leasehold only adds a head lease, so no question is asked; the way back deletes one.
  if (!tenure.HasHeadLease()) {
    tenure.CreateHeadLease();
    MarkModelChanged();
  } else if (Confirm("Setting to freehold will delete associated head lease.  Are you sure?")) {
    tenure.FreeHeadLease();
    MarkModelChanged();
  }
  // Also runs after a declined question, when it rebuilds the card from the unchanged tenure.
  cards_->Replace(card, TTenureCard::Of(tenure));
}

void TTenureViewForm::DeleteCurrent() {
  const int card = CurrentCard();
  VProperty* property = model_.GetSelectedProperty();
  if (card < 0 || property == nullptr) return;
  const TTenureCard& shown = cards_->Card(card);
  if (!Confirm("Delete tenure \"" + shown.Name.toStdString() + "\"?")) return;
  // Looked up before Remove, which erases the card that shown refers to.
  const int index = property->Tenures.IndexOf(shown.Tenure);
  // The card goes before the tenure, so the view has no card pointing at a deleted tenure when it
  // repaints.
  cards_->Remove(card);
  if (index >= 0) property->Tenures.Delete(index);
  MarkModelChanged();
}

bool TTenureViewForm::EditTenure(VTenure& tenure) {
  return Controller().EditTenure(tenure);
}

void TTenureViewForm::UpdateSwitchCaption() {
  // The menu entry names the state it switches to, so a leasehold offers "Set Freehold". With no
  // current card the previous caption stays.
  const int card = CurrentCard();
  if (card < 0) return;
  setTenure_->setText(cards_->Card(card).Tenure->HasHeadLease() ? "&Set Freehold"
                                                                : "&Set Leasehold");
}

}  // namespace brantor
