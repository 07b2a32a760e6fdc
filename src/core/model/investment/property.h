#pragma once

#include <string>

#include "core/currencies/currency_converter.h"
#include "core/model/assumptions/global_assumptions.h"
#include "core/model/costs/cost_list.h"
#include "core/model/enum_names.h"
#include "core/model/investment/address.h"
#include "core/model/investment/investment.h"
#include "core/model/settings/valuation_settings.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/profiles/cap_profile.h"
#include "core/profiles/rate_profile.h"
#include "core/settings/category_list.h"

namespace brantor {

// One real-estate asset of a portfolio, holding its own profiles, categories and settings.
class VProperty : public VInvestment {
 public:
  // The property belongs to list (a portfolio's property list); the caller adds it there.
  explicit VProperty(VObjectList* ownerList = nullptr);

  // A property never converts: its amounts are all in its own currency.
  const VCurrencyConverter* GetCurrencyConverter() const override { return &Converter; }
  // The property's own settings while they override its portfolio's, else the portfolio's.
  const VValuationSettings& GetValuationSettings() const;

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
  VAddress Address;
};

}  // namespace brantor
