/*
 * Presents a rate profile as grid records without a buffer: reads and writes go straight to the
 * profile. Years are computed from the record's position, so inserting or deleting a record moves
 * the rates after it to other years.
 */
#include "dialogs/profiles/rate_source.h"

#include <cmath>

#include "core/profiles/rate_profile.h"
#include "ui/grid/grid_values.h"

namespace brantor {

TdsRates::TdsRates(VRateProfile& profile, QObject* parent)
    : TGridDataSource(
          {{.Caption = "Year", .Kind = TColumnKind::Integer, .Editable = false, .Name = "Year"},
           {.Caption = "Rate",
            .Kind = TColumnKind::Float,
            .Format = "0.000",
            .Name = "Rate",
            .BoldCaption = true}},
          parent),
      profile_(profile) {}

int TdsRates::RecordCount() const {
  return profile_.GetCount();
}

QVariant TdsRates::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  switch (column) {
    case kYear:
      return QString::number(profile_.StartYear + record);
    case kRate:
      return profile_.GetRate(record);
    default:
      return {};
  }
}

int TdsRates::AppendItem() {
  profile_.SetCount(profile_.GetCount() + 1);
  return profile_.GetCount() - 1;
}

// Copies from the end backwards so that no rate is overwritten before it has moved: inserting at
// record 1 of 2, 3, 4 gives 2, 0, 3, 4.
void TdsRates::InsertItem(int record) {
  AppendItem();
  for (int index = profile_.GetCount() - 1; index > record; --index)
    profile_.SetRate(index, profile_.GetRate(index - 1));
  profile_.SetRate(record, 0);
}

// Closes the gap from the front, then drops the last place: deleting record 0 of 2, 3, 4 leaves 3,
// 4.
void TdsRates::DeleteItem(int record) {
  for (int index = record; index + 1 < profile_.GetCount(); ++index)
    profile_.SetRate(index, profile_.GetRate(index + 1));
  profile_.SetCount(profile_.GetCount() - 1);
}

void TdsRates::WriteValue(int record, int column, const QVariant& value) {
  if (column != kRate || !IsRecord(record)) return;
  profile_.SetRate(record, std::fabs(VariantToFloat(value)));
}

}  // namespace brantor
