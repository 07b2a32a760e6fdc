/*
 * Presents a unit's area schedule as grid rows, one per line, and writes cell edits back into the
 * VArea objects. The constructor describes the columns, GetValue and WriteValue translate between
 * cell values and area fields, and DisplayText formats the money columns with patterns prepared by
 * SetCurrency. The schedule is borrowed: SetSchedule must be given one before lines are added,
 * inserted or deleted, since those methods use it without a null check. Writes finish by bringing
 * the line's rate and ERV back into step where the edited field affects them.
 */
#include "dialogs/unit/areas/area_source.h"

#include "core/model/areas/area_schedule.h"
#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"
#include "ui/editors/typed_figure.h"
#include "ui/grid/grid_values.h"
#include "ui/grid/named_choices.h"

namespace brantor {

namespace {

// Blank text counts as null as well, so a cell holding only spaces is treated as cleared. A number
// 0 is not null.
bool IsNullValue(const QVariant& value) {
  return value.isNull() || !value.isValid() ||
         (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

// Summed is set for ERV but not for Rate, because adding up the rates of different lines gives no
// useful figure.
TGridColumn Amounts(const char* caption, const char* name, const char* format, bool summed) {
  return {.Caption = caption,
          .Kind = TColumnKind::Float,
          .Format = format,
          .Summed = summed,
          .Amounts = true,
          .Name = name};
}

TGridColumn Percent(const char* caption, const char* name) {
  return {.Caption = caption, .Kind = TColumnKind::Percent, .Format = "0.000%", .Name = name};
}

}  // namespace

// The columns must stand in the order of the enum kFloor to kERV, as GetValue and WriteValue pick
// the area field by column index.
TdsArea::TdsArea(QObject* parent)
    : TGridDataSource(
          {{.Caption = "Floor", .Name = "Floor"},
           {.Caption = "Type",
            .Kind = TColumnKind::ImageCombo,
            .Name = "Type",
            .Choices = NamedChoices(AreaTypeNames)},
           {.Caption = "Description", .Name = "Description"},
           {.Caption = "Area",
            .Kind = TColumnKind::Float,
            .Format = ",0.00",
            .Name = "Area",
            .Minimum = kAreaFigure.Lowest,
            .Maximum = kAreaFigure.Highest},
           Amounts("Rate", "Rate", ",0.00", false),
           Percent("%", "Percentage"),
           {.Caption = "Units", .Kind = TColumnKind::Integer, .Name = "Units", .Minimum = 0},
           Percent("Adj", "Adjustment"),
           Amounts("ERV", "ERV", ",0", true)},
          parent) {}

void TdsArea::SetSchedule(VAreaSchedule* schedule) {
  schedule_ = schedule;
  DataChanged();
}

// The patterns are worked out once here and kept, as DisplayText needs one for each rate and ERV
// cell it formats.
void TdsArea::SetCurrency(const std::string& currencyCode) {
  ratePattern_ = GetCurrencyNumberFormat(currencyCode, ",0.00");
  ervPattern_ = GetCurrencyNumberFormat(currencyCode, ",0");
  DataChanged();
}

int TdsArea::RecordCount() const {
  return schedule_ == nullptr ? 0 : schedule_->GetCount();
}

QVariant TdsArea::GetValue(int record, int column) const {
  // Checked before the schedule is used, so a row that is no record gives an empty value.
  if (!IsRecord(record)) return {};
  const VArea& area = schedule_->GetArea(record);
  switch (column) {
    case kFloor:
      return QString::fromStdString(area.Floor);
    case kType:
      // Passed as the enum's number, which WriteValue casts back to TAreaType.
      return static_cast<int>(area.Type);
    case kDescription:
      return QString::fromStdString(area.Description);
    case kArea:
      return area.Area;
    case kRate:
      return area.Rate;
    case kPercentage:
      return area.Percentage;
    case kUnits:
      return area.Units;
    case kAdjustment:
      return area.Adjustment;
    case kERV:
      return area.ERV;
    default:
      return {};
  }
}

// The kind depends on the line as well as the column: changing a line's type to or from Retail
// changes how its description is edited. IsRecord is tested before the line is read.
TColumnKind TdsArea::KindOf(int record, int column) const {
  if (column == kDescription && IsRecord(record) &&
      schedule_->GetArea(record).Type == TAreaType::Retail)
    return TColumnKind::Suggested;
  return TGridDataSource::KindOf(record, column);
}

// Asks KindOf instead of testing the type again, so the zones are offered exactly where the cell
// is of the Suggested kind.
std::vector<std::string> TdsArea::Suggestions(int record, int column) const {
  if (KindOf(record, column) != TColumnKind::Suggested) return {};
  return {"Zone A", "Zone B", "Zone C", "Zone D", "Remainder"};
}

// An invalid value goes to the base class even in the money columns, so it is not formatted as an
// amount.
QString TdsArea::DisplayText(int record, int column, const QVariant& value) const {
  if ((column == kRate || column == kERV) && value.isValid())
    return QString::fromStdString(
        FormatFloat(column == kRate ? ratePattern_ : ervPattern_, VariantToFloat(value)));
  return TGridDataSource::DisplayText(record, column, value);
}

int TdsArea::AppendItem() {
  return schedule_->Add(std::make_unique<VArea>());
}

void TdsArea::InsertItem(int record) {
  schedule_->Insert(record, std::make_unique<VArea>());
}

void TdsArea::DeleteItem(int record) {
  schedule_->Delete(record);
}

// Cases that end in break go on to CalcERV below; those that return skip it. Floor and Description
// return because they play no part in the figures, and ERV returns because it settles the figures
// itself.
void TdsArea::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  VArea& area = schedule_->GetArea(record);
  switch (column) {
    case kFloor:
      area.Floor = VariantToString(value);
      return;
    case kDescription:
      area.Description = VariantToString(value);
      return;
    case kERV:
      if (IsNullValue(value)) {
        area.CalcERV();
      } else {
        // The ERV is set before CalcRate, which derives the rate from it. Falling through to
        // CalcERV would then work the typed figure out again.
        area.ERV = VariantToFloat(value);
        area.CalcRate();
      }
      return;
    case kType:
      // A cleared type goes back to Normal, and cleared units below to 0.
      area.Type = IsNullValue(value) ? TAreaType::Normal : static_cast<TAreaType>(value.toInt());
      break;
    case kArea:
      area.Area = VariantToFloat(value);
      break;
    case kRate:
      area.Rate = VariantToFloat(value);
      break;
    case kPercentage:
      area.Percentage = VariantToFloat(value);
      break;
    case kUnits:
      area.Units = IsNullValue(value) ? 0 : value.toInt();
      break;
    case kAdjustment:
      area.Adjustment = VariantToFloat(value);
      break;
    default:
      return;
  }
  area.CalcERV();
}

}  // namespace brantor
