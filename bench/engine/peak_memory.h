#pragma once

// How much memory a piece of work takes at its height, from the process's own counters.

#include <fstream>
#include <sstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/runtime/heap_setup.h"

namespace brantor::bench_memory {

// A figure from /proc/self/status in kB; 0 where there is none.
inline double StatusKB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::istringstream value(line.substr(field.size() + 1));
    double kb = 0;
    value >> kb;
    return kb;
  }
  return 0;
}

// Started with the memory of earlier work handed back, the heap set up again as the program
// starts with it, and the peak reset; PeakKB is how far the resident memory rose above the start
// since.
class PeakMemory {
 public:
  PeakMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    SetUpTheHeap();
    std::ofstream("/proc/self/clear_refs") << "5";
    startKB_ = StatusKB("VmRSS");
  }

  double PeakKB() const {
    return StatusKB("VmHWM") - startKB_;
  }

 private:
  double startKB_ = 0;
};

}  // namespace brantor::bench_memory
