#pragma once

#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

namespace brantor {

class VLease;
struct VRentalRow;

// The facts of a unit's letting that its automatic rental profile is generated from.
class IUnitLeaseFacts {
 public:
  virtual ~IUnitLeaseFacts() = default;

  virtual const VLease& GetLease() const = 0;
  // The tenant holds over after the expiry.
  virtual bool IsHoldingOver() const = 0;
  virtual Money GetCurrentRent() const = 0;
  // Months of rent free at the lease start.
  virtual int GetRentFreePeriod() const = 0;
  // 0 when not known.
  virtual TDateTime GetNextReviewDate() const = 0;
  // A rent review is outstanding.
  virtual bool HasOutstandingRR() const = 0;
  // The rent expected after the outstanding review as entered, whatever the current rent.
  virtual double GetAnticipatedRentAsEntered() const = 0;
  virtual double GetERV() const = 0;
  // The part of the ERV that is let (gearing percent of the ERV).
  virtual double GetGearedERV() const = 0;
  // The break date the unit's break rule picks, else the day after the lease expiry.
  virtual TDateTime GetTermEndDate() const = 0;
  // The next letting's rent as a percentage of the ERV.
  virtual double GetReletProbability() const = 0;
  // Sets the amount of row from its basis: the current or anticipated rent, the geared or the
  // full ERV; other bases keep their amount.
  virtual void CalcRowAmount(VRentalRow& row) const = 0;
};

}  // namespace brantor
