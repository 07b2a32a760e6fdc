/*
 * Keeps the dated rows of a rent and searches, merges and regrows them. The first count_ entries
 * of rows_ are live; those after them are spares that AppendRow and AppendCopy fill again before
 * allocating. Adding a row does not sort, so rows added out of date order need Sort before
 * IndexAtDate and the lookups built on it. The growth methods multiply Amount in place, so running
 * one twice compounds the growth.
 */
#include "core/profiles/rental_profile.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/profiles/calc_rental_profile.h"
#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/rate_profile.h"
#include "core/runtime/list_index.h"
#include "core/runtime/time_factors.h"

namespace brantor {

namespace {

// An empty set stands for every event here, whereas MergeEvents tests Contains directly and so
// gets no such wildcard.
bool InEvents(TRentEventSet events, TRentEvent event) {
  return events.IsEmpty() || events.Contains(event);
}

std::optional<TTriggerEvent> CostEventOf(TRentEvent event) {
  switch (event) {
    case TRentEvent::Review:
      return TTriggerEvent::Review;
    case TRentEvent::LeaseStart:
    case TRentEvent::Relet:
    case TRentEvent::RentFree:
      return TTriggerEvent::Relet;
    case TRentEvent::ExpiryVoid:
      return TTriggerEvent::Vacant;
    default:
      return std::nullopt;
  }
}

}  // namespace

VCustomRentalProfile::~VCustomRentalProfile() = default;

VRentalRow& VRentalProfile::GetRow(int index) {
  CheckListIndex(index, GetCount());
  return *rows_[static_cast<std::size_t>(index)];
}

const VRentalRow& VRentalProfile::GetRow(int index) const {
  CheckListIndex(index, GetCount());
  return *rows_[static_cast<std::size_t>(index)];
}

VRentalRow& VRentalProfile::AddRow(TRentEvent event, TRentBasis basis, TDateTime date,
                                   Money amount) {
  VRentalRow& row = AppendRow();
  row.Date = date;
  row.Amount = amount.ToDouble();
  row.Event = event;
  row.Basis = basis;
  return row;
}

int VRentalProfile::Add(std::unique_ptr<VRentalRow> row) {
  // Inserted ahead of the spares to keep the live rows contiguous; the old count is the new row's
  // index.
  rows_.insert(LiveEnd(), std::move(row));
  return static_cast<int>(count_++);
}

VRentalRow& VRentalProfile::InsertRow(int index) {
  CheckListIndex(index, GetCount() + 1);
  // Appending comes first because it can reallocate rows_ and invalidate the iterator taken next.
  AppendRow();
  const auto at = rows_.begin() + index;
  // Moves the new last row to index: A B C N with index 1 becomes A N B C. Only the pointers move,
  // so row addresses hold.
  std::rotate(at, LiveEnd() - 1, LiveEnd());
  return **at;
}

void VRentalProfile::Delete(int index) {
  CheckListIndex(index, GetCount());
  rows_.erase(rows_.begin() + index);
  --count_;
}

void VRentalProfile::Clear() {
  // Old rows stay allocated as spares, so a reference kept across Clear will show whatever a later
  // addition writes there.
  count_ = 0;
}

VRentalRow& VRentalProfile::AppendRow() {
  // A spare is reset whole, so no amount or working from its earlier use carries over.
  if (count_ == rows_.size()) {
    rows_.push_back(std::make_unique<VRentalRow>());
  } else {
    *rows_[count_] = VRentalRow{};
  }
  return *rows_[count_++];
}

VRentalRow& VRentalProfile::AppendCopy(const VRentalRow& source) {
  if (count_ == rows_.size()) {
    rows_.push_back(std::make_unique<VRentalRow>(source));
  } else {
    *rows_[count_] = source;
  }
  return *rows_[count_++];
}

void VRentalProfile::AddCopies(const VRentalProfile& source) {
  // Copied by index so that adding a profile to itself stops at its original rows.
  const int count = source.GetCount();
  rows_.reserve(count_ + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) AppendCopy(source.GetRow(i));
}

void VRentalProfile::Assign(const VRentalProfile& source) {
  if (&source == this) return;
  Clear();
  AddCopies(source);
  Auto = source.Auto;
}

void VRentalProfile::Sort() {
  // Rows of the same day keep their relative order, so among rows with equal dates the later in
  // the list remains the one IndexAtDate finds.
  std::stable_sort(rows_.begin(), LiveEnd(),
                   [](const auto& a, const auto& b) { return DateOf(a->Date) < DateOf(b->Date); });
}

int VRentalProfile::IndexAtDate(TDateTime date) const {
  // Stops at the first later row. With rows dated 10, 20 and 20, date 20 ends the loop at 3 and
  // returns 2; date 5 returns -1.
  int index = 0;
  while (index < GetCount() && rows_[static_cast<std::size_t>(index)]->Date <= date) ++index;
  return index - 1;
}

const VRentalRow* VRentalProfile::RowAtDate(TDateTime date) const {
  const int index = IndexAtDate(date);
  return index < 0 ? nullptr : &GetRow(index);
}

double VRentalProfile::GetAmountAtDate(TDateTime date) const {
  const VRentalRow* row = RowAtDate(date);
  return row == nullptr ? 0 : row->Amount;
}

int VRentalProfile::IndexOfEvent(TRentEvent event) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetRow(i).Event == event) return i;
  }
  return -1;
}

int VRentalProfile::LastIndexOfEvent(TRentEvent event) const {
  for (int i = GetCount() - 1; i >= 0; --i) {
    if (GetRow(i).Event == event) return i;
  }
  return -1;
}

int VRentalProfile::IndexOfDate(TDateTime date) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetRow(i).Date == date) return i;
  }
  return -1;
}

int VRentalProfile::IndexAtOrBefore(TRentEventSet events, TDateTime date) const {
  for (int i = GetCount() - 1; i >= 0; --i) {
    const VRentalRow& row = GetRow(i);
    if (row.Date <= date && InEvents(events, row.Event)) return i;
  }
  return -1;
}

int VRentalProfile::IndexAfter(TRentEventSet events, TDateTime date) const {
  for (int i = 0; i < GetCount(); ++i) {
    const VRentalRow& row = GetRow(i);
    if (row.Date > date && InEvents(events, row.Event)) return i;
  }
  return -1;
}

TDateTime VRentalProfile::GetNextReviewDate(TDateTime date) const {
  for (const auto& row : LiveRows()) {
    if (row->Event == TRentEvent::Review && row->Date >= date) return row->Date;
  }
  return kEmptyDate;
}

TDateTime VRentalProfile::GetLastLettingDate() const {
  for (int i = GetCount() - 1; i >= 0; --i) {
    const VRentalRow& row = GetRow(i);
    if (row.Event == TRentEvent::Relet || row.Event == TRentEvent::RentFree) return row.Date;
  }
  return kEmptyDate;
}

void VRentalProfile::RemoveEvents(TRentEventSet events) {
  const auto liveEnd = LiveEnd();
  const auto kept = std::remove_if(
      rows_.begin(), liveEnd, [events](const auto& row) { return InEvents(events, row->Event); });
  // Counted before erase invalidates kept. The erased range holds moved-from, possibly null
  // pointers, and stopping it at liveEnd preserves the spares behind.
  count_ = static_cast<std::size_t>(kept - rows_.begin());
  rows_.erase(kept, liveEnd);
}

bool VRentalProfile::MergeEvents(VRentalProfile& source, TRentEventSet events) {
  bool added = false;
  for (;;) {
    // The search restarts on each pass because the erase invalidates iterators. source must be
    // another profile, since the loop ends only once it holds no matching row.
    const auto taken =
        std::find_if(source.rows_.begin(), source.LiveEnd(),
                     [events](const auto& row) { return events.Contains(row->Event); });
    if (taken == source.LiveEnd()) break;
    std::unique_ptr<VRentalRow> row = std::move(*taken);
    source.rows_.erase(taken);
    --source.count_;
    const int sameDay = IndexOfDate(row->Date);
    if (sameDay >= 0) {
      // With equal amounts the row here keeps its event and basis, and the moved one is gone from
      // both profiles.
      if (GetRow(sameDay).Amount == row->Amount) continue;
      Delete(sameDay);
    }
    Add(std::move(row));
    added = true;
  }
  if (added) Sort();
  return added;
}

void VRentalProfile::Calculate(VCalcRentalProfile& calc, TDateTime date) {
  if (GetCount() > 0 && !Auto) {
    calc.Merge(*this, date);
  } else {
    calc.Build(*this, date);
  }
}

// An endDate before startDate makes target startDate, because std::clamp requires its lower bound
// not to exceed the upper.
void VRentalProfile::ApplyGrowth(const VRateProfile& growthProfile, TDateTime startDate,
                                 TDateTime endDate, bool writeWorking) {
  VRateProfile::Walk walk(growthProfile, startDate);
  for (const auto& row : LiveRows()) {
    if (row->Event != TRentEvent::Relet && row->Event != TRentEvent::Review) continue;
    if (row->Basis != TRentBasis::ERV && row->Basis != TRentBasis::FullERV) continue;
    // A rent set before the growth starts was set at the value of then: it does not grow.
    const TDateTime target = std::clamp(row->Date, startDate, std::max(startDate, endDate));
    row->Amount *=
        writeWorking ? growthProfile.GetProjection(&row->Log, startDate, target) : walk.To(target);
  }
}

template <typename NewAmount>
void VRentalProfile::RegrowAmounts(TRentBasisSet bases, bool upwardOnly, NewAmount newAmount) {
  // Rows of other bases neither change nor raise the floor. With upwardOnly, new amounts of 100,
  // 90 and 120 become 100, 100 and 120, and a negative first amount becomes 0.
  double previous = 0;
  for (const auto& row : LiveRows()) {
    if (!bases.Contains(row->Basis)) continue;
    double amount = newAmount(*row);
    if (upwardOnly) amount = std::max(amount, previous);
    row->Amount = amount;
    previous = amount;
  }
}

void VRentalProfile::GrowERV(bool upwardOnly, double years, double ratePercent) {
  // One factor serves all ERV rows whatever their dates; a ratePercent of 5 is passed as 0.05.
  const double factor = GrowthFactor(years, ratePercent / 100);
  RegrowAmounts({TRentBasis::ERV}, upwardOnly,
                [factor](VRentalRow& row) { return row.Amount * factor; });
}

void VRentalProfile::ProjectAmounts(const VRateProfile& growthProfile, TRentBasisSet bases,
                                    TDateTime fromDate, TDateTime limitDate, bool upwardOnly,
                                    TWorking working) {
  const TDateTime growthLimit = IncYear(limitDate, 10);
  VRateProfile::Walk walk(growthProfile, fromDate);
  RegrowAmounts(bases, upwardOnly, [&](VRentalRow& row) {
    // Returning the amount unchanged skips growth and its log, yet upwardOnly still applies, so a
    // zero rent can be raised to the amount before it.
    if (row.Date >= growthLimit || row.Amount == 0) return row.Amount;
    if (working == TWorking::Written) {
      return row.Amount * growthProfile.GetProjection(&row.Log, fromDate, row.Date);
    }
    return row.Amount * walk.To(row.Date);
  });
}

void VRentalProfile::AddCostEvents(VDCFCostEvents& events, TDateTime startDate,
                                   TDateTime endDate) const {
  for (const auto& row : LiveRows()) {
    // Both ends of the range count, and events are added in row order.
    if (row->Date < startDate || row->Date > endDate) continue;
    if (const auto kind = CostEventOf(row->Event)) events.AddEvent(*kind, row->Date);
  }
}

}  // namespace brantor
