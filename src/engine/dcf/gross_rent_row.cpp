#include "engine/dcf/gross_rent_row.h"

#include "core/model/settings/model_options.h"
#include "core/model/units/unit.h"
#include "engine/rents/create_rent_generator.h"

namespace brantor {

VGrossRentRow::VGrossRentRow(VUnit& unit, VUnitRowRoom room)
    : Unit(unit),
      CostEvents(std::move(room.CostEvents)),
      Profile(*room.Profile),
      profile_(std::move(room.Profile)) {
  // The old payments and period cells go just before the new ones are written over them: in a
  // large fund their memory is out of the cache, and a walk of its own to drop them would be
  // another.
  Payments = std::move(room.Payments);
  Payments.Clear();
  Cells = std::move(room.Cells);
  if (Cells.GetCount() > kFirstValueColumn) Cells.SetCount(kFirstValueColumn);
}

VUnitRowRoom VGrossRentRow::ReleaseRoom() {
  VUnitRowRoom room{std::move(profile_), std::move(Payments), std::move(CostEvents),
                    std::move(Cells)};
  room.CostEvents.Clear();
  return room;
}

// Values grow from the DCF's start even for a unit bought later: the rent it pays from the
// purchase on is the rent the market reached by then.
void VGrossRentRow::Calculate(const VModelOptions& options, const VRateProfile* growthProfile,
                              TDateTime startDate, TDateTime purchaseDate, TDateTime saleDate,
                              TWorking working, VDates* paymentDates) {
  Unit.BuildProjectedProfile(Profile, startDate, saleDate, options);
  if (growthProfile != nullptr) {
    Unit.ApplyGrowth(*growthProfile, Profile, startDate, saleDate, working);
  }
  if (Unit.IndexationScope.Contains(TIndexationScopeItem::DCF)) {
    Unit.ApplyIndexation(Profile, startDate, saleDate);
  }
  // Bought on or after its sale, the unit is never held: it earns nothing and costs nothing,
  // where a generator run backwards would invent rent or fail the whole cash flow.
  held_ = purchaseDate < saleDate;
  if (!held_) return;
  // Room for an event a row of the profile and a break's two.
  CostEvents.Reserve(Profile.GetCount() + 2);
  Profile.AddCostEvents(CostEvents, purchaseDate, saleDate);
  Unit.AddBreakEvents(CostEvents, purchaseDate, saleDate);
  CostEvents.Sort();
  CreateRentGenerator(options, Profile, working, paymentDates)
      ->Generate(Unit.RentReceived, Payments, purchaseDate, saleDate, options.ApportionRentReviews,
                 options.ApportionRentStartExit);
}

}  // namespace brantor
