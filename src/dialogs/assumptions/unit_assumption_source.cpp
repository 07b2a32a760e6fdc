/*
 * Presents the units of one master property as grid rows, with a column for each of their own
 * assumption values. SetMasterRecord picks the property by its position in the list, and every
 * later read or write finds it again from that number, so a row only has meaning together with the
 * current master. Plain rates go through CapRate, which serves reading and writing alike, while
 * growth and indexation go through their profiles.
 */
#include "dialogs/assumptions/unit_assumption_source.h"

#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "dialogs/assumptions/assumption_columns.h"
#include "dialogs/assumptions/assumption_grid_columns.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

// The order must match this source's own TColumn. Without the Apply and Cmd columns the yields
// start at 2, not at 4 as in the property grid, so column numbers cannot be exchanged between the
// two.
std::vector<TGridColumn> UnitAssumptionColumns() {
  std::vector<TGridColumn> columns{{.Caption = "Name", .Editable = false},
                                   {.Caption = "Ref", .Editable = false}};
  for (const char* caption :
       {"Init Yld", "Rev Yld", "Excess Yld", "Grth", "Index'n", "Exit Init Yld", "Exit Rev Yld"})
    columns.push_back(RateColumn(caption));
  columns.push_back(PeriodColumn("Rent Free"));
  columns.push_back(PeriodColumn("Final Void"));
  return columns;
}

// The unit's own value behind a rate column, or null for the profile columns.
TSADouble* CapRate(VUnit& unit, int column) {
  // Taken by reference, so the pointer returned leads into the unit itself and WriteValue can
  // store through it. It is good only as long as the unit exists.
  VCapProfile& cap = unit.LocalCapProfile;
  switch (column) {
    case TdsUnitAssumptions::kInitialYield:
      return &cap.Rate1;
    case TdsUnitAssumptions::kRevYield:
      return &cap.Rate2;
    case TdsUnitAssumptions::kExcessYield:
      return &cap.ExcessRate;
    case TdsUnitAssumptions::kExitInitialYield:
      return &cap.ExitRate1;
    case TdsUnitAssumptions::kExitRevYield:
      return &cap.ExitRate2;
    default:
      return nullptr;
  }
}

}  // namespace

TdsUnitAssumptions::TdsUnitAssumptions(VPropertyList& list, QObject* parent)
    : TGridDataSource(UnitAssumptionColumns(), parent), list_(list) {}

// The refresh is needed because the new property may have another number of units.
void TdsUnitAssumptions::SetMasterRecord(int record) {
  masterRecord_ = record;
  DataChanged();
}

VProperty* TdsUnitAssumptions::MasterProperty() const {
  // Checked at each call because the list may have become shorter since the record was set; -1
  // fails the first test and gives null.
  return masterRecord_ >= 0 && masterRecord_ < list_.GetCount() ? list_.GetItem(masterRecord_)
                                                                : nullptr;
}

// MasterProperty is used without a null check here: with no master, RecordCount is 0 and no record
// is a valid one.
VUnit* TdsUnitAssumptions::Unit(int record) const {
  return IsRecord(record) ? MasterProperty()->Units.GetItem(record) : nullptr;
}

int TdsUnitAssumptions::RecordCount() const {
  const VProperty* property = MasterProperty();
  return property == nullptr ? 0 : property->Units.GetCount();
}

QVariant TdsUnitAssumptions::GetValue(int record, int column) const {
  VUnit* unit = Unit(record);
  if (unit == nullptr) return {};
  switch (column) {
    case kName:
      // A unit without a name is shown under its tenant.
      return QString::fromStdString(unit->Name.empty() ? unit->Tenant : unit->Name);
    case kRef:
      return QString::fromStdString(unit->Ref);
    case kGrowth:
      return FirstYearRate(unit->LocalGrowthProfile);
    case kIndexation:
      return FirstYearRate(unit->LocalIndexationProfile);
    case kRentFree:
      return unit->NextLease.RentFreePeriod;
    case kFinalVoid:
      return unit->FinalVoidPeriod;
    default:
      // A column without a rate behind it gives an empty value instead of 0.
      if (const TSADouble* rate = CapRate(*unit, column)) return rate->Value;
      return {};
  }
}

// Adding, inserting and deleting all need a master property, as its unit list is used unchecked;
// the list receives the new unit from release().
int TdsUnitAssumptions::AppendItem() {
  VUnitList& units = MasterProperty()->Units;
  return units.Add(units.NewUnit().release());
}

void TdsUnitAssumptions::InsertItem(int record) {
  VUnitList& units = MasterProperty()->Units;
  units.Insert(record, units.NewUnit().release());
}

void TdsUnitAssumptions::DeleteItem(int record) {
  MasterProperty()->Units.Delete(record);
}

// Needs a valid record. Name and Ref have no case and get null from CapRate, so writing to them
// changes nothing.
void TdsUnitAssumptions::WriteValue(int record, int column, const QVariant& value) {
  VUnit& unit = *Unit(record);
  switch (column) {
    case kGrowth:
      SetFirstYearRate(unit.LocalGrowthProfile, VariantToFloat(value));
      return;
    case kIndexation:
      SetFirstYearRate(unit.LocalIndexationProfile, VariantToFloat(value));
      return;
    case kRentFree:
      // Fractions of a month are cut off, not rounded: 3.8 is stored as 3.
      unit.NextLease.RentFreePeriod = static_cast<int>(VariantToFloat(value));
      return;
    case kFinalVoid:
      unit.FinalVoidPeriod = static_cast<int>(VariantToFloat(value));
      return;
    default:
      if (TSADouble* rate = CapRate(unit, column)) rate->Value = VariantToFloat(value);
  }
}

}  // namespace brantor
