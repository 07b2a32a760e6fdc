#pragma once

#include <string>
#include <vector>

#include "core/profiles/indexation_events.h"
#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"

namespace brantor {

class VIndexationOptions;
class VRateProfile;
class VRentalProfile;
struct VRentalRow;

// Indexes the rent of a rental profile on each anniversary of its lease start by the growth of
// an index, under the lease's threshold, discount, top-up and holiday. Adds one Indexation row
// per anniversary with the indexed rent and explains each step. Serves one calculation.
class VIndexation {
 public:
  // Removes the profile's Indexation rows, so that a run never piles onto an earlier one.
  VIndexation(VRentalProfile& rentalProfile, const VIndexationOptions& options, TDateTime date);
  VIndexation(const VIndexation&) = delete;
  VIndexation& operator=(const VIndexation&) = delete;

  // Indexes up to endDate, or up to the profile's last row when endDate is 0; once per object.
  // A profile without a lease start or rent free row is left without Indexation rows, the reason
  // in the log.
  void Calculate(const VRateProfile& indexProfile, TDateTime endDate);

  // The calculation's header lines.
  const std::vector<std::string>& GetLog() const { return log_; }
  // Every anniversary, review, relet and lease start of the calculation, each with its working.
  const VIndexationEvents& GetEvents() const { return events_; }
  // Anniversaries after this date are indexed: the lease start, or the calculation date for a
  // lease already running then.
  TDateTime GetStartDate() const { return startDate_; }
  TDateTime GetLeaseStart() const { return leaseStart_; }
  double GetBaseRent() const { return baseRent_; }

 private:
  void FindBaseRent();
  void LogOptions();
  void BuildEvents(TDateTime endDate);
  TDateTime FirstAnniversary() const;
  void WalkRow(const VRateProfile& indexProfile, VRentalRow& row);
  void IndexRow(const VRateProfile& indexProfile, VRentalRow& row);
  double AppliedRate(double periodRate, std::vector<std::string>& log) const;
  void AddLine(std::string line) { log_.push_back(std::move(line)); }

  VRentalProfile& rentalProfile_;
  const VIndexationOptions& options_;
  // The dates of the profile's rows other than Indexation rows.
  VDates rowDates_;
  VIndexationEvents events_;
  std::vector<std::string> log_;
  TDateTime startDate_;
  TDateTime leaseStart_ = kEmptyDate;
  double baseRent_ = 0;
  // While walking the rows: the rent in force, the date of the row before and the index growth
  // not yet applied.
  double currentRent_ = 0;
  TDateTime previousDate_ = kEmptyDate;
  double accumulatedRate_ = 0;
};

}  // namespace brantor
