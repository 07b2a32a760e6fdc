/*
 * Arranges the shared cost rows in two columns and adds a note, with no bound fields of its own.
 * The rows come first because BindFields uses the controls they create; loading follows, and
 * UpdateControls then adjusts the enabling, as loading sends no clicks. The cost and its currency
 * code both come from the caller.
 */
#include "dialogs/costs/portfolio_cost_dialog.h"

#include <QLabel>

#include "core/model/container/data.h"
#include "core/model/container/model.h"
#include "core/model/costs/portfolio_cost.h"
#include "dialogs/profiles/profile_choices.h"
#include "ui/forms/form_widgets.h"
#include "ui/forms/section_form.h"

namespace brantor {

TPortfolioCostDlgForm::TPortfolioCostDlgForm(VPortfolioCost& cost, const std::string& currencyCode,
                                             QWidget* parent)
    : TCustomCostDlgForm(cost, currencyCode, "0.00", parent) {
  setWindowTitle("Portfolio Cost");
  QWidget* page = NewSinglePage(Body(), "Details");
  const auto [leftPage, rightPage] = NewTwoColumns(page);
  TSectionForm left(leftPage);
  left.AddSection("General");
  AddName(left);
  AddAmount(left);
  AddApportionment(left);
  left.AddSection("Basis");
  AddBasis(left);
  auto* note =
      new QLabel("Note:  Portfolio level costs are only applied in the portfolio level DCF");
  note->setWordWrap(true);
  left.AddField(note);
  left.EndPage();
  TSectionForm right(rightPage);
  right.AddSection("Schedule");
  // The captions lack the "DCF only" of the property's cost dialog, as the note already says it of
  // the entire cost.
  AddSchedule(right, "Triggered", "Void");
  right.AddSection("Inflation");
  AddInflation(right);
  right.EndPage();
  // The model's own growth profiles are the master portfolio's, whichever portfolio is edited.
  BindFields({}, NamesOf(&VData::Instance().Model.Portfolio.GrowthProfiles));
  Fields().Load();
  UpdateControls();
  resize(620, sizeHint().height());
}

bool TPortfolioCostDlgForm::Execute(VPortfolioCost& cost, const std::string& currencyCode,
                                    QWidget* parent) {
  // The dialog lives only for this call, and the fields are bound to the caller's cost directly,
  // so nothing has to be copied back afterwards.
  TPortfolioCostDlgForm dialog(cost, currencyCode, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace brantor
