/*
 * Turns an area schedule's figures into display texts, reading every total from the schedule and
 * adding nothing up itself; ERVText gives all ERVs the same currency format without decimals.
 */
#include "dialogs/unit/areas/area_summary.h"

#include <cstdint>
#include <limits>

#include "core/model/areas/area_schedule.h"
#include "core/options/currency_format.h"
#include "core/runtime/money.h"
#include "core/runtime/number_format.h"

namespace brantor {

namespace {

std::string ERVText(const std::string& currencyCode, double value) {
  return FormatCurrencyAmount(currencyCode, ",0", value);
}

}  // namespace

TAreaSummary TAreaSummary::Of(const VAreaSchedule& schedule, const std::string& currencyCode) {
  const auto amount = [&currencyCode](double value) { return ERVText(currencyCode, value); };
  TAreaSummary summary;
  constexpr TAreaType kGroups[] = {TAreaType::Normal, TAreaType::Retail, TAreaType::Parking,
                                   TAreaType::Site};
  // Fills entries 0 to 3 in the order of kGroups and leaves entry 4 to the total, so another group
  // would need a larger GroupERVs and a new place for the total.
  for (std::size_t group = 0; group < std::size(kGroups); ++group)
    summary.GroupERVs[group] = {std::string(EnumToText(kGroups[group])),
                                amount(schedule.GetTypeERV(kGroups[group]))};
  summary.GroupERVs[4] = {"Total", amount(schedule.GetTotalERV())};
  summary.TotalArea = FormatFloat(",0.00", schedule.GetTotalArea());
  summary.AreaITZA = FormatFloat(",0.00", schedule.GetITZA());
  summary.ZoneARate = FormatFloat("0.000", schedule.GetZoneARate());
  return summary;
}

std::string TAreaSummary::WidestERV(const std::string& currencyCode) {
  // The lowest 64-bit value lies one further from zero than the highest and brings the minus sign
  // with it.
  return ERVText(currencyCode, Money::FromRaw(std::numeric_limits<std::int64_t>::min()).ToDouble());
}

}  // namespace brantor
