#pragma once

#include "engine/sensitivity/property/sa_property_calc.h"
#include "engine/sensitivity/sa_result.h"

namespace brantor {

class VProperty;

// The figures of the property's valuation in the last cell: gross value, net value and
// equivalent yield; empty for a cell without figures.
class VSAPropertyResult : public TSAResult {
 public:
  VSAPropertyResult(std::string name, VProperty& property, VSAPropertyCalc& calc)
      : TSAResult(std::move(name), calc), Property(property), PropertyCalc(calc) {}

  std::string GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const final;

  VProperty& Property;

 protected:
  virtual std::string GetFigure(const VValuation& valuation) const = 0;

 private:
  VSAPropertyCalc& PropertyCalc;
};

// In the property's currency, to the unit.
class VSAResultPropertyGross : public VSAPropertyResult {
 public:
  VSAResultPropertyGross(VProperty& property, VSAPropertyCalc& calc)
      : VSAPropertyResult("Gross", property, calc) {}

 protected:
  std::string GetFigure(const VValuation& valuation) const override;
};

class VSAResultPropertyNet : public VSAPropertyResult {
 public:
  VSAResultPropertyNet(VProperty& property, VSAPropertyCalc& calc)
      : VSAPropertyResult("Net", property, calc) {}

 protected:
  std::string GetFigure(const VValuation& valuation) const override;
};

// In percent, to three decimals.
class VSAResultPropertyEqYield : public VSAPropertyResult {
 public:
  VSAResultPropertyEqYield(VProperty& property, VSAPropertyCalc& calc)
      : VSAPropertyResult("Eq Yield", property, calc) {}

 protected:
  std::string GetFigure(const VValuation& valuation) const override;
};

}  // namespace brantor
