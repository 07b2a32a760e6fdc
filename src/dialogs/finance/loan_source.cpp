/*
 * Presents a bound VLoanList to a grid as rows of name, amount and rate. The grid reads through
 * RecordCount, GetValue, KindOf and DisplayText, and the protected overrides change the same list
 * directly. One stored Amount serves two meanings: IsPercentOfPrice decides from the number itself
 * whether it is a percentage or money, so kind and text are worked out per record. SetLoans comes
 * first, as there are no records until a list is bound.
 */
#include "dialogs/finance/loan_source.h"

#include "core/model/finance/loan.h"
#include "core/model/finance/loan_list.h"
#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"
#include "dialogs/finance/loan_amount.h"
#include "ui/grid/grid_values.h"

namespace brantor {

// The position of a column here is its index, so the order must match kName, kAmount, kRate.
TdsLoan::TdsLoan(QObject* parent)
    : TGridDataSource(
          {{.Caption = "Name", .Editable = false, .Name = "Name"},
           {.Caption = "Amount", .Kind = TColumnKind::Float, .Editable = false, .Name = "Amount"},
           {.Caption = "Rate",
            .Kind = TColumnKind::Percent,
            .Editable = false,
            .Format = "0.000%",
            .Name = "Rate"}},
          parent) {}

void TdsLoan::SetLoans(VLoanList* loans) {
  loans_ = loans;
  DataChanged();
}

int TdsLoan::RecordCount() const {
  return loans_ == nullptr ? 0 : loans_->GetCount();
}

QVariant TdsLoan::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  const VLoan& loan = *loans_->GetItem(record);
  switch (column) {
    case kName:
      return QString::fromStdString(loan.Name);
    case kAmount:
      return loan.Amount;
    case kRate:
      return loan.DebitRate;
    default:
      return {};
  }
}

TColumnKind TdsLoan::KindOf(int record, int column) const {
  // IsRecord is tested before GetItem, so an unbound list or a row outside it falls through to the
  // column's declared kind, Float for the amount.
  if (column == kAmount && IsRecord(record) && IsPercentOfPrice(loans_->GetItem(record)->Amount))
    return TColumnKind::Percent;
  return Column(column).Kind;
}

QString TdsLoan::DisplayText(int record, int column, const QVariant& value) const {
  if (column != kAmount || !IsRecord(record))
    return TGridDataSource::DisplayText(record, column, value);
  // The test is on the value passed in, not on the loan's stored amount, so the text fits the
  // value being shown.
  const double amount = VariantToFloat(value);
  if (IsPercentOfPrice(amount)) return QString::fromStdString(FormatFloat("0.000%", amount));
  return QString::fromStdString(FormatCurrencyAmount(currencyCode_, ",0", amount));
}

int TdsLoan::AppendItem() {
  return loans_->Add(new VLoan(loans_));
}

void TdsLoan::InsertItem(int record) {
  loans_->Insert(record, new VLoan(loans_));
}

void TdsLoan::DeleteItem(int record) {
  loans_->Delete(record);
}

void TdsLoan::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  VLoan& loan = *loans_->GetItem(record);
  if (column == kName) loan.Name = VariantToString(value);
  if (column == kAmount) loan.Amount = VariantToFloat(value);
  if (column == kRate) loan.DebitRate = VariantToFloat(value);
}

}  // namespace brantor
