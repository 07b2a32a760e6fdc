#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/schedules/quarter_days.h"

namespace brantor {

class IniFile;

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
  // A copy of the set named name ignoring case, for the caller to walk; nullptr when none.
  std::unique_ptr<VQuarterDays> CreateQuarterDays(std::string_view name) const;

  int Count() const { return static_cast<int>(sets_.size()); }
  const VQuarterDays& Set(int index) const { return *sets_.at(index); }

  // Replaces the sets with those of the "QuarterDays" section. Without that section, or when it
  // holds no usable set, the sets stay as they are. Days that are not calendar days are skipped.
  void Load(const IniFile& ini);
  // Rewrites the "QuarterDays" section; the caller saves the file.
  void Save(IniFile& ini) const;

 private:
  std::vector<std::unique_ptr<VQuarterDays>> sets_;
};

}  // namespace brantor
