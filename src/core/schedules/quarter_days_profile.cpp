/*
 * Holds a list of named quarter day sets, filled with five standard ones on construction.
 * AddQuarterDays appends an empty set for the caller to fill, and lookups go by name through Find,
 * which CreateQuarterDays uses to hand out copies.
 */
#include "core/schedules/quarter_days_profile.h"

#include <algorithm>
#include <string>

#include "core/runtime/text_compare.h"

namespace brantor {

VQuarterDaysProfile::VQuarterDaysProfile() {
  SetDefaults();
}

void VQuarterDaysProfile::SetDefaults() {
  AddQuarterDays("English Traditional").SetEnglishTraditional();
  AddQuarterDays("English Modern").SetEnglishModern();
  AddQuarterDays("Scottish Traditional").SetScottishTraditional();
  AddQuarterDays("Scottish Modern").SetScottishModern();
  AddQuarterDays("Irish").SetIrish();
}

VQuarterDays& VQuarterDaysProfile::AddQuarterDays(std::string_view name) {
  auto set = std::make_unique<VQuarterDays>();
  set->Name = name;
  // The list holds pointers, so the returned reference stays good as more sets are added, until
  // Clear destroys them.
  sets_.push_back(std::move(set));
  return *sets_.back();
}

void VQuarterDaysProfile::Clear() {
  sets_.clear();
}

std::vector<std::string> VQuarterDaysProfile::GetNames() const {
  std::vector<std::string> names;
  for (const auto& set : sets_) names.push_back(set->Name);
  return names;
}

// Where names repeat, the set added first wins.
const VQuarterDays* VQuarterDaysProfile::Find(std::string_view name) const {
  for (const auto& set : sets_) {
    if (SameText(set->Name, name)) return set.get();
  }
  return nullptr;
}

std::unique_ptr<VQuarterDays> VQuarterDaysProfile::CreateQuarterDays(std::string_view name) const {
  const VQuarterDays* set = Find(name);
  if (set == nullptr) return nullptr;
  // The caller owns the copy and walks it with its own cursor, leaving the stored set untouched.
  auto copy = std::make_unique<VQuarterDays>();
  copy->Name = set->Name;
  copy->Assign(*set);
  return copy;
}

}  // namespace brantor
