#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/profiles/rental_events.h"
#include "core/profiles/rental_row.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "core/runtime/working.h"

namespace brantor {

class VCalcRentalProfile;
class VDCFCostEvents;
class VRateProfile;

// The common base of rental profiles.
class VCustomRentalProfile {
 public:
  virtual ~VCustomRentalProfile() = 0;

 protected:
  VCustomRentalProfile() = default;
};

// The dated story of one rent: rows of events, each with the yearly rent from its date on and
// the basis on which that rent was set. Rows are owned; their addresses stay valid while other
// rows are added, inserted or removed.
class VRentalProfile : public VCustomRentalProfile {
 public:
  VRentalProfile() = default;
  VRentalProfile(const VRentalProfile&) = delete;
  VRentalProfile& operator=(const VRentalProfile&) = delete;

  int GetCount() const { return static_cast<int>(count_); }
  // An index outside the rows raises "List index out of bounds (index)".
  VRentalRow& GetRow(int index);
  const VRentalRow& GetRow(int index) const;

  // Appends a row; the amount is stored as a float.
  VRentalRow& AddRow(TRentEvent event, TRentBasis basis, TDateTime date, Money amount);
  // Appends a row the profile takes over; returns its index.
  int Add(std::unique_ptr<VRentalRow> row);
  // A new empty row at index (0 to GetCount()).
  VRentalRow& InsertRow(int index);
  void Delete(int index);
  void Clear();
  // Appends copies of every row of source, working included.
  void AddCopies(const VRentalProfile& source);
  // The rows and Auto of source.
  void Assign(const VRentalProfile& source);
  // Orders the rows by the whole-day part of their dates.
  void Sort();

  // The row in force at date: the last row dated on or before it; -1 when none.
  int IndexAtDate(TDateTime date) const;
  const VRentalRow* RowAtDate(TDateTime date) const;
  // The amount of the row in force at date; 0 when none.
  double GetAmountAtDate(TDateTime date) const;
  int IndexOfEvent(TRentEvent event) const;
  int LastIndexOfEvent(TRentEvent event) const;
  // The first row whose date equals date exactly, time of day included; -1 when none.
  int IndexOfDate(TDateTime date) const;
  // The last row dated on or before date whose event is in events (any event when empty).
  int IndexAtOrBefore(TRentEventSet events, TDateTime date) const;
  // The first row dated after date whose event is in events (any event when empty).
  int IndexAfter(TRentEventSet events, TDateTime date) const;
  // The date of the first review on or after date; 0 when none.
  TDateTime GetNextReviewDate(TDateTime date) const;
  // The date of the last relet or rent free; 0 when none.
  TDateTime GetLastLettingDate() const;

  // Removes the rows whose event is in events (every row when empty).
  void RemoveEvents(TRentEventSet events);
  // Moves the rows of source whose event is in events into this profile, a moved row replacing
  // a row of the same date unless their amounts are equal, when the moved row is dropped.
  // True when any row was added.
  bool MergeEvents(VRentalProfile& source, TRentEventSet events);

  // Completes a kept profile, or builds an automatic or empty one, for date.
  void Calculate(VCalcRentalProfile& calc, TDateTime date);

  // Grows the ERV and Full ERV amounts of relets and reviews from startDate to their dates,
  // no further than endDate, writing the working to each row's log when writeWorking is set.
  void ApplyGrowth(const VRateProfile& growthProfile, TDateTime startDate, TDateTime endDate,
                   bool writeWorking = true);
  // Grows every ERV amount by ratePercent a year over years.
  void GrowERV(bool upwardOnly, double years, double ratePercent);
  // Grows the amounts of the rows whose basis is in bases from fromDate to their dates, except
  // rows ten years or more after limitDate, writing the working to each grown row's log when
  // asked.
  void ProjectAmounts(const VRateProfile& growthProfile, TRentBasisSet bases, TDateTime fromDate,
                      TDateTime limitDate, bool upwardOnly, TWorking working = TWorking::Written);

  // Adds a cost event for every review, letting and expiry void dated from startDate to endDate.
  void AddCostEvents(VDCFCostEvents& events, TDateTime startDate, TDateTime endDate) const;

  // Built automatically for every calculation rather than kept by the user.
  bool Auto = false;

 private:
  // Sets the amount of each row whose basis is in bases to newAmount(row), walking in order;
  // with upwardOnly no new amount falls below the one before it.
  template <typename NewAmount>
  void RegrowAmounts(TRentBasisSet bases, bool upwardOnly, NewAmount newAmount);

  using Rows = std::vector<std::unique_ptr<VRentalRow>>;
  Rows::iterator LiveEnd() { return rows_.begin() + static_cast<std::ptrdiff_t>(count_); }
  std::span<const std::unique_ptr<VRentalRow>> LiveRows() const { return {rows_.data(), count_}; }
  // A new row at the end, or a copy of source, made of a spare row when there is one.
  VRentalRow& AppendRow();
  VRentalRow& AppendCopy(const VRentalRow& source);

  // The rows in order, then the spare rows a Clear let go, made again for the next rows: an
  // automatic profile is rebuilt for every calculation, and freeing and making each row anew was
  // a large part of that.
  Rows rows_;
  std::size_t count_ = 0;
};

}  // namespace brantor
