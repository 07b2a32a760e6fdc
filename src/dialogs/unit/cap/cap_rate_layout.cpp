/*
 * Turns a capitalisation method into captions and exit-list items, and percent yields into a
 * percent growth rate, holding no state.
 */
#include "dialogs/unit/cap/cap_rate_layout.h"

#include "core/profiles/cap_profile.h"
#include "core/runtime/time_factors.h"

namespace brantor {

namespace {

constexpr double kReviewYears = 5;

}  // namespace

std::string TCapRateLayout::RateLabel(TCapMethod method, int rateIndex) {
  return std::string(VCapProfile::GetRateName(method, rateIndex)) + ":";
}

std::string TCapRateLayout::ExitRateLabel(TCapMethod exitMethod, int rateIndex) {
  return "Exit " + RateLabel(exitMethod, rateIndex);
}

// Keep this the inverse of ExitMethodOfItem for items 0 to 2. ShortcutDCF has no item, so it shows
// as 0 and reads back as TermReversion.
int TCapRateLayout::ExitItem(TCapMethod exitMethod) {
  switch (exitMethod) {
    case TCapMethod::Hardcore:
      return 1;
    case TCapMethod::InitialYield:
      return 2;
    default:
      return 0;
  }
}

TCapMethod TCapRateLayout::ExitMethodOfItem(int item) {
  switch (item) {
    case 1:
      return TCapMethod::Hardcore;
    case 2:
      return TCapMethod::InitialYield;
    default:
      return TCapMethod::TermReversion;
  }
}

double TCapRateLayout::ImpliedGrowth(double allRisksYield, double equatedYield) {
  // ImpliedGrowthRate works in fractions: a yield of 8 goes in as 0.08.
  return 100 * ImpliedGrowthRate(allRisksYield / 100, equatedYield / 100, kReviewYears);
}

}  // namespace brantor
