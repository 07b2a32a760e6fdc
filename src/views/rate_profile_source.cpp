/*
 * Presents a list of rate profiles as grid rows and writes edits straight into the profile
 * objects. Reads go through Profile, which yields nullptr outside the list, so GetValue answers
 * such a record with an empty value. WriteValue dereferences the same result and needs a valid
 * record. Adding, inserting and deleting use the list directly, so a list must have been set
 * first.
 */
#include "views/rate_profile_source.h"

#include "core/profiles/rate_profile.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

std::vector<TGridColumn> RateProfileColumns() {
  std::vector<TGridColumn> columns{{.Caption = "Name"},
                                   {.Caption = "Start Year", .Kind = TColumnKind::Integer}};
  // Two fixed columns and twenty years make 22 columns; "Year 1" is column 2, which is kFirstYear.
  for (int year = 1; year <= TdsRateProfile::kYears; ++year)
    columns.push_back({.Caption = QString("Year %1").arg(year),
                       .Kind = TColumnKind::Percent,
                       .Format = "0.000%"});
  return columns;
}

}  // namespace

TdsRateProfile::TdsRateProfile(QObject* parent) : TGridDataSource(RateProfileColumns(), parent) {}

VRateProfile* TdsRateProfile::Profile(int record) const {
  return IsRecord(record) ? list_->GetItem(record) : nullptr;
}

int TdsRateProfile::RecordCount() const {
  return list_ == nullptr ? 0 : list_->GetCount();
}

QVariant TdsRateProfile::GetValue(int record, int column) const {
  const VRateProfile* profile = Profile(record);
  if (profile == nullptr) return {};
  if (column == kName) return QString::fromStdString(profile->Name);
  if (column == kStartYear) return profile->StartYear;
  const int index = column - kFirstYear;
  // A profile read from a file may hold fewer years than the grid shows.
  if (index < 0 || index >= profile->GetCount()) return {};
  return profile->GetRate(index);
}

int TdsRateProfile::AppendItem() {
  return list_->Add(new VRateProfile(list_));
}

void TdsRateProfile::InsertItem(int record) {
  list_->Insert(record, new VRateProfile(list_));
}

void TdsRateProfile::DeleteItem(int record) {
  list_->Delete(record);
}

void TdsRateProfile::WriteValue(int record, int column, const QVariant& value) {
  VRateProfile& profile = *Profile(record);
  if (column == kName) {
    profile.Name = VariantToString(value);
    return;
  }
  if (column == kStartYear) {
    // A cleared start year is stored as 0.
    profile.StartYear = value.isNull() ? 0 : value.toInt();
    return;
  }
  const int index = column - kFirstYear;
  if (index < 0 || index >= kYears) return;
  // A short profile grows to reach the edited year: writing "Year 5" (index 4) into one with three
  // rates sets the count to 5 first.
  if (index >= profile.GetCount()) profile.SetCount(index + 1);
  profile.SetRate(index, VariantToFloat(value));
}

}  // namespace brantor
