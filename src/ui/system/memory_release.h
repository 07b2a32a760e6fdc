#pragma once

namespace brantor {

// Hands back to the system the memory the program freed, which the heap otherwise keeps for
// its next large build.
class VMemoryRelease {
 public:
  virtual ~VMemoryRelease() = default;
  virtual void Release() = 0;
};

// The program's own: the heap's freed memory handed back, its room for large pages kept.
class THeapRelease final : public VMemoryRelease {
 public:
  void Release() override;
};

// Releases through the living system's lender, when it has one. Called when a model, a report,
// a DCF or a sensitivity window closes.
void ReleaseFreedMemory();

// Releases when it goes, after whatever was declared after it in the same scope.
class TReleaseMemoryAtEnd {
 public:
  TReleaseMemoryAtEnd() = default;
  ~TReleaseMemoryAtEnd() { ReleaseFreedMemory(); }
  TReleaseMemoryAtEnd(const TReleaseMemoryAtEnd&) = delete;
  TReleaseMemoryAtEnd& operator=(const TReleaseMemoryAtEnd&) = delete;
};

}  // namespace brantor
