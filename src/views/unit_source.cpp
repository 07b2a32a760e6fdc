/*
 * Presents the units of a property as grid rows, with GetValue reading a unit's fields into
 * variants and WriteValue converting edited variants back. The two profile columns carry an
 * object: a null one means the unit's own profile, a convention that SharedProfile, ChooseProfile
 * and DisplayText share and must keep in step. Without a property there are no records, yet
 * DisplayText can still be called. Adding, inserting, deleting and writing need a property, and
 * writing also needs a valid record.
 */
#include "views/unit_source.h"

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/options/currency_format.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

// Limits both the Void column and WriteValue, so the two cannot drift apart.
constexpr int kLongestVoid = 20;  // months

// The columns stand in the order in which GetValue handles them; a column added or moved here
// needs the same change in the column constants and the switches.
std::vector<TGridColumn> UnitColumns() {
  // The name is the prefix and the given suffix, as in "tvUnitsERV", and is separate from the
  // caption the user reads.
  auto column = [](const char* caption, const char* name, TColumnKind kind = TColumnKind::Text) {
    return TGridColumn{.Caption = caption, .Kind = kind, .Name = std::string("tvUnits") + name};
  };
  auto summed = [&](const char* caption, const char* name, TColumnKind kind, bool editable) {
    TGridColumn sum = column(caption, name, kind);
    sum.Editable = editable;
    sum.Format = ",0";
    sum.Summed = true;
    return sum;
  };
  // The status is worked out by the unit from its own state, so there is nothing to type in.
  TGridColumn status = column("Status", "Status");
  status.Editable = false;
  auto leaseDate = [&](const char* caption, const char* name) {
    TGridColumn date = column(caption, name, TColumnKind::Date);
    date.Sortable = false;
    return date;
  };
  TGridColumn ervColumn = summed("ERV", "ERV", TColumnKind::Float, true);
  ervColumn.Amounts = true;
  TGridColumn voidMonths = column("Void", "Void", TColumnKind::Integer);
  voidMonths.Minimum = 0;
  voidMonths.Maximum = kLongestVoid;
  return {column("Include", "Include", TColumnKind::Check),
          status,
          column("Ref", "Ref"),
          column("Name", "Name"),
          column("Tenant", "Tenant"),
          summed("Area", "Area", TColumnKind::Float, false),
          summed("Current Rent", "CurrentRent", TColumnKind::Money, true),
          ervColumn,
          leaseDate("Lease Start", "LeaseStart"),
          leaseDate("Lease Expiry", "LeaseExpiry"),
          leaseDate("Rent Review", "RentReview"),
          column("Cap Profile", "CapProfile", TColumnKind::Reference),
          column("Growth Profile", "GrowthProfile", TColumnKind::Reference),
          voidMonths};
}

// The shared profile a reference points at, or nullptr while it uses the owner's own.
template <class T>
QVariant SharedProfile(VProfileRef<T>& reference) {
  T& profile = reference.Get();
  return ObjectToVariant(reference.UsesLocal() ? nullptr : &profile);
}

// The reverse of SharedProfile: a null object points the reference at the unit's own profile,
// anything else at the chosen shared one.
template <class T>
void ChooseProfile(VProfileRef<T>& reference, T& local, const QVariant& value) {
  const VObject* chosen = VariantToObject(value);
  reference.SetObject(chosen == nullptr ? static_cast<const VObject&>(local) : *chosen);
}

}  // namespace

TdsUnit::TdsUnit(QObject* parent) : TGridDataSource(UnitColumns(), parent) {}

VUnit* TdsUnit::Unit(int record) const {
  // The property is used without a check of its own, relying on IsRecord to refuse a record when
  // RecordCount is 0.
  return IsRecord(record) ? property_->Units.GetItem(record) : nullptr;
}

// Choices goes on offering the lists last given here, so they must be passed again when the
// available profiles change.
void TdsUnit::SetProfileChoices(TNamedObjects capProfiles, TNamedObjects growthProfiles) {
  capProfiles_ = std::move(capProfiles);
  growthProfiles_ = std::move(growthProfiles);
}

int TdsUnit::RecordCount() const {
  return property_ == nullptr ? 0 : property_->Units.GetCount();
}

QVariant TdsUnit::GetValue(int record, int column) const {
  VUnit* unit = Unit(record);
  if (unit == nullptr) return {};
  switch (column) {
    case kInclude:
      return unit->Include;
    case kStatus:
      return QString::fromStdString(unit->GetStatusFlags());
    case kRef:
      return QString::fromStdString(unit->Ref);
    case kName:
      return QString::fromStdString(unit->Name);
    case kTenant:
      return QString::fromStdString(unit->Tenant);
    case kArea:
      // A total over the unit's areas, which is why the column is not editable and WriteValue has
      // no case for it.
      return unit->Areas.GetTotalArea();
    case kCurrentRent:
      return QVariant::fromValue(unit->CurrentRent);
    case kERV:
      return unit->ERV.Value;
    case kLeaseStart:
      return DateToVariant(unit->Lease.StartDate);
    case kLeaseExpiry:
      return DateToVariant(unit->Lease.ExpiryDate);
    case kRentReview:
      return DateToVariant(unit->NextReviewDate);
    case kCapProfile:
      return SharedProfile(unit->CapProfileRef);
    case kGrowthProfile:
      return SharedProfile(unit->GrowthProfileRef);
    case kVoid:
      return unit->FinalVoidPeriod;
    default:
      return {};
  }
}

// The record is ignored because the choices are the same for each unit; other columns get an empty
// list.
TNamedObjects TdsUnit::Choices(int, int column) const {
  if (column == kCapProfile) return capProfiles_;
  if (column == kGrowthProfile) return growthProfiles_;
  return {};
}

QString TdsUnit::DisplayText(int record, int column, const QVariant& value) const {
  switch (column) {
    case kCurrentRent:
    case kERV:
      // The footer asks for its totals while no property is shown too.
      if (property_ == nullptr) break;
      // Formats the value passed in and not the record's own, so a footer total gets the
      // property's currency just as a cell does.
      return QString::fromStdString(
          FormatCurrencyAmount(property_->CurrencyCode, ",0", VariantToFloat(value)));
    case kCapProfile:
    case kGrowthProfile: {
      const VObject* profile = VariantToObject(value);
      // A null object is the mark SharedProfile leaves for a unit that uses its own profile.
      return profile == nullptr ? QString("Local") : QString::fromStdString(profile->Name);
    }
    default:
      break;
  }
  // Also takes the rent and ERV amounts when no property is set, as there is no currency code to
  // format them with.
  return TGridDataSource::DisplayText(record, column, value);
}

int TdsUnit::AppendItem() {
  // Release hands the new unit over to the list, and the result of Add is passed on as the new
  // record's number.
  return property_->Units.Add(property_->Units.NewUnit().release());
}

void TdsUnit::InsertItem(int record) {
  property_->Units.Insert(record, property_->Units.NewUnit().release());
}

void TdsUnit::DeleteItem(int record) {
  property_->Units.Delete(record);
}

// Status and Area have no case, so a write to either leaves the unit as it was. Conversion of
// empty values is left to the VariantTo functions, except for the void period.
void TdsUnit::WriteValue(int record, int column, const QVariant& value) {
  VUnit& unit = *Unit(record);
  switch (column) {
    case kInclude:
      unit.Include = VariantToBoolean(value);
      break;
    case kRef:
      unit.Ref = VariantToString(value);
      break;
    case kName:
      unit.Name = VariantToString(value);
      break;
    case kTenant:
      unit.Tenant = VariantToString(value);
      break;
    case kCurrentRent:
      unit.CurrentRent = VariantToMoney(value);
      break;
    case kERV:
      unit.ERV.Value = VariantToFloat(value);
      break;
    case kLeaseStart:
      unit.Lease.StartDate = VariantToDate(value);
      break;
    case kLeaseExpiry:
      unit.Lease.ExpiryDate = VariantToDate(value);
      break;
    case kRentReview:
      unit.NextReviewDate = VariantToDate(value);
      break;
    case kCapProfile:
      // The unit's own profile is passed along so that choosing "Local" has something to point the
      // reference back to.
      ChooseProfile(unit.CapProfileRef, unit.LocalCapProfile, value);
      break;
    case kGrowthProfile:
      ChooseProfile(unit.GrowthProfileRef, unit.LocalGrowthProfile, value);
      break;
    case kVoid:
      // Clamped here too, whatever limits the editor applies: 25 is stored as 20, -3 as 0, and a
      // cleared cell as 0.
      unit.FinalVoidPeriod = value.isNull() ? 0 : std::clamp(value.toInt(), 0, kLongestVoid);
      break;
  }
}

}  // namespace brantor
