#pragma once

#include <memory>

#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"

namespace brantor {

// A rule for the dates on which a regular payment falls: lists them between two dates, with a few
// extra dates before the first and after the last on request.
class VSchedule {
 public:
  VSchedule() = default;
  virtual ~VSchedule() = default;
  VSchedule(const VSchedule&) = delete;
  VSchedule& operator=(const VSchedule&) = delete;

  // Replaces dates with, in ascending order: countBefore dates preceding the first date on or
  // after startDate, every date from startDate to endDate inclusive, then countAfter more.
  virtual void GetDates(VDates& dates, int countBefore, TDateTime startDate, TDateTime endDate,
                        int countAfter) = 0;
  virtual int GetPeriodsPerYear() const = 0;

  // Moves a year and month by delta months, carrying whole years either way.
  static void AddMonths(int& year, int& month, int delta);

  static std::unique_ptr<VSchedule> CreateWeekly(int weekDay, int frequency);
  static std::unique_ptr<VSchedule> CreateMonthly(int dayOfMonth, int frequency);
  static std::unique_ptr<VSchedule> CreateQuarterly(int dayOfMonth, int monthOfYear);
  static std::unique_ptr<VSchedule> CreateHalfYearly(int dayOfMonth, int monthOfYear);
  static std::unique_ptr<VSchedule> CreateYearly(int dayOfMonth, int monthOfYear);

 protected:
  // Lists the dates on dayOfMonth every intervalMonths months from (year, month), the first date
  // on or after the start, with countBefore and countAfter extra dates around them.
  static void ListMonthSteps(VDates& dates, int year, int month, int dayOfMonth, int intervalMonths,
                             int countBefore, TDateTime endDate, int countAfter);
};

}  // namespace brantor
