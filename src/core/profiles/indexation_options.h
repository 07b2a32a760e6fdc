#pragma once

#include <cstdint>

namespace brantor {

// How a unit's index-linked rent is indexed: on which anniversary, after what holiday, and the
// lease's threshold, discount and top-up on the index rate.
class VIndexationOptions {
 public:
  VIndexationOptions() = default;
  VIndexationOptions(const VIndexationOptions&) = delete;
  VIndexationOptions& operator=(const VIndexationOptions&) = delete;

  void Assign(const VIndexationOptions& source);

  // The anniversary used instead of the lease start's day and month when OverrideAnniversary is
  // set; 0 keeps the lease start's.
  std::int32_t Day = 1;
  std::int32_t Month = 1;
  bool OverrideAnniversary = false;
  // Months from the lease start without indexation.
  std::int32_t Holiday = 0;
  // Percentage points added to a rate that is applied.
  double Additional = 0;
  // Percent of the index rate that is applied.
  double Discount = 0;
  // Percent the accumulated index rate must reach before any is applied.
  double Threshold = 0;
  // Apply the whole accumulated rate once the threshold is reached, then accumulate afresh.
  bool ThresholdReset = false;
  // Edited with the rest but never stored nor read: indexation always falls yearly.
  std::int32_t Frequency = 1;
};

}  // namespace brantor
