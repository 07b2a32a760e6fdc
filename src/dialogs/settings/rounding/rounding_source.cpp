/*
 * Holds the bands as optional cells between the rules and the grid. Load copies them in and pads
 * them with empty rows, GetValue and WriteValue serve single cells, and Store rebuilds the rules
 * from the rows, so an empty cell stays distinct from a zero until then.
 */
#include "dialogs/settings/rounding/rounding_source.h"

#include <algorithm>

#include "core/settings/rounding_rules.h"
#include "ui/grid/grid_values.h"

namespace brantor {

TdsRoundingBands::TdsRoundingBands(QObject* parent)
    : TGridDataSource(
          {{.Caption = "From", .Kind = TColumnKind::Money, .Format = ",0", .Name = "From"},
           {.Caption = "Digits", .Kind = TColumnKind::Integer, .Name = "Digits"}},
          parent) {}

void TdsRoundingBands::Load(const VRoundingRules& rules) {
  const int count = rules.Bands().Count();
  // With kShownRows at 5, 2 bands give 5 rows, 3 of them empty, and 7 bands give 7.
  rows_.assign(std::max(count, kShownRows), {});
  for (int index = 0; index < count; ++index) {
    const VRoundingBand& band = rules.Bands()[index];
    rows_[index] = {Money::FromDouble(band.From), band.Digits};
  }
  DataChanged();
}

void TdsRoundingBands::Store(VRoundingRules& rules) const {
  rules.Bands().Clear();
  for (const TRow& row : rows_) {
    const int digits = row.Digits.value_or(0);
    // Digits without a From make a band starting at a default Money; negative digits count too.
    if (digits != 0) rules.AddBand(digits, row.From.value_or(Money()));
  }
}

QVariant TdsRoundingBands::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  const TRow& row = rows_[record];
  if (column == kFrom && row.From) return QVariant::fromValue(*row.From);
  if (column == kDigits && row.Digits) return *row.Digits;
  return {};
}

void TdsRoundingBands::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  TRow& row = rows_[record];
  if (column == kFrom) {
    row.From = value.isNull() ? std::nullopt : std::optional<Money>(VariantToMoney(value));
  } else if (column == kDigits) {
    row.Digits = value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
  }
}

}  // namespace brantor
