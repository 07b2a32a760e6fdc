#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/schedules/quarter_days.h"

namespace brantor {

// The named quarter-day sets offered for rent payments, the five built-in sets first.
class VQuarterDaysProfile {
 public:
  // Holds the five built-in sets.
  VQuarterDaysProfile();
  VQuarterDaysProfile(const VQuarterDaysProfile&) = delete;
  VQuarterDaysProfile& operator=(const VQuarterDaysProfile&) = delete;

  // Appends "English Traditional", "English Modern", "Scottish Traditional", "Scottish Modern"
  // and "Irish".
  void SetDefaults();
  // Appends an empty set with that name.
  VQuarterDays& AddQuarterDays(std::string_view name);
  void Clear();

  // The set names in order.
  std::vector<std::string> GetNames() const;
  // The set named name ignoring case; nullptr when none.
  const VQuarterDays* Find(std::string_view name) const;
  // A copy of the set named name ignoring case, for the caller to walk; nullptr when none.
  std::unique_ptr<VQuarterDays> CreateQuarterDays(std::string_view name) const;

  int Count() const { return static_cast<int>(sets_.size()); }
  const VQuarterDays& Set(int index) const { return *sets_.at(index); }

 private:
  std::vector<std::unique_ptr<VQuarterDays>> sets_;
};

}  // namespace brantor
