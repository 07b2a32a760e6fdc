/*
 * Turns field values into the QVariant a grid cell carries and back. Each reader tests for null
 * first, so an emptied cell never reaches a conversion.
 */
#include "ui/grid/grid_values.h"

#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {
bool IsNull(const QVariant& value) {
  return !value.isValid() || value.isNull();
}
}  // namespace

QVariant DateToVariant(TDateTime date) {
  const TDateTime day = DateOf(date);
  if (IsEmptyDate(day)) return QString();
  return day;
}

bool VariantToBoolean(const QVariant& value) {
  return !IsNull(value) && value.toBool();
}

VObject* VariantToObject(const QVariant& value) {
  return IsNull(value) ? nullptr : value.value<VObject*>();
}

TDateTime VariantToDate(const QVariant& value) {
  // In Qt 6 a variant holding a null QString is not itself null, so the empty text from
  // DateToVariant needs its own test; no text is parsed as a date.
  if (IsNull(value) || value.typeId() == QMetaType::QString) return kEmptyDate;
  return DateOf(value.toDouble());
}

std::string VariantToString(const QVariant& value) {
  return IsNull(value) ? std::string() : value.toString().toStdString();
}

double VariantToFloat(const QVariant& value) {
  if (IsNull(value)) return 0.0;
  // Money is a type of the program's own, so it is taken out as such before the conversion meant
  // for plain numbers.
  if (value.typeId() == qMetaTypeId<Money>()) return value.value<Money>().ToDouble();
  return value.toDouble();
}

Money VariantToMoney(const QVariant& value) {
  if (IsNull(value)) return Money();
  if (value.typeId() == qMetaTypeId<Money>()) return value.value<Money>();
  return Money::FromDouble(value.toDouble());
}

QVariant ObjectToVariant(VObject* object) {
  return QVariant::fromValue(object);
}

}  // namespace brantor
