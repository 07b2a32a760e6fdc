#pragma once

#include "ui/system/memory_release.h"

namespace brantor::testing {

// Counts the times the program hands its freed memory back.
class RecordingMemoryRelease : public VMemoryRelease {
 public:
  void Release() override { ++released; }
  int released = 0;
};

}  // namespace brantor::testing
