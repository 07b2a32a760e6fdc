/*
 * Edits one loan through editors bound to its fields. The bindings are registered first, Load
 * fills the editors from them, and UpdateEditors then fits the number patterns and the final
 * amount's availability to the loaded values. The same update runs again when an amount is
 * finished or the loan type changes, so the display follows the values without a separate mode to
 * keep.
 */
#include "dialogs/finance/loan_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "core/model/finance/loan.h"
#include "core/options/currency_format.h"
#include "dialogs/finance/loan_amount.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/number_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/section_form.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

constexpr const char* kPercentFormat = "0.000%";

template <typename Edit>
Edit* NewEdit(const char* name) {
  auto* edit = new Edit;
  edit->setObjectName(name);
  return edit;
}

TEnumCombo* NewChoice(const char* name, const TEnumChoices& choices) {
  auto* combo = NewEdit<TEnumCombo>(name);
  combo->SetChoices(choices);
  return combo;
}

// Picks the pattern from the value alone: 80 and -5 get the percentage pattern, 0 and 250000 the
// currency one. The value itself is not converted.
void ShowAmountAs(TNumberEdit& edit, const std::string& amountFormat) {
  const double amount = edit.Value();
  edit.SetPattern(EditsAsPercent(amount) ? kPercentFormat : amountFormat);
}

}  // namespace

// The numbers beside the combo captions stand for the enumeration values of the bound fields, so
// they have to stay in step with those enumerations.
TLoanDlgForm::TLoanDlgForm(VLoan& loan, const std::string& currencyCode, QWidget* parent)
    : TBrantorDialog(parent),
      amountFormat_(GetCurrencyNumberFormat(currencyCode, ",0")),
      name_(NewEdit<QLineEdit>("Name")),
      amount_(NewEdit<TNumberEdit>("Amount")),
      startDate_(NewEdit<TDateEdit>("StartDate")),
      endDate_(NewEdit<TDateEdit>("EndDate")),
      rate_(NewEdit<TPercentEdit>("Rate")),
      loanType_(NewChoice("LoanType", {{0, "Interest Only"}, {1, "Amortised"}})),
      futureAmount_(NewEdit<TNumberEdit>("FutureAmount")),
      compound_(NewChoice("Compound", {{0, "Annually"}, {1, "Quarterly"}, {2, "Monthly"}})) {
  setObjectName("LoanDlgForm");
  setWindowTitle("Loan");
  TSectionForm form(NewSinglePage(Body(), "General"));
  form.AddRow("Name:", name_);
  form.AddRow("Amount:", amount_);
  form.AddRow("Start Date:", startDate_);
  form.AddRow("End Date:", endDate_);
  form.AddRow("Rate:", rate_);
  form.AddRow("Type:", NewFieldRow({loanType_, futureAmount_}));
  form.AddRow("Compound:", compound_);
  form.EndPage();
  for (TNumberEdit* amount : {amount_, futureAmount_}) amount->setAlignment(Qt::AlignRight);
  rate_->setAlignment(Qt::AlignRight);

  Fields()
      .Text(name_, loan.Name)
      .Number(amount_, loan.Amount)
      .Number(futureAmount_, loan.FutureAmount)
      .Percent(rate_, loan.DebitRate)
      .Enumeration(compound_, loan.Compounding)
      .Enumeration(loanType_, loan.LoanType)
      .Date(startDate_, loan.StartDate)
      .Date(endDate_, loan.EndDate);
  // Loaded before the signals are connected, so filling the editors does not run UpdateEditors for
  // a half-loaded loan; the call below runs it once with the values in place.
  Fields().Load();
  UpdateEditors();
  // Waits for the end of editing because a half-typed amount would be misread: 250000 passes
  // through 2 and 25, which count as percentages.
  ConnectGuarded(amount_, &QLineEdit::editingFinished, this, [this] { UpdateEditors(); });
  ConnectGuarded(futureAmount_, &QLineEdit::editingFinished, this, [this] { UpdateEditors(); });
  ConnectGuarded(loanType_, &QComboBox::currentIndexChanged, this, [this] { UpdateEditors(); });
  resize(360, sizeHint().height());
}

bool TLoanDlgForm::Execute(VLoan& loan, const std::string& currencyCode, QWidget* parent) {
  return ExecuteDialogOnCopy<TLoanDlgForm>(loan, parent, currencyCode);
}

void TLoanDlgForm::UpdateEditors() {
  ShowAmountAs(*amount_, amountFormat_);
  ShowAmountAs(*futureAmount_, amountFormat_);
  // Disabling keeps the number in the editor, so switching to interest only and back shows the
  // same final amount.
  futureAmount_->setEnabled(loanType_->Value() == static_cast<int>(TLoanType::Amortised));
}

}  // namespace brantor
