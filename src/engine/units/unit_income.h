#pragma once

#include <optional>
#include <string>

#include "core/runtime/date_time.h"
#include "engine/income/income_flow.h"
#include "engine/totals/property_totals.h"

namespace brantor {

class VCost;
class VIncome;
class VProperty;
class VRentalProfile;
class VUnit;
struct VModelOptions;

// The totals the units of a property share its costs by, summed when a unit first needs them and
// kept for the next units of the same property, so that valuing every unit sums them once. The
// units' rental values, areas and inclusion must not change while it is kept.
class VPropertyTotalsCache {
 public:
  const VPropertyTotals& For(VProperty& property);

 private:
  const VProperty* property_ = nullptr;
  std::optional<VPropertyTotals> totals_;
};

// Fills the layers of a unit's income flow: the rent of each layer, the unit's share of its
// tenure's head rent and of the property's recurring income costs, with explanation lines.
class VUnitIncome {
 public:
  // rentalProfile is the profile prepared for the build; erv the rental value that costs and
  // head rents on rental value are taken of. Skipped working leaves the layers without the
  // lines of their head rents and costs, for flows read only for their totals. propertyTotals,
  // when given, is the caller's cache of the property's totals, shared by the units it builds.
  VUnitIncome(VUnit& unit, const VModelOptions& options, const VRentalProfile& rentalProfile,
              double erv, TWorking working = TWorking::Written,
              VPropertyTotalsCache* propertyTotals = nullptr)
      : Options(options),
        Unit(unit),
        RentalProfile(rentalProfile),
        ERV(erv),
        Working(working),
        propertyTotals_(propertyTotals != nullptr ? *propertyTotals : ownTotals_) {}
  // The totals may be its own.
  VUnitIncome(const VUnitIncome&) = delete;
  VUnitIncome& operator=(const VUnitIncome&) = delete;

  // Every layer takes the rent in force at its date.
  void SetRents(VIncomeFlow& flow) const;
  // The rent of the prepared profile in force at date; 0 before its first row.
  double GetRentAt(TDateTime date) const;
  // Deducts from every layer the unit's share of the head rent of the head lease it is let
  // under; nothing without one.
  void AddHeadRents(VIncomeFlow& flow) const;
  // The unit's share of the head rent at date on rent, with its working when asked for.
  void AddHeadRent(VIncome& layer, TDateTime date, double rent, double share) const;
  // Deducts the recurring income costs that apply to the unit in valuations from the layers in
  // their period: the unit's own in full, the property's by the unit's share.
  void AddCosts(VIncomeFlow& flow) const;
  // A cost of passing rent is taken of the rent in force at date, not of the layer's rent.
  void AddCost(VCost& cost, VIncome& layer, TDateTime date, double share) const;

  const VModelOptions& Options;
  VUnit& Unit;
  const VRentalProfile& RentalProfile;
  double ERV;
  TWorking Working;

 private:
  double CostAmount(const VCost& cost, TDateTime date, double share) const;
  // How the amount was taken, for the cost line: "(3.000% of P/R 12,000)".
  std::string CostDetail(const VCost& cost, const VIncome& layer, TDateTime date,
                         double share) const;

  mutable VPropertyTotalsCache ownTotals_;
  VPropertyTotalsCache& propertyTotals_;
};

}  // namespace brantor
