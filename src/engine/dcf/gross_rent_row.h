#pragma once

#include <memory>

#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"
#include "core/runtime/working.h"
#include "engine/dcf/row.h"

namespace brantor {

class VRateProfile;
class VUnit;
struct VModelOptions;

// What a unit's row leaves to a row of the next build: its rent profile, rows and all, the room
// its cost events took, empty, and its payments and cells, which the row taking them drops but
// for the caption cells, which it sets again.
struct VUnitRowRoom {
  std::unique_ptr<VRentalProfile> Profile = std::make_unique<VRentalProfile>();
  VPaymentList Payments;
  VDCFCostEvents CostEvents;
  VCellArray Cells;
};

// A unit's rent in a DCF: the unit's working rental profile, projected to the sale, and the
// lease events that can trigger costs; its payments are the rent between purchase and sale.
class VGrossRentRow : public VRow {
 public:
  // The unit is not owned. room may be one a cleared row gave up: its captions are to be set,
  // Calculate builds the profile anew and adds the payments.
  VGrossRentRow(VUnit& unit, VUnitRowRoom room);
  explicit VGrossRentRow(VUnit& unit) : VGrossRentRow(unit, VUnitRowRoom{}) {}

  // For a row of the next build, just before this one is freed: Profile, the payments, the cost
  // events and the room of the cells go with it.
  VUnitRowRoom ReleaseRoom();

  // Projects the unit's profile to saleDate, grows it (when growthProfile is given) and indexes
  // it (when the unit's indexation covers the DCF) from startDate, gathers the cost events and
  // generates the rent from purchaseDate to saleDate with the model options' generator. The
  // growth and the payments are explained only when the working is asked for. paymentDates, when
  // given, is room for the rent's payment dates that a caller keeps from one row to the next.
  void Calculate(const VModelOptions& options, const VRateProfile* growthProfile,
                 TDateTime startDate, TDateTime purchaseDate, TDateTime saleDate,
                 TWorking working = TWorking::Written, VDates* paymentDates = nullptr);

  // Whether the unit is held at all: bought before its sale. Its head rent and costs follow.
  bool IsHeld() const { return held_; }

  VUnit& Unit;
  VDCFCostEvents CostEvents;
  VRentalProfile& Profile;

 private:
  bool held_ = false;
  // Held apart, so that it can outlive the row: its rows are many, and a rebuild reuses them.
  std::unique_ptr<VRentalProfile> profile_;
};

}  // namespace brantor
