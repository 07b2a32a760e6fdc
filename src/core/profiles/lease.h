#pragma once

#include <cstdint>

#include "core/runtime/date_time.h"

namespace brantor {

// The current lease of a unit or head lease: its dates, review cycle and upward-only flag.
class VLease {
 public:
  VLease() = default;
  VLease(const VLease&) = delete;
  VLease& operator=(const VLease&) = delete;

  void Assign(const VLease& source);
  // Moves the lease to start on date, keeping its term.
  void MoveStartDate(TDateTime date);

  TDateTime StartDate = kEmptyDate;
  // The last day of the lease.
  TDateTime ExpiryDate = kEmptyDate;
  // Rent reviews never lower the rent.
  bool UpwardOnly = false;
  // Years between rent reviews.
  std::int32_t ReviewFrequency = 0;
};

}  // namespace brantor
