#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

class VCapProfile;
class VProperty;
class VUnit;
class VUnitIterator;
class VUnitValuation;
class VValuation;
struct VModelOptions;

// The let units valued by one capitalisation profile: their rents, rental values, reversion,
// over-renting, value and their share of the costs.
struct VSummaryItem {
  const VCapProfile* Profile = nullptr;  // none for the units on their own local profiles
  std::string Name;                      // the profile's, or "Local"
  double ERV = 0;
  double Area = 0;
  double Rent = 0;
  double Reversion = 0;
  double OverRent = 0;
  double ReversionPercent = 0;
  double OverRentPercent = 0;
  double Value = 0;
  double CapitalCosts = 0;  // negative for costs
  double PurchaseCosts = 0;
  double NetValue = 0;
};

// A property's let units summed by the capitalisation profile they are valued by: one item per
// profile of the property, even unused, then "Local" when a unit uses its own, then one per
// other shared profile in use (a portfolio's, say) in first-use order.
class VSummaryData {
 public:
  VSummaryData(VProperty& property, const VModelOptions& options)
      : Options(options), Property(property) {}

  int GetCount() const { return static_cast<int>(Items.size()); }
  const VSummaryItem& GetItem(int index) const { return *Items[index]; }
  // The item standing for that very profile; none when there is none.
  VSummaryItem* FindItem(const VCapProfile& profile) const;
  // Rebuilds the items from the units let at date; costs are shared by the units' values as
  // parts of valuation's gross value.
  void Refresh(const VValuation& valuation, TDateTime date);

  const VModelOptions& Options;
  VProperty& Property;
  std::vector<std::unique_ptr<VSummaryItem>> Items;
  VSummaryItem* LocalItem = nullptr;  // while it is in Items

 private:
  VSummaryItem& AddItem(const VCapProfile* profile, std::string name);
  VSummaryItem& ItemFor(VUnit& unit);
  void AddUnit(VSummaryItem& item, VUnit& unit, VUnitIterator& includedUnits,
               const VValuation& valuation, const VUnitValuation& unitValuation, TDateTime date);
  void DropLocalItem();
};

}  // namespace brantor
