/*
 * Tests months against kIntervalChoices itself, so a search of that list for the result finds an
 * entry.
 */
#include "ui/editors/intervals.h"

#include <algorithm>

namespace brantor {

int ShownInterval(int months) {
  const bool listed = std::ranges::any_of(
      kIntervalChoices,
      [months](const TIntervalChoice& choice) { return choice.Months == months; });
  return listed ? months : 12;
}

}  // namespace brantor
