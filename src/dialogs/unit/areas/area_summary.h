#pragma once

#include <array>
#include <string>
#include <utility>

namespace brantor {

class VAreaSchedule;

// The texts of an area schedule's summary: the ERV of each use group and in total in the
// currency, the total area, the area in terms of zone A and the zone A rate. ITZA lines have no
// group of their own but count in the total ERV.
struct TAreaSummary {
  static TAreaSummary Of(const VAreaSchedule& schedule, const std::string& currencyCode);
  // The longest ERV text it can show: the largest amount money holds, below zero.
  static std::string WidestERV(const std::string& currencyCode);

  // "Normal", "Retail", "Parking", "Site" and "Total", each with its ERV.
  std::array<std::pair<std::string, std::string>, 5> GroupERVs;
  std::string TotalArea;
  std::string AreaITZA;
  std::string ZoneARate;
};

}  // namespace brantor
