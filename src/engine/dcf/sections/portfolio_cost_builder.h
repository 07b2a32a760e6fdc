#pragma once

#include <string>

#include "engine/dcf/sections/gross_rent_sub_builder.h"

namespace brantor {

class VCurrencyConverter;
class VCustomPortfolio;
class VPortfolioTotals;
class VProperty;
struct VModelOptions;

// The portfolio's costs within one of its properties, in currencyCode, the one the portfolio's
// amounts are shown in: under each unit its share of every portfolio cost, and one item row per
// cost.
class VDCFPortfolioCostBuilder : public VDCFGrossRentSubBuilder {
 public:
  // None is owned; totals measure the units' shares of the whole portfolio, and may be nullptr
  // only when the portfolio has no costs.
  VDCFPortfolioCostBuilder(VCustomPortfolio& portfolio, std::string currencyCode,
                           const VCurrencyConverter& converter, const VPortfolioTotals* totals,
                           const VModelOptions& options, VDCF& dcf, VProperty& property);

  // A cost that gives the unit no payments adds no row. The rows are not scaled by the
  // property's equity share: the portfolio bears its costs whole.
  void AddRows(VGrossRentRow& grossRentRow, TDateTime startDate, TDateTime endDate) override;

  VCustomPortfolio& Portfolio;
  const VCurrencyConverter& Converter;
  const VPortfolioTotals* Totals;
  const VModelOptions& Options;
  VProperty& Property;
};

}  // namespace brantor
