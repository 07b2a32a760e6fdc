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
  std::unique_ptr<VRentalRow> row = NewRow();
  row->Date = date;
  row->Amount = amount.ToDouble();
  row->Event = event;
  row->Basis = basis;
  return GetRow(Add(std::move(row)));
}

int VRentalProfile::Add(std::unique_ptr<VRentalRow> row) {
  rows_.push_back(std::move(row));
  return GetCount() - 1;
}

VRentalRow& VRentalProfile::InsertRow(int index) {
  CheckListIndex(index, GetCount() + 1);
  return **rows_.insert(rows_.begin() + index, NewRow());
}

void VRentalProfile::Delete(int index) {
  CheckListIndex(index, GetCount());
  rows_.erase(rows_.begin() + index);
}

void VRentalProfile::Clear() {
  spare_.reserve(spare_.size() + rows_.size());
  for (std::unique_ptr<VRentalRow>& row : rows_) spare_.push_back(std::move(row));
  rows_.clear();
}

std::unique_ptr<VRentalRow> VRentalProfile::TakeSpare() {
  std::unique_ptr<VRentalRow> row = std::move(spare_.back());
  spare_.pop_back();
  // A model holds a profile for every unit: one rebuilt on all its rows keeps no list of none.
  if (spare_.empty()) std::vector<std::unique_ptr<VRentalRow>>().swap(spare_);
  return row;
}

std::unique_ptr<VRentalRow> VRentalProfile::NewRow() {
  if (spare_.empty()) return std::make_unique<VRentalRow>();
  std::unique_ptr<VRentalRow> row = TakeSpare();
  *row = VRentalRow{};
  return row;
}

std::unique_ptr<VRentalRow> VRentalProfile::CopyRow(const VRentalRow& source) {
  if (spare_.empty()) return std::make_unique<VRentalRow>(source);
  std::unique_ptr<VRentalRow> row = TakeSpare();
  *row = source;
  return row;
}

void VRentalProfile::AddCopies(const VRentalProfile& source) {
  // Copied by index so that adding a profile to itself stops at its original rows.
  const int count = source.GetCount();
  rows_.reserve(rows_.size() + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) Add(CopyRow(source.GetRow(i)));
}

void VRentalProfile::Assign(const VRentalProfile& source) {
  if (&source == this) return;
  Clear();
  AddCopies(source);
  Auto = source.Auto;
}

void VRentalProfile::Sort() {
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const auto& a, const auto& b) { return DateOf(a->Date) < DateOf(b->Date); });
}

int VRentalProfile::IndexAtDate(TDateTime date) const {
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
  for (const auto& row : rows_) {
    if (row->Event == TRentEvent::Review && row->Date >= date) return row->Date;
  }
  return kEmptyDate;
}

TDateTime VRentalProfile::GetLastLettingDate() const {
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
    const TRentEvent event = (*it)->Event;
    if (event == TRentEvent::Relet || event == TRentEvent::RentFree) return (*it)->Date;
  }
  return kEmptyDate;
}

void VRentalProfile::RemoveEvents(TRentEventSet events) {
  std::erase_if(rows_, [events](const auto& row) { return InEvents(events, row->Event); });
}

bool VRentalProfile::MergeEvents(VRentalProfile& source, TRentEventSet events) {
  bool added = false;
  for (;;) {
    const auto taken =
        std::find_if(source.rows_.begin(), source.rows_.end(),
                     [events](const auto& row) { return events.Contains(row->Event); });
    if (taken == source.rows_.end()) break;
    std::unique_ptr<VRentalRow> row = std::move(*taken);
    source.rows_.erase(taken);
    const int sameDay = IndexOfDate(row->Date);
    if (sameDay >= 0) {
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

void VRentalProfile::ApplyGrowth(const VRateProfile& growthProfile, TDateTime startDate,
                                 TDateTime endDate, bool writeWorking) {
  VRateProfile::Walk walk(growthProfile, startDate);
  for (const auto& row : rows_) {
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
  double previous = 0;
  for (const auto& row : rows_) {
    if (!bases.Contains(row->Basis)) continue;
    double amount = newAmount(*row);
    if (upwardOnly) amount = std::max(amount, previous);
    row->Amount = amount;
    previous = amount;
  }
}

void VRentalProfile::GrowERV(bool upwardOnly, double years, double ratePercent) {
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
    if (row.Date >= growthLimit || row.Amount == 0) return row.Amount;
    if (working == TWorking::Written) {
      return row.Amount * growthProfile.GetProjection(&row.Log, fromDate, row.Date);
    }
    return row.Amount * walk.To(row.Date);
  });
}

void VRentalProfile::AddCostEvents(VDCFCostEvents& events, TDateTime startDate,
                                   TDateTime endDate) const {
  for (const auto& row : rows_) {
    if (row->Date < startDate || row->Date > endDate) continue;
    if (const auto kind = CostEventOf(row->Event)) events.AddEvent(*kind, row->Date);
  }
}

}  // namespace brantor
