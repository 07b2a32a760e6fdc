/*
 * Shows a rental profile in a grid and switches it between calculated rows, which are read-only,
 * and rows kept by hand. Edits in the grid pass through source_ into the profile, which is a copy
 * when the dialog is run by Execute. Handlers that change the profile directly must call
 * source_.DataChanged afterwards so that the grid follows. SetAuto keeps the check box, the
 * profile's Auto flag and the grid's read-only state in step.
 */
#include "dialogs/unit/profile/rental_profile_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/profiles/rental_profile.h"
#include "dialogs/dcf/grid/copyable_table_view.h"
#include "dialogs/unit/profile/add_review_dialog.h"
#include "ui/forms/execute_on_copy.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"

namespace brantor {

// The profile and the calculator are held by reference and must outlive the dialog.
TRentalProfileDlgForm::TRentalProfileDlgForm(VRentalProfile& profile,
                                             VCalcRentalProfile& calculator, bool headLease,
                                             const std::string& currencyCode, TDateTime date,
                                             QWidget* parent)
    : TBrantorDialog(parent),
      profile_(profile),
      calculator_(calculator),
      date_(date),
      currencyCode_(currencyCode),
      grid_(new TGridView),
      auto_(new QCheckBox("Auto")) {
  setWindowTitle("Rental Profile");
  setSizeGripEnabled(true);
  source_.SetHeadLeaseMode(headLease);
  source_.SetCalculator(&calculator, date);
  source_.SetCurrency(currencyCode);
  source_.SetProfile(&profile);
  grid_->setObjectName("tvProfile");
  grid_->SetSource(&source_);
  grid_->SetQuickEdit(true, false, {});
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid_->setAlternatingRowColors(true);
  grid_->SetSortable(false);
  grid_->SetFillsView(true);
  auto* remove = new QAction("Delete Row", grid_);
  remove->setObjectName("DeleteRow");
  remove->setShortcut(QKeySequence::Delete);
  // Limits the Delete key to when the grid itself has the focus, so pressing it inside an open
  // cell editor removes no row.
  remove->setShortcutContext(Qt::WidgetShortcut);
  grid_->addAction(remove);
  grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
  CopyAllRowsOnCtrlC(*grid_);
  ConnectGuarded(remove, &QAction::triggered, this, [this] { DeleteRow(); });

  auto_->setObjectName("chkAuto");
  QPushButton* add = NewSideButton("Add", "btnAdd");
  ConnectGuarded(add, &QPushButton::clicked, this, [this] { AddReview(); });
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_, 1);
  layout->addWidget(NewFieldRow({auto_, add}));

  // Runs before the signal is connected, so opening on an automatic profile neither asks for
  // confirmation nor recalculates.
  SetAuto(profile.Auto);
  ConnectGuarded(auto_, &QCheckBox::toggled, this, [this](bool checked) { AutoChanged(checked); });
  resize(520, 420);
}

bool TRentalProfileDlgForm::Execute(VRentalProfile& profile, VCalcRentalProfile& calculator,
                                    bool headLease, const std::string& currencyCode, TDateTime date,
                                    QWidget* parent) {
  // Only the profile is copied; the calculator is the caller's own. The lambda's result decides
  // whether the copy is given back.
  return ExecuteOnCopy(profile, [&](VRentalProfile& copy) {
    TRentalProfileDlgForm dialog(copy, calculator, headLease, currencyCode, date, parent);
    return dialog.exec() == QDialog::Accepted;
  });
}

// setChecked emits toggled at once when the state changes. The flag makes AutoChanged ignore that
// signal, so only the user's own clicks reach its question.
void TRentalProfileDlgForm::SetAuto(bool checked) {
  settingAuto_ = true;
  auto_->setChecked(checked);
  settingAuto_ = false;
  profile_.Auto = checked;
  UpdateEditing();
}

// Switching Auto off keeps the rows and opens them for editing. Switching it on replaces them,
// hence the question; the box is already checked by then, so a refusal has to uncheck it.
void TRentalProfileDlgForm::AutoChanged(bool checked) {
  if (settingAuto_) return;
  if (!checked) {
    SetAuto(false);
    return;
  }
  if (!ProgramMessageBoxes().Confirm(
          "All manual steps or reviews will be lost.  Reset rental profile?")) {
    SetAuto(false);
    return;
  }
  SetAuto(true);
  profile_.Calculate(calculator_, date_);
  source_.DataChanged();
}

// Reads the check box, so it must follow setChecked.
void TRentalProfileDlgForm::UpdateEditing() {
  source_.SetReadOnly(auto_->isChecked());
}

void TRentalProfileDlgForm::AddReview() {
  TAddReviewDlgForm add(currencyCode_, this);
  if (add.exec() != QDialog::Accepted) return;
  // Done only after OK, so cancelling leaves Auto as it was. A row added by hand would be lost in
  // an automatic profile.
  SetAuto(false);
  profile_.AddRow(add.Event(), TRentBasis::Amount, add.Date(), add.Amount());
  // Sorting comes before DataChanged, so the grid reads the rows in their final order.
  profile_.Sort();
  source_.DataChanged();
}

void TRentalProfileDlgForm::DeleteRow() {
  const int record = grid_->FocusedRecord();
  // Without a focused row there is nothing to delete, and no question is asked.
  if (record < 0 || record >= source_.RecordCount()) return;
  if (!ProgramMessageBoxes().Confirm("Delete row?")) return;
  source_.Delete(record);
}

}  // namespace brantor
