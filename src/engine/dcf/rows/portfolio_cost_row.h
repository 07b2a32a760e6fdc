#pragma once

#include <string>
#include <utility>

#include "core/runtime/date_time.h"
#include "core/runtime/working.h"
#include "engine/dcf/gross_rent_sub_row.h"

namespace brantor {

class VCurrencyConverter;
class VPortfolioCost;
class VRateProfile;

// A unit's share of a portfolio cost in a DCF, in the row's currency: costs worked from the
// unit's rent or rental value are converted from the property's currency, others are not.
class VPortfolioCostRow : public VGrossRentSubRow {
 public:
  // The cost and the converter are not owned.
  VPortfolioCostRow(const VGrossRentRow& parent, double share, VPortfolioCost& cost,
                    const VCurrencyConverter& converter, std::string propertyCurrency)
      : VGrossRentSubRow(parent),
        PropertyCurrency(std::move(propertyCurrency)),
        Converter(converter),
        Cost(cost),
        Share(share) {}

  // The payments explain themselves when the working is asked for.
  void Calculate(const VRateProfile* growthProfile, TDateTime startDate, TDateTime endDate,
                 TWorking working = TWorking::Written);

  std::string PropertyCurrency;
  const VCurrencyConverter& Converter;
  VPortfolioCost& Cost;
  double Share;
};

}  // namespace brantor
