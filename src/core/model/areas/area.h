#pragma once

#include <string>

#include "core/enums/enum_names.h"

namespace brantor {

// One line of a unit's area schedule: a floor area (or a number of car spaces or plots), the
// rate per area unit (or per space or plot), the share of that rate that applies, an adjustment
// and the resulting rental value. The area unit is the property's.
class VArea {
 public:
  VArea() = default;
  VArea(const VArea&) = delete;
  VArea& operator=(const VArea&) = delete;

  void Assign(const VArea& source);

  // True when a text or the area, rate, adjustment or ERV is set; the type, percentage and units
  // alone are not data.
  bool HasData() const;
  // Rate := ERV per area unit (per space or plot on Parking and Site lines); 0 without a divisor.
  void CalcRate();
  // ERV := Rate x measure x Percentage / 100 plus the Adjustment percent of that, when measure
  // and Rate are both set; otherwise the ERV, typed in, is left as it is.
  void CalcERV();

  std::string Floor;
  std::string Description;
  TAreaType Type = TAreaType::Normal;
  double Area = 0;
  double Rate = 0;
  double Percentage = 100;
  int Units = 0;
  double Adjustment = 0;
  double ERV = 0;

 private:
  // The area for area lines, the units for Parking and Site lines.
  double Measure() const;
};

}  // namespace brantor
