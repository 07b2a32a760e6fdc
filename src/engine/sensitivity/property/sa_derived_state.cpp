/*
 * Keeps copies of the property's totals and of its units' and head leases' rental profiles, and
 * later writes them back into the same objects. Keep records a pointer to each live profile beside
 * its copy, so the units and head leases must still exist when PutBack runs.
 */
#include "engine/sensitivity/property/sa_derived_state.h"

#include "core/model/investment/property.h"

namespace brantor {

namespace {

void KeepProfile(std::vector<std::pair<VRentalProfile*, std::unique_ptr<VRentalProfile>>>& kept,
                 VRentalProfile& profile) {
  auto copy = std::make_unique<VRentalProfile>();
  copy->Assign(profile);
  kept.emplace_back(&profile, std::move(copy));
}

}  // namespace

void VSADerivedState::Keep(VProperty& property) {
  property_ = &property;
  totals_ = property.Totals;
  // Drops the copies of an earlier Keep, so PutBack returns to the latest one.
  profiles_.clear();
  for (VUnit* unit : property.Units.Items()) KeepProfile(profiles_, unit->RentalProfile);
  for (VTenure* tenure : property.Tenures.Items()) {
    if (tenure->HasHeadLease()) KeepProfile(profiles_, tenure->HeadLease->RentalProfile);
  }
}

void VSADerivedState::PutBack() noexcept {
  if (property_ == nullptr) return;
  property_->Totals = totals_;
  for (auto& [profile, kept] : profiles_) profile->Assign(*kept);
}

}  // namespace brantor
