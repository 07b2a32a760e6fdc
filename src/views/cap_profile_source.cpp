/*
 * Presents a list of capitalisation profiles as grid rows, one record for each profile. Reads go
 * through Profile, whose nullptr for a record that is not there becomes an empty cell, while
 * writing, inserting and deleting need a list that was set and a record that exists. The column
 * number alone picks the field, for reading and writing alike.
 */
#include "views/cap_profile_source.h"

#include "core/profiles/cap_profile.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

std::vector<TGridColumn> CapProfileColumns() {
  auto rate = [](const char* caption) {
    return TGridColumn{.Caption = caption, .Kind = TColumnKind::Percent, .Format = "0.000%"};
  };
  // The order must stay that of TdsCapProfile::TColumn: Rate1 stands third, so its index 2 is
  // kRate1. The numbers in Choices are the TCapMethod values themselves, since GetValue and
  // WriteValue only cast between them.
  return {{.Caption = "Name"},
          {.Caption = "Method",
           .Kind = TColumnKind::ImageCombo,
           .Choices = {{0, "Term & Reversion"},
                       {1, "Hardcore"},
                       {2, "Shortcut DCF"},
                       {3, "Initial Yield"}}},
          rate("Rate1"),
          rate("Rate2"),
          rate("Excess Rate"),
          rate("Exit Rate1"),
          rate("Exit Rate2")};
}

// Gives GetValue and WriteValue the same field for a rate column, so the two cannot disagree. The
// answer is nullptr for Name, Method and unknown columns, which then read as empty and ignore a
// write.
TSADouble* RateOf(VCapProfile& profile, int column) {
  switch (column) {
    case TdsCapProfile::kRate1:
      return &profile.Rate1;
    case TdsCapProfile::kRate2:
      return &profile.Rate2;
    case TdsCapProfile::kExcessRate:
      return &profile.ExcessRate;
    case TdsCapProfile::kExitRate1:
      return &profile.ExitRate1;
    case TdsCapProfile::kExitRate2:
      return &profile.ExitRate2;
    default:
      return nullptr;
  }
}

}  // namespace

TdsCapProfile::TdsCapProfile(QObject* parent) : TGridDataSource(CapProfileColumns(), parent) {}

VCapProfile* TdsCapProfile::Profile(int record) const {
  return IsRecord(record) ? list_->GetItem(record) : nullptr;
}

int TdsCapProfile::RecordCount() const {
  // Without a list there are no records, so the grid can be shown before SetList is called.
  return list_ == nullptr ? 0 : list_->GetCount();
}

QVariant TdsCapProfile::GetValue(int record, int column) const {
  VCapProfile* profile = Profile(record);
  if (profile == nullptr) return {};
  if (column == kName) return QString::fromStdString(profile->Name);
  if (column == kMethod) return static_cast<int>(profile->Method);
  const TSADouble* rate = RateOf(*profile, column);
  return rate == nullptr ? QVariant() : QVariant(rate->Value);
}

int TdsCapProfile::AppendItem() {
  return list_->Add(new VCapProfile);
}

void TdsCapProfile::InsertItem(int record) {
  list_->Insert(record, new VCapProfile);
}

void TdsCapProfile::DeleteItem(int record) {
  list_->Delete(record);
}

void TdsCapProfile::WriteValue(int record, int column, const QVariant& value) {
  VCapProfile& profile = *Profile(record);
  if (column == kName) {
    profile.Name = VariantToString(value);
  } else if (column == kMethod) {
    // A null value, or one toInt cannot read, counts as 0, Term & Reversion. With Initial Yield,
    // 3, as the highest accepted, 4 or -1 changes nothing.
    const int method = value.isNull() ? 0 : value.toInt();
    // A number the list does not offer keeps the method it was.
    if (method >= 0 && method <= static_cast<int>(TCapMethod::InitialYield))
      profile.Method = static_cast<TCapMethod>(method);
  } else if (TSADouble* rate = RateOf(profile, column)) {
    rate->Value = VariantToFloat(value);
  }
}

}  // namespace brantor
