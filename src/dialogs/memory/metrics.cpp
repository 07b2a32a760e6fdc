/*
 * Counts properties and units in one pass, starting from zero so that Calculate can be repeated.
 */
#include "dialogs/memory/metrics.h"

#include <algorithm>

#include "core/model/container/model.h"

namespace brantor {

void VMetrics::Calculate() {
  PropertyCount = 0;
  UnitCount = 0;
  MostUnits = 0;
  for (const VProperty* property : model_.Portfolio.Properties.Items()) {
    const int units = property->Units.GetCount();
    ++PropertyCount;
    UnitCount += units;
    MostUnits = std::max(MostUnits, units);
  }
  // Without properties the division would be by zero.
  AverageUnits = PropertyCount == 0 ? 0 : UnitCount / PropertyCount;
}

}  // namespace brantor
