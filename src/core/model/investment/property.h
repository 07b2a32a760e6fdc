#pragma once

#include <memory>
#include <ranges>
#include <string>

#include "core/currencies/currency_converter.h"
#include "core/enums/enum_names.h"
#include "core/model/assumptions/global_assumptions.h"
#include "core/model/costs/cost_list.h"
#include "core/model/investment/address.h"
#include "core/model/investment/investment.h"
#include "core/model/investment/property_unit_iterator.h"
#include "core/model/investment/totals.h"
#include "core/model/settings/valuation_settings.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/profiles/cap_profile.h"
#include "core/profiles/rate_profile.h"
#include "core/settings/category_list.h"

namespace brantor {

struct VModelOptions;

// "sq. ft", "sq. m", "acre" or "hectare"; empty for an unknown unit.
std::string AreaUnitText(TAreaUnit unit);

// One real-estate asset of a portfolio, holding its own profiles, categories and settings.
class VProperty : public VInvestment {
 public:
  // The property belongs to list (a portfolio's property list); the caller adds it there.
  explicit VProperty(VObjectList* ownerList = nullptr);
  // Frees the DCF sheets that may show the property, however it leaves its list.
  ~VProperty() override;

  // A property never converts: its amounts are all in its own currency.
  const VCurrencyConverter* GetCurrencyConverter() const override { return &Converter; }
  // Unscaled by the equity share.
  double GetERV() override;
  double GetArea() override;
  int GetUnitCount() override;
  // Its name, else its Ref, else "this property".
  std::string NameInMessages() const override;
  // The property's own settings while they override its portfolio's, else the portfolio's.
  const VValuationSettings& GetValuationSettings() const;

  // Recomputes Totals over the included units at date, bringing their rental profiles up to
  // date under options. The ERVs, the passing, current and anticipated rents and the weighted
  // terms are scaled to the equity share; the other figures and the averages are not.
  void CalcTotals(TDateTime date, const VModelOptions& options);
  // Writes the property-wide assumptions that are applied into every included unit's own
  // values. Break rules are not copied, and the units keep their profile references.
  void CopyGlobalAssumptionsToUnits();
  // The name, the identity part and the plain details of source; nothing it holds.
  void AssignDetails(const VProperty& source);

  // The name and the address, without the blank parts, joined by ", ".
  std::string GetFullAddress() const;
  std::string GetAreaUnitText() const { return AreaUnitText(Dimensions); }
  std::unique_ptr<VPropertyUnitIterator> CreateUnitIterator() const;
  // The units whose Include flag is set, in list order.
  auto IncludedUnits() const {
    return Units.Items() | std::views::filter([](const VUnit* unit) { return unit->Include; });
  }

  VSameCurrencyConverter Converter;
  VGlobalAssumptions GlobalAssumptions;
  VCapProfileList CapProfiles;
  VRateProfileList GrowthProfiles;
  VRateProfileList IndexationProfiles;
  VCategoryList Categories;
  VValuationSettings ValuationSettings;
  VCostList Costs;
  VTenureList Tenures;
  VUnitList Units;
  bool Include = true;
  std::string Ref;
  TAreaUnit Dimensions = TAreaUnit::Feet;
  std::string Notes;
  double EquityShare = 100;  // percent
  VTotals Totals;            // as CalcTotals last left them, in CurrencyCode and Dimensions
  VAddress Address;
};

}  // namespace brantor
