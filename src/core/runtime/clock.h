#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

// The source of "now": the system clock unless a test or tool installs another.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TDateTime Now() const = 0;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(TDateTime now) : now_(now) {}
  TDateTime Now() const override { return now_; }

 private:
  TDateTime now_;
};

// Installs a clock (not owned); nullptr restores the system clock.
void SetClock(const Clock* clock);

TDateTime Now();
TDateTime Today();
int CurrentYear();

}  // namespace brantor
