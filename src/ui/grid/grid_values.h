#pragma once

#include <QMetaType>
#include <QVariant>
#include <string>

#include "core/identity/object.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

// References to model objects travel in a QVariant as the object's address, never as a number.
Q_DECLARE_METATYPE(brantor::VObject*)
Q_DECLARE_METATYPE(brantor::Money)

namespace brantor {

// The conversions between a field and a grid cell's value. A null value (an emptied cell) gives
// the field's empty value: false, 0, the empty date, the empty text or no object.

// The date without its time; the empty date becomes an empty text, so the cell shows nothing.
QVariant DateToVariant(TDateTime date);
bool VariantToBoolean(const QVariant& value);
VObject* VariantToObject(const QVariant& value);
TDateTime VariantToDate(const QVariant& value);
std::string VariantToString(const QVariant& value);
double VariantToFloat(const QVariant& value);
Money VariantToMoney(const QVariant& value);

QVariant ObjectToVariant(VObject* object);

}  // namespace brantor
