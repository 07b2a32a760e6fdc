/*
 * Feeds a grid from a portfolio cost list that it points to but does not own, so the list must
 * outlive the binding. Reads go through GetValue and then DisplayText, which picks the number
 * pattern by the cost's basis; writes change the cost objects directly. Code that alters the list
 * by itself has to call DataChanged, as SetCosts and SetCurrency do here.
 */
#include "dialogs/portfolio/portfolio_cost_source.h"

#include "core/model/costs/portfolio_cost.h"
#include "core/model/costs/portfolio_cost_list.h"
#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"

namespace brantor {

// The columns stand in the order of the kName, kAmount enum, since the other methods switch on the
// column's index.
TdsPortfolioCost::TdsPortfolioCost(QObject* parent)
    : TGridDataSource(
          {{.Caption = "Name", .Name = "Name"},
           {.Caption = "Amount", .Kind = TColumnKind::Float, .Format = ",0", .Name = "Amount"}},
          parent) {}

void TdsPortfolioCost::SetCosts(VPortfolioCostList* list) {
  costs_ = list;
  DataChanged();
}

void TdsPortfolioCost::SetCurrency(const std::string& currencyCode) {
  amountFormat_ = GetCurrencyNumberFormat(currencyCode, ",0");
  DataChanged();
}

int TdsPortfolioCost::RecordCount() const {
  return costs_ == nullptr ? 0 : costs_->GetCount();
}

QVariant TdsPortfolioCost::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  const VPortfolioCost& cost = *costs_->GetItem(record);
  switch (column) {
    case kName:
      return QString::fromStdString(cost.Name);
    case kAmount:
      return cost.Amount;
    default:
      return {};
  }
}

QString TdsPortfolioCost::DisplayText(int record, int column, const QVariant& value) const {
  if (column != kAmount || !IsRecord(record) || value.isNull())
    return TGridDataSource::DisplayText(record, column, value);
  const TCostBasis basis = costs_->GetItem(record)->Basis;
  // For these two bases the amount is a percentage, shown with three decimals whatever the
  // currency; other bases take amountFormat_.
  const bool share = basis == TCostBasis::PassingRent || basis == TCostBasis::ERV;
  return QString::fromStdString(FormatFloat(share ? "0.000%" : amountFormat_, value.toDouble()));
}

int TdsPortfolioCost::AppendItem() {
  // release() hands the new cost to the list.
  return costs_->Add(costs_->NewCost().release());
}

void TdsPortfolioCost::InsertItem(int record) {
  costs_->Insert(record, costs_->NewCost().release());
}

void TdsPortfolioCost::DeleteItem(int record) {
  costs_->Delete(record);
}

void TdsPortfolioCost::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  VPortfolioCost& cost = *costs_->GetItem(record);
  // A cleared cell arrives as null and becomes an empty name or, below, an amount of 0.
  if (column == kName) cost.Name = value.isNull() ? std::string() : value.toString().toStdString();
  if (column == kAmount) cost.Amount = value.isNull() ? 0 : value.toDouble();
}

}  // namespace brantor
