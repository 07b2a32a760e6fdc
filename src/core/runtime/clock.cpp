/*
 * Every current date or time comes from Now on one process-wide clock pointer, so installing
 * another clock moves Today and CurrentYear too; an installed clock must outlive its use here.
 */
#include "core/runtime/clock.h"

#include <ctime>

namespace brantor {

namespace {

class SystemClock : public Clock {
 public:
  TDateTime Now() const override {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const TDateTime date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // 18:00:00 is 64800 seconds, a fraction of 0.75.
    return date + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
  }
};

const SystemClock kSystemClock;
const Clock* g_clock = &kSystemClock;

}  // namespace

void SetClock(const Clock* clock) {
  g_clock = clock ? clock : &kSystemClock;
}

TDateTime Now() {
  return g_clock->Now();
}
TDateTime Today() {
  return DateOf(Now());
}
int CurrentYear() {
  return YearOf(Now());
}

}  // namespace brantor
