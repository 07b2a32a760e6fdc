/*
 * Presents the rows of a rental profile as grid cells and writes edits back into them. The grid
 * asks for a cell's kind, choices, value and text separately, and the answers for amount and basis
 * must agree on whether a row is geared. WriteValue keeps amount and basis consistent, calling the
 * calculator when the basis changes. The profile and calculator are borrowed, so both must outlive
 * their use here.
 */
#include "dialogs/unit/profile/rental_profile_source.h"

#include "core/options/currency_format.h"
#include "core/profiles/calc_rental_profile.h"
#include "core/profiles/rental_events.h"
#include "core/profiles/rental_profile.h"
#include "core/profiles/rental_row.h"
#include "core/runtime/number_format.h"
#include "ui/grid/grid_values.h"
#include "ui/grid/named_choices.h"

namespace brantor {

namespace {

bool ChangesEvent(TRentEvent event) {
  return event == TRentEvent::Review || event == TRentEvent::Step;
}

// An emptied cell counts as 0, which WriteValue then casts to the enum value numbered 0.
int NumberOf(const QVariant& value) {
  return value.isNull() || !value.isValid() ? 0 : value.toInt();
}

}  // namespace

// The columns stand in the order of kDate, kAmount, kEvent and kBasis, which index them. The last
// gets no choices here because they depend on the head lease mode; EnumChoices supplies them.
TdsRentalProfile::TdsRentalProfile(QObject* parent)
    : TGridDataSource(
          {{.Caption = "Date", .Kind = TColumnKind::Date, .Name = "Date"},
           {.Caption = "Amount", .Kind = TColumnKind::Float, .Format = ",0", .Name = "Amount"},
           {.Caption = "Event",
            .Kind = TColumnKind::ImageCombo,
            .Name = "Event",
            .Choices = NamedChoices(RentEventNames)},
           {.Caption = "Value", .Kind = TColumnKind::ImageCombo, .Name = "Value"}},
          parent) {}

void TdsRentalProfile::SetProfile(VRentalProfile* profile) {
  profile_ = profile;
  DataChanged();
}

// No DataChanged is needed: the calculator is used only when a basis is written later.
void TdsRentalProfile::SetCalculator(VCalcRentalProfile* calculator, TDateTime date) {
  calculator_ = calculator;
  date_ = date;
}

void TdsRentalProfile::SetCurrency(const std::string& currencyCode) {
  // DisplayText uses this pattern for amounts in place of the column's own format.
  amountPattern_ = GetCurrencyNumberFormat(currencyCode, ",0");
  DataChanged();
}

int TdsRentalProfile::RecordCount() const {
  return profile_ == nullptr ? 0 : profile_->GetCount();
}

QVariant TdsRentalProfile::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  const VRentalRow& row = profile_->GetRow(record);
  switch (column) {
    case kDate:
      return DateToVariant(row.Date);
    case kAmount:
      return row.Amount;
    case kEvent:
      return static_cast<int>(row.Event);
    case kBasis:
      return static_cast<int>(row.Basis);
    default:
      return {};
  }
}

bool TdsRentalProfile::IsGeared(int record) const {
  return IsRecord(record) && profile_->GetRow(record).Basis == TRentBasis::Geared;
}

TColumnKind TdsRentalProfile::KindOf(int record, int column) const {
  // One column holds both money and gearing percentages, so its kind is decided row by row.
  if (column == kAmount && IsGeared(record)) return TColumnKind::Percent;
  return TGridDataSource::KindOf(record, column);
}

bool TdsRentalProfile::IsEditable(int record, int column) const {
  if (readOnly_) return false;
  // The event needs an existing row to judge by, so a record outside the profile cannot have its
  // event edited.
  if (column == kEvent) return IsRecord(record) && ChangesEvent(profile_->GetRow(record).Event);
  return true;
}

// Outside a head lease, the value of Geared serves as the number of names to offer, so the list
// stops just before it. A basis added after Geared in the enum would be left out too.
TEnumChoices TdsRentalProfile::EnumChoices(int record, int column) const {
  if (column == kBasis)
    return NamedChoices(RentBasisNames, headLease_ ? RentBasisNames.size()
                                                   : static_cast<std::size_t>(TRentBasis::Geared));
  if (column == kEvent && IsEditable(record, column))
    return {{static_cast<int>(TRentEvent::Step), "Step"},
            {static_cast<int>(TRentEvent::Review), "Review"}};
  return TGridDataSource::EnumChoices(record, column);
}

// Looks captions up in the full lists rather than in the offered choices, so a Geared row still
// shows its name when Geared is not on offer.
QString TdsRentalProfile::DisplayText(int record, int column, const QVariant& value) const {
  if (column == kBasis && value.isValid())
    return EnumCaption(NamedChoices(RentBasisNames), value.toInt());
  if (column == kEvent && value.isValid())
    return EnumCaption(NamedChoices(RentEventNames), value.toInt());
  if (column == kAmount && value.isValid())
    return QString::fromStdString(
        FormatFloat(IsGeared(record) ? "0.000%" : amountPattern_, VariantToFloat(value)));
  return TGridDataSource::DisplayText(record, column, value);
}

// Needs a bound profile, as InsertItem and DeleteItem do.
int TdsRentalProfile::AppendItem() {
  return profile_->Add(std::make_unique<VRentalRow>());
}

void TdsRentalProfile::InsertItem(int record) {
  profile_->InsertRow(record);
}

void TdsRentalProfile::DeleteItem(int record) {
  profile_->Delete(record);
}

void TdsRentalProfile::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  VRentalRow& row = profile_->GetRow(record);
  switch (column) {
    case kDate:
      row.Date = VariantToDate(value);
      return;
    case kAmount:
      row.Amount = VariantToFloat(value);
      // A typed amount no longer follows from a calculated basis, so keeping that basis would
      // misstate where the figure came from. Typing 60 over a gearing of 50 changes just the
      // percentage.
      if (row.Basis != TRentBasis::Amount && row.Basis != TRentBasis::Geared)
        row.Basis = TRentBasis::Amount;
      return;
    case kEvent:
      row.Event = static_cast<TRentEvent>(NumberOf(value));
      return;
    case kBasis:
      // Stored before the calculator runs, so that it sees the row with its new basis.
      row.Basis = static_cast<TRentBasis>(NumberOf(value));
      if (calculator_ != nullptr) calculator_->CalcRowAmount(row, date_);
      return;
    default:
      return;
  }
}

}  // namespace brantor
