#pragma once

#include "engine/sensitivity/property/sa_property_calc.h"
#include "engine/sensitivity/sa_result.h"

namespace brantor {

class VProperty;

// The figures of the property's valuation in the last cell: gross value, net value and
// equivalent yield.
class VSAPropertyResult : public TSAResult {
 public:
  VSAPropertyResult(std::string name, VProperty& property, VSAPropertyCalc& calc)
      : TSAResult(std::move(name), calc), Property(property), PropertyCalc(calc) {}

  VProperty& Property;

 protected:
  const VValuation& GetValuation() const { return PropertyCalc.Valuation; }

 private:
  VSAPropertyCalc& PropertyCalc;
};

// In the property's currency, to the unit.
class VSAResultPropertyGross : public VSAPropertyResult {
 public:
  VSAResultPropertyGross(VProperty& property, VSAPropertyCalc& calc)
      : VSAPropertyResult("Gross", property, calc) {}
  std::string GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const override;
};

class VSAResultPropertyNet : public VSAPropertyResult {
 public:
  VSAResultPropertyNet(VProperty& property, VSAPropertyCalc& calc)
      : VSAPropertyResult("Net", property, calc) {}
  std::string GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const override;
};

// In percent, to three decimals.
class VSAResultPropertyEqYield : public VSAPropertyResult {
 public:
  VSAResultPropertyEqYield(VProperty& property, VSAPropertyCalc& calc)
      : VSAPropertyResult("Eq Yield", property, calc) {}
  std::string GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const override;
};

}  // namespace brantor
