// Formatting and parsing a million numbers and dates, the load of reading or writing a large model.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"

namespace brantor {
namespace {

constexpr int kCount = 1'000'000;

// The same values come back on every call, so the formatting and parsing runs work on identical
// numbers. 7919 and 1000003 share no factor, so the remainders do not repeat within the million.
// For i = 1 the value is 7919 * 1.37 + 1 / 7, about 10849.17, and the sevenths give most values a
// long fraction for the general text to write out.
std::vector<double> Amounts() {
  std::vector<double> values(kCount);
  // 64-bit: i * 7919 passes the int range well before i reaches kCount.
  for (std::int64_t i = 0; i < kCount; ++i) {
    values[i] = static_cast<double>(i * 7919 % 1000003) * 1.37 + static_cast<double>(i) / 7.0;
  }
  return values;
}

void BM_FormatMillionAmounts(benchmark::State& state) {
  const std::vector<double> values = Amounts();
  for (auto _ : state) {
    for (double v : values) benchmark::DoNotOptimize(FormatFloat("#,##0.00", v));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FormatMillionAmounts)->Unit(benchmark::kMillisecond);

void BM_GeneralTextOfMillionFloats(benchmark::State& state) {
  const std::vector<double> values = Amounts();
  for (auto _ : state) {
    for (double v : values) benchmark::DoNotOptimize(FloatToStr(v));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_GeneralTextOfMillionFloats)->Unit(benchmark::kMillisecond);

void BM_ParseMillionFloats(benchmark::State& state) {
  std::vector<std::string> texts;
  // The texts are made before the timed loop, so only the parsing is measured.
  for (double v : Amounts()) texts.push_back(FloatToStr(v));
  for (auto _ : state) {
    for (const auto& t : texts) benchmark::DoNotOptimize(TextToFloat(t));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ParseMillionFloats)->Unit(benchmark::kMillisecond);

void BM_FormatAndParseMillionDates(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      // The day number runs from 30000 to 69999 and then starts again, i = 40000 giving 30000, so
      // a pass goes through each day 25 times.
      const std::string text = DateToXMLText(30000 + i % 40000);
      benchmark::DoNotOptimize(XMLTextToDate(text));
    }
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FormatAndParseMillionDates)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
