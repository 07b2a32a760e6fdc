/*
 * Presents the properties of one portfolio as grid records, with their own fields first and the
 * figures of their last valuation after them. GetValue reads a cell, DisplayText turns amounts
 * into text in the property's currency, and data colours the rows. WriteValue, AppendItem,
 * InsertItem and DeleteItem change the portfolio itself, as the source holds no copy of the rows.
 * With no portfolio set there are no records, and the changing methods need one to be set.
 */
#include "views/property_source.h"

#include <QBrush>

#include "core/model/investment/custom_portfolio.h"
#include "core/options/currency_format.h"
#include "engine/valuation/valuation.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

// The order has to match the column constants from kInclude to kEqYield, which GetValue and
// WriteValue switch on. A column put in or moved here needs the same change there, or values
// appear under the wrong caption.
std::vector<TGridColumn> PropertyColumns() {
  auto amount = [](const char* caption) {
    return TGridColumn{
        .Caption = caption, .Kind = TColumnKind::Float, .Editable = false, .Format = ",0"};
  };
  auto yield = [](const char* caption) {
    return TGridColumn{
        .Caption = caption, .Kind = TColumnKind::Percent, .Editable = false, .Format = "0.000%"};
  };
  return {{.Caption = "Include", .Kind = TColumnKind::Check},
          {.Caption = "Ref"},
          {.Caption = "Name"},
          {.Caption = "Currency", .Editable = false},
          amount("Gross"),
          amount("Net"),
          amount("Net Say"),
          yield("Initial Yield"),
          yield("Rev Yield"),
          yield("Eq Yield")};
}

// The property's last valuation, or nullptr before its first: reading never makes one.
const VValuation* ValuationOf(const VProperty& property) {
  // dynamic_cast turns a null pointer into nullptr, and does the same for an object that is not a
  // VValuation, so callers have one case to test.
  return dynamic_cast<const VValuation*>(property.Valuation.get());
}

}  // namespace

TdsProperty::TdsProperty(QObject* parent) : TGridDataSource(PropertyColumns(), parent) {}

VProperty* TdsProperty::Property(int record) const {
  // The check comes before portfolio_ is used. Callers rely on nullptr for a row that is no
  // property.
  return IsRecord(record) ? portfolio_->GetProperties().GetItem(record) : nullptr;
}

int TdsProperty::RecordCount() const {
  return portfolio_ == nullptr ? 0 : portfolio_->GetProperties().GetCount();
}

QVariant TdsProperty::GetValue(int record, int column) const {
  const VProperty* property = Property(record);
  if (property == nullptr) return {};
  const VValuation* valuation = ValuationOf(*property);
  // Takes a pointer to a member, so one test for a missing valuation serves all six figures: a
  // property not yet valued reads as 0.0 in each of them.
  auto figure = [valuation](double VValuation::*field) {
    return valuation == nullptr ? 0.0 : valuation->*field;
  };
  switch (column) {
    case kInclude:
      return property->Include;
    case kRef:
      return QString::fromStdString(property->Ref);
    case kName:
      return QString::fromStdString(property->Name);
    case kCurrency:
      return QString::fromStdString(property->CurrencyCode);
    case kGross:
      return figure(&VValuation::Gross);
    case kNet:
      return figure(&VValuation::Net);
    case kNetSay:
      return figure(&VValuation::NetSay);
    case kInitialYield:
      return figure(&VValuation::InitialYield);
    case kRevYield:
      return figure(&VValuation::ReversionaryYield);
    case kEqYield:
      return figure(&VValuation::EquivalentYield);
    default:
      return {};
  }
}

QString TdsProperty::DisplayText(int record, int column, const QVariant& value) const {
  const VProperty* property = Property(record);
  // Gross, Net and Net Say are formatted in the currency of their own row, so neighbouring rows
  // can differ. Other columns, and rows without a property, get the base text.
  if (property == nullptr || (column != kGross && column != kNet && column != kNetSay))
    return TGridDataSource::DisplayText(record, column, value);
  return QString::fromStdString(
      FormatCurrencyAmount(property->CurrencyCode, ",0", VariantToFloat(value)));
}

QVariant TdsProperty::data(const QModelIndex& index, int role) const {
  if (role != Qt::ForegroundRole) return TGridDataSource::data(index, role);
  // The view's row is first turned into a record number, because the two need not be equal.
  const VProperty* property = Property(RecordAt(index.row()));
  const VValuation* valuation = property == nullptr ? nullptr : ValuationOf(*property);
  // An empty QVariant leaves the text in its default colour. A locked valuation turns the row's
  // text blue in all columns, as the column is not looked at.
  if (valuation == nullptr || !valuation->Locked) return {};
  return QBrush(Qt::blue);
}

int TdsProperty::AppendItem() {
  VPropertyList& properties = portfolio_->GetProperties();
  // release passes the new property to the list, which owns it from then on; what Add returns is
  // handed to the caller.
  return properties.Add(properties.NewProperty().release());
}

// Like AppendItem, but the new property goes in at the given position.
void TdsProperty::InsertItem(int record) {
  VPropertyList& properties = portfolio_->GetProperties();
  properties.Insert(record, properties.NewProperty().release());
}

void TdsProperty::DeleteItem(int record) {
  portfolio_->GetProperties().Delete(record);
}

void TdsProperty::WriteValue(int record, int column, const QVariant& value) {
  // The record must exist: the pointer is dereferenced without a test, unlike in GetValue.
  VProperty& property = *Property(record);
  auto setFigure = [&](double VValuation::*field) {
    // Writing goes through GetValuation, which gives a reference, and not through ValuationOf,
    // which can give nullptr for a property not yet valued.
    GetValuation(property).*field = VariantToFloat(value);
  };
  // Currency and the figures have cases although PropertyColumns marks them as not editable, so a
  // value can be written to them through this method. A column without a case is ignored.
  switch (column) {
    case kInclude:
      property.Include = VariantToBoolean(value);
      break;
    case kRef:
      property.Ref = VariantToString(value);
      break;
    case kName:
      property.Name = VariantToString(value);
      break;
    case kCurrency:
      property.CurrencyCode = VariantToString(value);
      break;
    case kGross:
      setFigure(&VValuation::Gross);
      break;
    case kNet:
      setFigure(&VValuation::Net);
      break;
    case kNetSay:
      setFigure(&VValuation::NetSay);
      break;
    case kInitialYield:
      setFigure(&VValuation::InitialYield);
      break;
    case kRevYield:
      setFigure(&VValuation::ReversionaryYield);
      break;
    case kEqYield:
      setFigure(&VValuation::EquivalentYield);
      break;
  }
}

}  // namespace brantor
