#pragma once

#include "engine/totals/share_totals.h"

namespace brantor {

class VCustomPortfolio;

// The totals of a portfolio's included properties, as they stand when made: the rental value
// in the portfolio's currency, the area in its area unit.
class VPortfolioTotals : public VShareTotals {
 public:
  // The portfolio must answer a currency converter.
  explicit VPortfolioTotals(VCustomPortfolio& portfolio);

  double GetTotalArea() const override { return TotalArea; }
  // Converted from the portfolio's currency with the portfolio's converter.
  double GetTotalERV(const std::string& currencyCode) const override;
  int GetUnitCount() const override { return UnitCount; }

  VCustomPortfolio& Portfolio;
  double TotalERV;
  double TotalArea;
  int UnitCount;

 protected:
  // Converted from the unit's property's currency with the portfolio's converter.
  double UnitERV(const VUnit& unit, const std::string& currencyCode) const override;
  // Converted from the unit's property's area unit into the portfolio's.
  double UnitArea(const VUnit& unit) const override;
};

}  // namespace brantor
