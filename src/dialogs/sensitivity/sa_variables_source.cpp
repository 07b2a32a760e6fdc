/*
 * Holds a copy of one category's item names, values and adjust flags for the grid to show. Load
 * replaces the copy, ticking changes only the copy, and Store writes the flags back, so Store must
 * come before the next Load or the ticks are lost.
 */
#include "dialogs/sensitivity/sa_variables_source.h"

#include "engine/sensitivity/sa_category.h"

namespace brantor {

TdsSAVariables::TdsSAVariables(QObject* parent)
    : TGridDataSource({{.Caption = "Name", .Editable = false, .Name = "Name"},
                       {.Caption = "Value", .Editable = false, .Name = "Value"},
                       {.Caption = "Adjust", .Kind = TColumnKind::Check, .Name = "Adjust"}},
                      parent) {}

void TdsSAVariables::Load(const TSACategory& category) {
  categoryName_ = QString::fromStdString(category.Name);
  names_.clear();
  values_.clear();
  adjusted_.clear();
  for (int item = 0; item < category.GetItemCount(); ++item) {
    names_.push_back(QString::fromStdString(category.GetItemName(item)));
    values_.push_back(QString::fromStdString(category.GetItemValueText(item)));
    adjusted_.push_back(category.GetIncluded(item));
  }
  DataChanged();
  // The first column is headed by the category's name, so a new category changes the header as
  // well as the rows.
  emit headerDataChanged(Qt::Horizontal, kName, kName);
}

void TdsSAVariables::Store(TSACategory& category) const {
  category.ResizeIncluded();
  // The smaller count keeps both sides in range: three flags against five items write items 0 to
  // 2.
  const int count = std::min(static_cast<int>(adjusted_.size()), category.GetItemCount());
  for (int item = 0; item < count; ++item) category.SetIncluded(item, adjusted_[item]);
}

void TdsSAVariables::SetAll(bool adjusted) {
  adjusted_.assign(adjusted_.size(), adjusted);
  DataChanged();
}

int TdsSAVariables::RecordCount() const {
  // The single row reported without items has no entry in the vectors, so the other methods test
  // HasItems before they index or offer a tick.
  return HasItems() ? static_cast<int>(names_.size()) : 1;
}

QVariant TdsSAVariables::GetValue(int record, int column) const {
  if (!HasItems() || !IsRecord(record)) return {};
  switch (column) {
    case kName:
      return names_[record];
    case kValue:
      return values_[record];
    case kAdjust:
      return static_cast<bool>(adjusted_[record]);
    default:
      return {};
  }
}

// Overrides the column's check kind for the empty row, which would otherwise offer a box with no
// item behind it.
TColumnKind TdsSAVariables::KindOf(int record, int column) const {
  return column == kAdjust && HasItems() ? TColumnKind::Check : TColumnKind::Text;
}

bool TdsSAVariables::IsEditable(int record, int column) const {
  return column == kAdjust && HasItems();
}

QVariant TdsSAVariables::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section == kName && role == Qt::DisplayRole) {
    return categoryName_;
  }
  return TGridDataSource::headerData(section, orientation, role);
}

void TdsSAVariables::WriteValue(int record, int column, const QVariant& value) {
  if (column == kAdjust && HasItems() && IsRecord(record)) adjusted_[record] = value.toBool();
}

}  // namespace brantor
