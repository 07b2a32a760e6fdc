#pragma once

// The fund the file benchmarks write and read, and the counters they report about a file.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../engine/peak_memory.h"
#include "../engine/sample_fund.h"
#include "core/model/container/data.h"

namespace brantor::file_bench {

// The sample fund of the given number of properties, twenty units each, as data's model.
inline void BuildFund(VData& data, int properties) {
  std::unique_ptr<VPortfolio> fund = sample_fund::MakePortfolio(properties);
  data.Model.Portfolio.Name = fund->Name;
  data.Model.Portfolio.CurrencyCode = fund->CurrencyCode;
  data.Model.Portfolio.TakeAllProperties(*fund);
}

// The file's size and throughput over it, and the memory the runs took at their height.
inline void ReportFile(benchmark::State& state, const std::string& bytes,
                       const bench_memory::PeakMemory& memory) {
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1024 * 1024);
  state.counters["peak_MB"] = memory.PeakKB() / 1024;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace brantor::file_bench
