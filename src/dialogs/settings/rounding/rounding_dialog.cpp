/*
 * Edits rounding bands through a row buffer: the constructor fills the grid's rows from the rules,
 * Validate posts the open cell, saves a copy and only then changes the caller's rules, and Execute
 * puts a fresh read of the file in front.
 */
#include "dialogs/settings/rounding/rounding_dialog.h"

#include <QHeaderView>

#include "core/settings/rounding_rules.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

TRoundingDlgForm::TRoundingDlgForm(VRoundingRules& rules, QWidget* parent)
    : TBrantorDialog(parent), rules_(rules), grid_(new TGridView) {
  setWindowTitle("Rounding");
  TSectionForm form(NewSinglePage(Body(), "Bands"));
  grid_->setObjectName("Grid");
  grid_->SetSource(&bands_);
  grid_->SetQuickEdit(true, false, {});
  grid_->horizontalHeader()->setStretchLastSection(true);
  form.AddFilling(grid_);
  bands_.Load(rules);
  resize(300, 260);
}

bool TRoundingDlgForm::Execute(VRoundingRules& rules, QWidget* parent) {
  rules.LoadFromFile();
  TRoundingDlgForm dialog(rules, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool TRoundingDlgForm::Validate() {
  // A value still in the cell editor has to reach bands_ before the rows are stored.
  grid_->PostEdit();
  // The file is written from a copy first, so a failed save leaves the rules as they were.
  VRoundingRules edited(rules_.FileName());
  bands_.Store(edited);
  if (!Guarded([&edited] { edited.SaveToFile(); })) return false;
  bands_.Store(rules_);
  return true;
}

}  // namespace brantor
