/*
 * Lets the grid read and edit a bound VRunningYields list directly: no copy is kept, so a typed
 * cell changes the list's own item. Until SetRunningYields has bound a list there are no records,
 * and a list must stay alive for as long as it is bound.
 */
#include "dialogs/valuation/running_yield_source.h"

#include "engine/valuation/running_yields.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

TGridColumn Amount(const char* caption, const char* name) {
  return {.Caption = caption,
          .Kind = TColumnKind::Float,
          .Editable = false,
          .Format = ",0",
          .Name = name};
}

}  // namespace

// The columns must stand in the order of the enum in the header, because GetValue and WriteValue
// pick the field by column index: column 5, the last, is kYield.
TdsRunningYield::TdsRunningYield(QObject* parent)
    : TGridDataSource({{.Caption = "Date",
                        .Kind = TColumnKind::Date,
                        .Editable = false,
                        .Name = "tvYieldsDate"},
                       Amount("Gross Income", "tvYieldsGrossIncome"),
                       Amount("Head Rent", "tvYieldsHeadRent"),
                       Amount("Costs", "tvYieldsCosts"),
                       Amount("Net Income", "tvYieldsNetIncome"),
                       {.Caption = "Yield",
                        .Kind = TColumnKind::Percent,
                        .Format = "0.000%",
                        .Name = "tvYieldsYield"}},
                      parent) {}

void TdsRunningYield::SetRunningYields(VRunningYields* yields) {
  yields_ = yields;
  DataChanged();
}

int TdsRunningYield::RecordCount() const {
  return yields_ == nullptr ? 0 : yields_->GetCount();
}

QVariant TdsRunningYield::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  const VRunningYield& item = yields_->GetItem(record);
  switch (column) {
    case kDate:
      return DateToVariant(item.Date);
    case kGrossIncome:
      return item.GrossIncome;
    case kHeadRent:
      return item.HeadRent;
    case kCosts:
      return item.Costs;
    case kNetIncome:
      return item.NetIncome;
    case kYield:
      return item.Yield;
    default:
      return {};
  }
}

// Appends a blank record and returns its index, which is the new count less one: with three
// records held, the new one is record 3. A list must be bound.
int TdsRunningYield::AppendItem() {
  yields_->Add(VRunningYield());
  return yields_->GetCount() - 1;
}

void TdsRunningYield::InsertItem(int record) {
  yields_->Insert(record, VRunningYield());
}

void TdsRunningYield::DeleteItem(int record) {
  yields_->Delete(record);
}

// Writes through a reference into the list, so the new value is in the valuation before the dialog
// has revalued anything. A record out of range or an unknown column is ignored.
void TdsRunningYield::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  VRunningYield& item = yields_->GetItem(record);
  switch (column) {
    case kDate:
      item.Date = VariantToDate(value);
      break;
    case kGrossIncome:
      item.GrossIncome = VariantToFloat(value);
      break;
    case kHeadRent:
      item.HeadRent = VariantToFloat(value);
      break;
    case kCosts:
      item.Costs = VariantToFloat(value);
      break;
    case kNetIncome:
      item.NetIncome = VariantToFloat(value);
      break;
    case kYield:
      item.Yield = VariantToFloat(value);
      break;
    default:
      break;
  }
}

}  // namespace brantor
