#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/currencies/currency_code.h"
#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "core/options/options.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "engine/sensitivity/property/sa_property_model.h"
#include "engine/sensitivity/sa_page.h"

namespace brantor {
namespace {

constexpr int kUnits = 20;
const TDateTime kValuationDate = EncodeDate(2025, 3, 25);

// The property is in pounds, which the installation may not list yet.
void KnowPounds() {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  if (codes.Find("GBP") != nullptr) return;
  auto pound = std::make_unique<VCurrencyCode>();
  pound->Code = "GBP";
  pound->Symbol = "\xC2\xA3";
  codes.Add(std::move(pound));
}

// Twenty units let on leases of staggered terms with a review each, by term and reversion.
VProperty& AddProperty(VPortfolio& portfolio) {
  VProperty& property = portfolio.Properties.AddProperty();
  property.Name = "Shopping centre";
  property.Date = kValuationDate;
  for (int index = 0; index < kUnits; ++index) {
    std::unique_ptr<VUnit> owned = property.Units.NewUnit();
    VUnit& unit = *owned;
    property.Units.Add(owned.release());
    unit.Name = "Unit " + std::to_string(index + 1);
    unit.Tenant = "Tenant " + std::to_string(index + 1);
    unit.Lease.StartDate = IncYear(kValuationDate, -(index % 4) - 1);
    unit.Lease.ExpiryDate = IncYear(unit.Lease.StartDate, 10 + 5 * (index % 3)) - 1;
    unit.Lease.ReviewFrequency = 5;
    unit.NextReviewDate = IncYear(unit.Lease.StartDate, 5);
    unit.CurrentRent = Money::FromDouble(50000 + 2500 * index);
    unit.ERV.Value = 55000 + 2000 * index;
    unit.LocalCapProfile.Rate1.Value = 5.5 + 0.25 * (index % 4);
    unit.LocalCapProfile.Rate2.Value = unit.LocalCapProfile.Rate1.Value + 0.75;
  }
  return property;
}

// The window's default page: ERVs down, all capitalisation rates across, five steps each, the
// gross value in every cell; each of the 25 cells is a full valuation of the property.
void BM_SensitivityGrid5x5(benchmark::State& state) {
  KnowPounds();
  VPortfolio portfolio;
  VProperty& property = AddProperty(portfolio);
  const VModelOptions options;
  VSAPropertyModel model(property, options);
  model.SelectAxes();
  TSAPage page;
  for (auto _ : state) {
    model.FillPage2D(page);
    benchmark::DoNotOptimize(page.Cells.data());
  }
  state.counters["cells/s"] = benchmark::Counter(25.0 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SensitivityGrid5x5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
