/*
 * Copies the indexation options field by field, the copy operations being deleted; a field added
 * to the class must be added here too.
 */
#include "core/profiles/indexation_options.h"

namespace brantor {

void VIndexationOptions::Assign(const VIndexationOptions& source) {
  Day = source.Day;
  Month = source.Month;
  OverrideAnniversary = source.OverrideAnniversary;
  Holiday = source.Holiday;
  Additional = source.Additional;
  Discount = source.Discount;
  Threshold = source.Threshold;
  ThresholdReset = source.ThresholdReset;
  Frequency = source.Frequency;
}

}  // namespace brantor
