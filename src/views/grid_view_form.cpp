/*
 * Builds the common frame of the grid views, a bar with Quick Edit, Add and two hints above a
 * grid, and ties the grid to the source it is given. Edits in the grid, changes reported by the
 * source and commands that modify an item all end in MarkModelChanged. A derived view finishes the
 * set-up by calling SetCommands, without which the Add button does nothing, and calls Rebind after
 * giving the source another list.
 */
#include "views/grid_view_form.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/system/brantor_system.h"
#include "ui/system/model_change.h"

namespace brantor {

TGridViewForm::TGridViewForm(QWidget* owner, TGridDataSource* source, const TTexts& texts)
    : TViewForm(owner),
      source_(source),
      panel_(new QGroupBox(texts.Caption, this)),
      bar_(new QHBoxLayout),
      btnQuickEdit_(new QToolButton(this)),
      btnAdd_(new QPushButton("Add", this)),
      grid_(new TGridView(panel_)),
      newItemPrompt_(texts.NewItemPrompt) {
  // The view becomes the source's Qt parent and deletes it with itself, so each view must pass a
  // source of its own made with new.
  source_->setParent(this);
  panel_->setObjectName("pnlMain");
  btnAdd_->setObjectName("btnAdd");
  btnQuickEdit_->setObjectName("btnQuickEdit");
  btnQuickEdit_->setText("Quick Edit");
  btnQuickEdit_->setCheckable(true);

  auto* hints = new QVBoxLayout;
  auto* hint = new QLabel(texts.Hint, this);
  hint->setObjectName("lblHint");
  auto* addHint = new QLabel(texts.AddHint, this);
  addHint->setObjectName("lblAdd");
  hints->addWidget(hint);
  hints->addWidget(addHint);
  bar_->addWidget(btnQuickEdit_);
  bar_->addWidget(btnAdd_);
  bar_->addLayout(hints, 1);
  auto* inside = new QVBoxLayout(panel_);
  inside->setContentsMargins(2, 2, 2, 2);
  inside->addLayout(bar_);
  inside->addWidget(grid_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_);

  grid_->SetSource(source_);
  grid_->setTabKeyNavigation(true);
  ConnectGuarded(btnQuickEdit_, &QToolButton::clicked, this, [this](bool on) {
    // Qt has switched the button before clicked arrives. Putting it back leaves the new state to
    // SetQuickEdit: a click while off goes from checked to unchecked here, and to checked again
    // there once the change goes through.
    btnQuickEdit_->setChecked(!on);
    SetQuickEdit(on);
  });
  ConnectGuarded(grid_, &TGridView::EditorChanged, this, [] { MarkModelChanged(); });
  source_->OnChange = [](TGridDataSource&) { MarkModelChanged(); };
  source_->DataChanged();
  // The view is still being built here, so this runs the version in this class even where a
  // derived view overrides it.
  SetQuickEdit(false);
}

void TGridViewForm::SetCommands(TGridActions::TCommands commands) {
  // Modified and EnterEdits are set here over whatever the caller gave, so a view leaves them out.
  // Call this once: a second call would make another TGridActions and connect the Add button
  // again, adding twice for one click.
  commands.Modified = [] { MarkModelChanged(); };
  commands.EnterEdits = true;
  actions_ = new TGridActions(*grid_, std::move(commands));
  ConnectGuarded(btnAdd_, &QPushButton::clicked, this, [this] { actions_->Add(); });
}

void TGridViewForm::Rebind() {
  // The grid must learn of the new records before the focus is set, or record 0 would be sought
  // among the old ones.
  source_->DataChanged();
  grid_->FocusRecord(0);
}

void TGridViewForm::SetQuickEdit(bool on) {
  // Nothing is done only when button and grid both stand at on already; if either differs, both
  // are set, which brings them back into step.
  if (btnQuickEdit_->isChecked() == on && grid_->QuickEdit() == on) return;
  btnQuickEdit_->setChecked(on);
  grid_->SetQuickEdit(on, CanAddInGrid(), newItemPrompt_);
}

void TGridViewForm::SetGridFont(const QString& fontName, int fontSize) {
  grid_->setFont(QFont(fontName, fontSize));
}

TBrantorCustomController& TGridViewForm::Controller() {
  // Looked up at each call instead of being kept, so it follows the living system and raises
  // EVError when there is none.
  return GetBrantorSystem().Controller();
}

}  // namespace brantor
