#pragma once

#include <string>

#include "core/enums/enum_names.h"

namespace brantor {

class VUnit;

// The totals of an investment's included units (area, rental value and number) by which a unit's
// share of an investment-wide amount, a cost or a head rent, is measured. Worked out once, when
// made.
class VShareTotals {
 public:
  virtual ~VShareTotals() = default;

  virtual double GetTotalArea() const = 0;
  virtual double GetTotalERV(const std::string& currencyCode) const = 0;
  virtual int GetUnitCount() const = 0;

  // The unit's part of the total by basis: its area, one unit, or its ERV (Default and ERV);
  // 1 / GetUnitCount when the total is 0, and 1 when no unit is counted.
  double GetShare(const VUnit& unit, const std::string& currencyCode, TApportionMethod basis) const;

 protected:
  // The unit's rental value and area measured as the totals are, so that the shares of all the
  // units counted sum to 1; by default as the unit holds them, in its property's currency and
  // area unit.
  virtual double UnitERV(const VUnit& unit, const std::string& currencyCode) const;
  virtual double UnitArea(const VUnit& unit) const;

 private:
  double PartOf(double part, double total) const;
};

}  // namespace brantor
