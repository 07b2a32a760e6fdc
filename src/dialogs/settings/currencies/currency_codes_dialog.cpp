/*
 * Edits currency codes in a grid bound through source_ to a working list. Rows are inserted and
 * deleted through the source, while Validate writes a copy of the working list and then updates
 * the caller's list. A cell edit still in progress is posted before each of these steps.
 */
#include "dialogs/settings/currencies/currency_codes_dialog.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/forms/section_form.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// The action belongs to owner and the button only shows it, so callers connect to defaultAction().
// "actInsertRow" names the action and "actInsertRowButton" the button.
QToolButton* NewActionButton(QWidget* owner, const char* name, const QString& caption,
                             QStyle::StandardPixmap icon) {
  auto* action = new QAction(owner->style()->standardIcon(icon), caption, owner);
  action->setObjectName(name);
  auto* button = new QToolButton;
  button->setObjectName(QString(name) + "Button");
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return button;
}

}  // namespace

TCurrencyDlgForm::TCurrencyDlgForm(VCurrencyCodeList& list, QWidget* parent)
    : TBrantorDialog(parent), list_(list), grid_(new TGridView) {
  setWindowTitle("Currency");
  QWidget* page = NewSinglePage(Body(), "Codes");
  auto* layout = new QVBoxLayout(page);
  auto* buttons = new QHBoxLayout;
  QToolButton* insert = NewActionButton(this, "actInsertRow", "Insert Row", QStyle::SP_FileIcon);
  QToolButton* remove =
      NewActionButton(this, "actDeleteRow", "Delete Row", QStyle::SP_DialogDiscardButton);
  buttons->addWidget(insert);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  grid_->setObjectName("tvCodes");
  grid_->SetSource(&source_);
  grid_->SetQuickEdit(true, true, "New code");
  grid_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(grid_);
  ConnectGuarded(insert->defaultAction(), &QAction::triggered, this, [this] { InsertRow(); });
  ConnectGuarded(remove->defaultAction(), &QAction::triggered, this, [this] { DeleteRow(); });

  // The working list is filled before it is bound, since SetList makes the grid read it.
  working_.Assign(list);
  source_.SetList(&working_);
  grid_->FocusRecord(0);
  resize(460, 320);
}

bool TCurrencyDlgForm::Execute(VCurrencyCodeList& list, QWidget* parent) {
  // The constructor copies list, so the file has to be read before the dialog is built.
  list.LoadFromFile();
  TCurrencyDlgForm dialog(list, parent);
  return dialog.exec() == QDialog::Accepted;
}

void TCurrencyDlgForm::InsertRow() {
  // Posting first puts the pending text into the row it was typed in, before the insertion shifts
  // the rows.
  grid_->PostEdit();
  // Without a focused row the record is negative and becomes 0, so an empty grid gets its first
  // row at the top.
  const int record = std::max(grid_->FocusedRecord(), 0);
  grid_->FocusRecord(source_.Insert(record));
}

void TCurrencyDlgForm::DeleteRow() {
  grid_->PostEdit();
  const int record = grid_->FocusedRecord();
  // A negative record means no row is focused, and the question is then not asked.
  if (record < 0 || !GetBrantorSystem().MessageBoxes().Confirm("Delete row?")) return;
  source_.Delete(record);
}

bool TCurrencyDlgForm::Validate() {
  // Without this, text still in an open cell editor would be missing from both the file and the
  // list.
  grid_->PostEdit();
  // Written from a copy first, so a failed save leaves the list as it was.
  VCurrencyCodeList saved(list_.FileName);
  saved.Assign(working_);
  if (!Guarded([&saved] { saved.SaveToFile(); })) return false;
  list_.Assign(working_);
  return true;
}

}  // namespace brantor
