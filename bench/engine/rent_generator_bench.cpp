#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/profiles/rent_received.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "core/schedules/quarter_days_profile.h"
#include "engine/payments/payment_list.h"
#include "engine/rents/rent_generator.h"
#include "engine/rents/rent_generator2.h"

namespace brantor {
namespace {

constexpr int kUnits = 10000;
constexpr int kYears = 25;

// A portfolio's worth of leases, each with rent reviews every five years, staggered by unit.
std::vector<std::unique_ptr<VRentalProfile>> MakeProfiles() {
  std::vector<std::unique_ptr<VRentalProfile>> profiles;
  for (int unit = 0; unit < kUnits; ++unit) {
    auto profile = std::make_unique<VRentalProfile>();
    double rent = 50000 + 10 * unit;
    profile->AddRow(TRentEvent::LeaseStart, TRentBasis::Current, EncodeDate(2000, 1, 1),
                    Money::FromDouble(rent));
    for (int year = 2007 + unit % 5; year < 2007 + kYears; year += 5) {
      rent *= 1.1;
      profile->AddRow(TRentEvent::Review, TRentBasis::ERV, EncodeDate(year, 1 + unit % 12, 1),
                      Money::FromDouble(rent));
    }
    profiles.push_back(std::move(profile));
  }
  return profiles;
}

constexpr double kDiscountRate = 0.07;

// Quarterly rent on the English Traditional quarter days for every unit over 25 years, with
// review and start and end apportionment, as a DCF's gross-rent rows ask for it, each unit's
// payments then discounted to the start date as the DCF values them.
template <typename Generator>
void BM_GenerateRents(benchmark::State& state) {
  const auto profiles = MakeProfiles();
  VQuarterDaysProfile quarterDays;
  VRentReceived rentReceived(&quarterDays);
  rentReceived.QuarterDaysProfileName = "English Traditional";
  rentReceived.Advance = state.range(0) != 0;
  const TDateTime start = EncodeDate(2007, 1, 1);
  const TDateTime end = EncodeDate(2007 + kYears, 1, 1) - 1;
  std::int64_t payments = 0;
  double presentValue = 0;
  for (auto _ : state) {
    presentValue = 0;
    for (const auto& profile : profiles) {
      VPaymentList list;
      Generator(*profile).Generate(rentReceived, list, start, end, true, true);
      payments += list.Count();
      presentValue += list.DiscountedSum(start, kDiscountRate);
    }
    // Read-only: the read-write form can leave a garbage double behind in an optimised build.
    benchmark::DoNotOptimize(std::as_const(presentValue));
  }
  state.SetItemsProcessed(payments);
  state.counters["pv_bn"] = presentValue / 1e9;
}
BENCHMARK_TEMPLATE(BM_GenerateRents, VRentGenerator2)
    ->ArgName("advance")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GenerateRents, VRentGenerator)
    ->ArgName("advance")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
