/*
 * Builds the editor of a rate profile: name and start year are bound through Fields(), while the
 * rates are edited in a grid fed by rates_. Both work on the same profile_, which Execute makes a
 * copy of the caller's.
 */
#include "dialogs/profiles/rate_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/profiles/rate_profile.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

TRateDlgForm::TRateDlgForm(VRateProfile& profile, bool nameEditable, QWidget* parent)
    : TBrantorDialog(parent), profile_(profile), rates_(profile) {
  setWindowTitle("Rates");
  QWidget* page = NewSinglePage(Body(), "General");

  TSectionForm form(page);
  form.AddSection("General");
  auto* name = new QLineEdit;
  name->setObjectName("Name");
  name->setEnabled(nameEditable);
  form.AddRow("Name:", name);
  auto* startYear = new QSpinBox;
  startYear->setObjectName("StartYear");
  startYear->setRange(1900, 2200);
  form.AddRow("Start Year:", startYear);
  form.AddSection("Rates");
  auto* grid = new TGridView;
  grid->setObjectName("Grid");
  grid->SetSource(&rates_);
  grid->SetQuickEdit(true, false, {});
  grid->horizontalHeader()->setStretchLastSection(true);
  form.AddFilling(grid);
  form.AddField(new QLabel("NB  Last rate specified is used in perpetuity"));

  Fields().Text(name, profile.Name).Integer(startYear, profile.StartYear);
  // Loading comes before the connection below, so filling the start year does not run its handler.
  Fields().Load();
  // The years follow the start year at once; the rates stay in their rows.
  ConnectGuarded(startYear, &QSpinBox::valueChanged, this, [this](int year) {
    // Written at once because rates_ works out each year from it: rates 3 and 4 starting in 2020
    // become those of 2022 and 2023 when 2022 is entered.
    profile_.StartYear = year;
    rates_.DataChanged();
  });
  resize(320, 520);
}

bool TRateDlgForm::Execute(VRateProfile& profile, bool nameEditable, QWidget* parent) {
  return ExecuteDialogOnCopy<TRateDlgForm>(profile, parent, nameEditable);
}

}  // namespace brantor
