#include "core/model/areas/area.h"

namespace brantor {

void VArea::Assign(const VArea& source) {
  Floor = source.Floor;
  Description = source.Description;
  Type = source.Type;
  Area = source.Area;
  Rate = source.Rate;
  Percentage = source.Percentage;
  Units = source.Units;
  Adjustment = source.Adjustment;
  ERV = source.ERV;
}

bool VArea::HasData() const {
  return !Floor.empty() || !Description.empty() || Area != 0 || Rate != 0 || Adjustment != 0 ||
         ERV != 0;
}

double VArea::Measure() const {
  switch (Type) {
    case TAreaType::Normal:
    case TAreaType::Retail:
    case TAreaType::ITZA:
      return Area;
    case TAreaType::Parking:
    case TAreaType::Site:
      return Units;
  }
  return 0;
}

void VArea::CalcRate() {
  const double measure = Measure();
  Rate = measure != 0 ? ERV / measure : 0;
}

void VArea::CalcERV() {
  const double measure = Measure();
  if (measure == 0 || Rate == 0) return;
  // The adjustment belongs to the value worked out from the rate: applied to a typed-in ERV it
  // would compound at every recalculation.
  const double value = Rate * measure * Percentage / 100;
  ERV = value + Adjustment / 100 * value;
}

}  // namespace brantor
