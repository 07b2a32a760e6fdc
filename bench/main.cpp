// The benchmarks run with the allocator set up as the program sets it up.
#include <benchmark/benchmark.h>

#include "core/runtime/heap_setup.h"

int main(int argc, char** argv) {
  brantor::SetUpTheHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
