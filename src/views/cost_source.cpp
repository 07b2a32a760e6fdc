/*
 * Presents a property's costs as grid rows whose Amount cell changes its kind and format with the
 * row's basis. Scope holds a unit, or no unit for a cost that applies to all of them, and its
 * choices come from the view through SetScopeChoices. Reads accept a record that is not there and
 * give an empty value; writing, inserting and deleting need a list that was set and an existing
 * record.
 */
#include "views/cost_source.h"

#include "core/model/costs/cost.h"
#include "core/model/costs/cost_list.h"
#include "core/model/units/unit.h"
#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

std::vector<TGridColumn> CostColumns() {
  // The order must stay that of TdsCost::TColumn, which picks the field. The Choices numbers are
  // the TCostBasis and TCostType values, cast unchanged in GetValue and WriteValue, so a new enum
  // value needs its entry here and its place in the range checks of WriteValue.
  return {{.Caption = "Name"},
          {.Caption = "Amount", .Kind = TColumnKind::Float, .Format = ",0"},
          {.Caption = "Scope", .Kind = TColumnKind::Reference},
          {.Caption = "Basis",
           .Kind = TColumnKind::Enumeration,
           .Choices = {{0, "Amount"},
                       {1, "% of Passing Rent"},
                       {2, "% of Rental Value"},
                       {3, "Area Rate"}}},
          {.Caption = "Type",
           .Kind = TColumnKind::Enumeration,
           .Choices = {{0, "Income"}, {1, "Capital"}}}};
}

// Asked by both KindOf and DisplayText, so that an amount is edited as a percentage exactly when
// it is shown as one.
bool IsPercentage(TCostBasis basis) {
  return basis == TCostBasis::PassingRent || basis == TCostBasis::ERV;
}

}  // namespace

TdsCost::TdsCost(QObject* parent) : TGridDataSource(CostColumns(), parent) {}

VCost* TdsCost::Cost(int record) const {
  return IsRecord(record) ? list_->GetItem(record) : nullptr;
}

int TdsCost::RecordCount() const {
  return list_ == nullptr ? 0 : list_->GetCount();
}

QVariant TdsCost::GetValue(int record, int column) const {
  VCost* cost = Cost(record);
  if (cost == nullptr) return {};
  switch (column) {
    case kName:
      return QString::fromStdString(cost->Name);
    case kAmount:
      return cost->Amount;
    case kScope:
      return ObjectToVariant(cost->GetApplyUnit());
    case kBasis:
      return static_cast<int>(cost->Basis);
    case kType:
      return static_cast<int>(cost->Type);
    default:
      return {};
  }
}

TColumnKind TdsCost::KindOf(int record, int column) const {
  const VCost* cost = Cost(record);
  // The kind is settled for each row: a cost on % of Passing Rent has a Percent amount, while one
  // on Area Rate in the next row keeps the column's Float.
  if (column == kAmount && cost != nullptr && IsPercentage(cost->Basis))
    return TColumnKind::Percent;
  return Column(column).Kind;
}

TNamedObjects TdsCost::Choices(int, int column) const {
  return column == kScope ? scopes_ : TNamedObjects{};
}

QString TdsCost::DisplayText(int record, int column, const QVariant& value) const {
  const VCost* cost = Cost(record);
  if (column == kScope) {
    // A unit no longer listed still shows by its name rather than as all units.
    const VObject* unit = VariantToObject(value);
    // No unit is a real choice here, not a missing value: it is how a cost for the whole property
    // is stored.
    if (unit == nullptr) return "All Units";
    const QString listed = TGridDataSource::DisplayText(record, column, value);
    return listed.isEmpty() ? QString::fromStdString(unit->Name) : listed;
  }
  if (column != kAmount || cost == nullptr)
    return TGridDataSource::DisplayText(record, column, value);
  const double amount = VariantToFloat(value);
  // A percentage returns before the currency is applied. Of the rest, an area rate shows two
  // decimals and a plain sum none, both in the property's currency; only the text is affected, not
  // the stored amount.
  if (IsPercentage(cost->Basis)) return QString::fromStdString(FormatFloat("0.000%", amount));
  const char* format = cost->Basis == TCostBasis::Rate ? ",0.00" : ",0";
  return QString::fromStdString(FormatCurrencyAmount(currencyCode_, format, amount));
}

int TdsCost::AppendItem() {
  // NewCost answers an owning pointer, and release hands the cost over to the list, as in
  // InsertItem.
  return list_->Add(list_->NewCost().release());
}

void TdsCost::InsertItem(int record) {
  list_->Insert(record, list_->NewCost().release());
}

void TdsCost::DeleteItem(int record) {
  list_->Delete(record);
}

void TdsCost::WriteValue(int record, int column, const QVariant& value) {
  VCost& cost = *Cost(record);
  switch (column) {
    case kName:
      cost.Name = VariantToString(value);
      break;
    case kAmount:
      cost.Amount = VariantToFloat(value);
      break;
    case kScope:
      // Choosing All Units arrives as a value without an object and clears the reference, which
      // GetValue then reads back as no unit.
      if (const VObject* unit = VariantToObject(value))
        cost.ApplyUnitRef.SetObject(*unit);
      else
        cost.ApplyUnitRef.Clear();
      break;
    case kBasis: {
      // Null counts as 0, Amount, and a number outside 0 to 3 keeps the old basis. Only the basis
      // changes: the stored amount keeps its number and is from then on shown under the new one.
      const int basis = value.isNull() ? 0 : value.toInt();
      if (basis >= 0 && basis <= static_cast<int>(TCostBasis::Rate))
        cost.Basis = static_cast<TCostBasis>(basis);
      break;
    }
    case kType: {
      // Null counts as 0, Income; apart from 0 and 1 a number leaves the type as it was.
      const int type = value.isNull() ? 0 : value.toInt();
      if (type >= 0 && type <= static_cast<int>(TCostType::Capital))
        cost.Type = static_cast<TCostType>(type);
      break;
    }
  }
}

}  // namespace brantor
