#pragma once

#include <cstdint>
#include <string>

namespace brantor {

// Where long operations report progress and learn of a cancel request. A producer calls SetMax,
// SetCaption and Start, then SetMessage/Step per unit of work (Refresh in long inner loops),
// polls Cancelled between units, and always ends with Finish. The caller owns the sink.
class VProgress {
 public:
  virtual ~VProgress() = default;

  // The number of Step calls the coming run will make.
  virtual void SetMax(std::int32_t max) = 0;
  virtual void Step() = 0;
  // Keeps the display responsive without advancing.
  virtual void Refresh() = 0;
  virtual void SetMessage(const std::string& text) = 0;
  // Position 0, cancel request cleared, display shown.
  virtual void Start() = 0;
  virtual void Finish() = 0;
  virtual void SetCaption(const std::string& text) = 0;
  // True when the user asked to cancel since Start.
  virtual bool Cancelled() = 0;
};

// For nested calculations and runs that show nothing: never cancels.
class VSilentProgress : public VProgress {
 public:
  void SetMax(std::int32_t) override {}
  void Step() override {}
  void Refresh() override {}
  void SetMessage(const std::string&) override {}
  void Start() override {}
  void Finish() override {}
  void SetCaption(const std::string&) override {}
  bool Cancelled() override { return false; }
};

}  // namespace brantor
