#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// How many payments fall on each day, counted as they come, so that a list gathered later from
// the same payments can be put in day order without walking them again to count them.
class TDayCounts {
 public:
  void Add(TDateTime day) {
    if (!usable_) return;
    if (std::isnan(day)) {
      Drop();
      return;
    }
    if (counts_.empty()) {
      first_ = day;
      counts_.assign(1, 0);
    } else if (day < first_) {
      const auto before = static_cast<std::size_t>(first_ - day);
      if (!Room(before + counts_.size())) return;
      counts_.insert(counts_.begin(), before, 0);
      first_ = day;
    } else if (day - first_ >= static_cast<double>(counts_.size())) {
      const auto size = static_cast<std::size_t>(day - first_) + 1;
      if (!Room(size)) return;
      counts_.resize(size, 0);
    }
    ++counts_[static_cast<std::size_t>(day - first_)];
    ++total_;
  }
  // Whether every day was a number and the days are within reach of one another.
  bool Usable() const { return usable_; }
  std::size_t Total() const { return total_; }
  // Calls visit(day, count) for each day counted, earliest first.
  template <typename Visit>
  void ForEachDay(const Visit& visit) const {
    for (std::size_t i = 0; i < counts_.size(); ++i) {
      if (counts_[i] != 0) visit(first_ + static_cast<double>(i), std::size_t{counts_[i]});
    }
  }

 private:
  // Days spread over more than about 180 years are left to be counted when needed: a quarter of
  // a megabyte at most.
  static constexpr std::size_t kMostDays = std::size_t{1} << 16;

  bool Room(std::size_t days) {
    if (days <= kMostDays) return true;
    Drop();
    return false;
  }
  void Drop() {
    usable_ = false;
    counts_ = {};
  }

  TDateTime first_ = 0;
  std::vector<std::uint32_t> counts_;
  std::size_t total_ = 0;
  bool usable_ = true;
};

}  // namespace brantor
