#pragma once

// The fund the file benchmarks write and read, the generated one, and the counters they report
// about a file.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "../engine/peak_memory.h"
#include "../generated_fund.h"

namespace brantor::file_bench {

// The file's size and throughput over it, and the memory the runs took at their height.
inline void ReportFile(benchmark::State& state, const std::string& bytes,
                       const bench_memory::PeakMemory& memory) {
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1024 * 1024);
  state.counters["peak_MB"] = memory.PeakKB() / 1024;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

}  // namespace brantor::file_bench
