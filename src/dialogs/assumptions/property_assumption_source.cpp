/*
 * Presents each property of a list as one grid row, translating column numbers into fields of its
 * global assumptions. Nothing is cached: GetValue goes to the model at each call and WriteValue
 * stores straight into it. The yield and period columns are handled as blocks, by subtracting the
 * block's first column to get the number the shared yield and period accessors take. The caption
 * list and the TColumn enumeration therefore have to stay in step.
 */
#include "dialogs/assumptions/property_assumption_source.h"

#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "dialogs/assumptions/assumption_columns.h"
#include "dialogs/assumptions/assumption_grid_columns.h"
#include "ui/grid/grid_values.h"
#include "ui/grid/named_choices.h"

namespace brantor {

namespace {

// The order must match TColumn: four leading columns, seven yields from 4 to 10, then rent free at
// 11, final void at 12 and the break rule at 13.
std::vector<TGridColumn> PropertyAssumptionColumns() {
  std::vector<TGridColumn> columns{{.Caption = "Name", .Editable = false},
                                   {.Caption = "Ref", .Editable = false},
                                   {.Caption = "Apply", .Kind = TColumnKind::Check},
                                   {.Caption = "Cmd", .Editable = false}};
  for (const char* caption :
       {"Initial Yld", "Rev Yld", "Excess Yld", "Grth", "Index'n", "Exit Init Yld", "Exit Rev Yld"})
    columns.push_back(RateColumn(caption));
  columns.push_back(PeriodColumn("Rent Free"));
  columns.push_back(PeriodColumn("Final Void"));
  columns.push_back({.Caption = "Break Rule",
                     .Kind = TColumnKind::Enumeration,
                     .Choices = NamedChoices(BreakRuleNames)});
  return columns;
}

}  // namespace

TdsPropertyAssumptions::TdsPropertyAssumptions(VPropertyList& list, QObject* parent)
    : TGridDataSource(PropertyAssumptionColumns(), parent), list_(list) {}

// Gives null for a record outside the list, which GetValue answers with an empty value.
VProperty* TdsPropertyAssumptions::Property(int record) const {
  return IsRecord(record) ? list_.GetItem(record) : nullptr;
}

int TdsPropertyAssumptions::RecordCount() const {
  return list_.GetCount();
}

QVariant TdsPropertyAssumptions::GetValue(int record, int column) const {
  const VProperty* property = Property(record);
  if (property == nullptr) return {};
  const VGlobalAssumptions& assumptions = property->GlobalAssumptions;
  switch (column) {
    case kName:
      return QString::fromStdString(property->Name);
    case kRef:
      return QString::fromStdString(property->Ref);
    case kApply:
      return static_cast<int>(assumptions.GetApplyState());
    case kCmd:
      return QString("Copy");
    case kRentFree:
    case kFinalVoid:
      return GetPeriod(assumptions, column - kRentFree);
    case kBreakRule:
      return static_cast<int>(assumptions.Break.BreakRule);
    // Whatever is not named above counts as a yield: column 7 becomes yield number 7 - 4 = 3, the
    // "Grth" column.
    default:
      return GetYield(assumptions, column - kFirstYield);
  }
}

QVariant TdsPropertyAssumptions::data(const QModelIndex& index, int role) const {
  if (role != Qt::CheckStateRole || index.column() != kApply || !IsRecord(index.row()))
    return TGridDataSource::data(index, role);
  // Mapped case by case, so the model's states need not share Qt's numbering. Other roles, columns
  // and rows go to the base class.
  switch (static_cast<TApplyState>(GetValue(index.row(), kApply).toInt())) {
    case TApplyState::Checked:
      return Qt::Checked;
    case TApplyState::Grayed:
      return Qt::PartiallyChecked;
    case TApplyState::Unchecked:
      break;
  }
  return Qt::Unchecked;
}

int TdsPropertyAssumptions::AppendItem() {
  // release() gives up the new property's ownership, so from here on it is the list that has to
  // hold it.
  return list_.Add(list_.NewProperty().release());
}

void TdsPropertyAssumptions::InsertItem(int record) {
  list_.Insert(record, list_.NewProperty().release());
}

void TdsPropertyAssumptions::DeleteItem(int record) {
  list_.Delete(record);
}

// The record must be a valid one, since the property is used without a null check.
void TdsPropertyAssumptions::WriteValue(int record, int column, const QVariant& value) {
  VGlobalAssumptions& assumptions = Property(record)->GlobalAssumptions;
  switch (column) {
    case kApply:
      // A box ticked (or a stored 1) applies every kind; anything else none.
      assumptions.SetApplyState(VariantToBoolean(value) ? TApplyState::Checked
                                                        : TApplyState::Unchecked);
      return;
    case kRentFree:
    case kFinalVoid:
      // The conversion to int cuts off any fraction, so 6.9 is passed on as 6.
      SetPeriod(assumptions, column - kRentFree, static_cast<int>(VariantToFloat(value)));
      return;
    case kBreakRule:
      assumptions.Break.BreakRule =
          static_cast<TBreakRule>(static_cast<int>(VariantToFloat(value)));
      return;
    // Listed so that they do not reach the default, where the name column would become yield
    // number 0 - 4 = -4.
    case kName:
    case kRef:
    case kCmd:
      return;
    default:
      SetYield(assumptions, column - kFirstYield, VariantToFloat(value));
  }
}

}  // namespace brantor
