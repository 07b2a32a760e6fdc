/*
 * Feeds a grid with one row per cost and writes edits straight into the bound list, which it does
 * not own. SetCosts swaps the list and announces the change; reads and cell writes check the
 * record first, so a missing one gives an empty value or is left alone. An amount's kind and text
 * depend on the type in the same record, so a change of type also changes how the amount beside it
 * is shown.
 */
#include "dialogs/investment_costs/value_cost_source.h"

#include "core/model/transactions/value_costs.h"
#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"
#include "ui/grid/grid_values.h"

namespace brantor {

// The columns stand in the order of the header's enum, and the choice numbers 0 and 1 are what
// GetValue and WriteValue exchange for the type, so these must change together.
TdsValueCost::TdsValueCost(QObject* parent)
    : TGridDataSource({{.Caption = "Description", .Name = "Description"},
                       {.Caption = "Type",
                        .Kind = TColumnKind::Enumeration,
                        .Name = "Type",
                        .Choices = {{0, "Amount"}, {1, "Percentage"}}},
                       {.Caption = "Amount", .Kind = TColumnKind::Float, .Name = "Amount"}},
                      parent) {}

void TdsValueCost::SetCosts(VValueCosts* costs) {
  costs_ = costs;
  DataChanged();
}

int TdsValueCost::RecordCount() const {
  return costs_ == nullptr ? 0 : costs_->GetCount();
}

// The record is checked first, so that GetCost is not asked for a missing one.
bool TdsValueCost::IsPercentage(int record) const {
  return IsRecord(record) && costs_->GetCost(record).Type == TAmountType::Percentage;
}

QVariant TdsValueCost::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  const VValueCost& cost = costs_->GetCost(record);
  switch (column) {
    case kDescription:
      return QString::fromStdString(cost.Description);
    case kType:
      return static_cast<int>(cost.Type);
    case kAmount:
      return cost.Amount;
    default:
      return {};
  }
}

// Only the amount's kind varies by row: type 1 makes the cell Percent, type 0 leaves it the
// column's Float.
TColumnKind TdsValueCost::KindOf(int record, int column) const {
  if (column == kAmount && IsPercentage(record)) return TColumnKind::Percent;
  return Column(column).Kind;
}

QString TdsValueCost::DisplayText(int record, int column, const QVariant& value) const {
  if (column != kAmount || !IsRecord(record) || !value.isValid())
    return TGridDataSource::DisplayText(record, column, value);
  const double amount = VariantToFloat(value);
  if (IsPercentage(record)) return QString::fromStdString(FormatFloat("0.000%", amount));
  return QString::fromStdString(FormatCurrencyAmount(currencyCode_, ",0", amount));
}

// Costs must be bound before rows are added, inserted or deleted: these three go straight to the
// list.
int TdsValueCost::AppendItem() {
  return costs_->Add(VValueCost());
}

void TdsValueCost::InsertItem(int record) {
  costs_->Insert(record, VValueCost());
}

void TdsValueCost::DeleteItem(int record) {
  costs_->Delete(record);
}

void TdsValueCost::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  VValueCost& cost = costs_->GetCost(record);
  switch (column) {
    case kDescription:
      cost.Description = VariantToString(value);
      break;
    case kType:
      // Only the two types are stored; anything else is taken as an amount.
      cost.Type = value.toInt() == 1 ? TAmountType::Percentage : TAmountType::Amount;
      break;
    case kAmount:
      cost.Amount = VariantToFloat(value);
      break;
    default:
      break;
  }
}

}  // namespace brantor
