#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/schedules/schedule.h"

namespace brantor {

// One quarter day: a day and month on which rent falls every year.
class VQuarterDay {
 public:
  VQuarterDay(int day, int month) : Day(day), Month(month) {}

  // The day in that year, cut to the month's length (29/2 gives 28/2 outside leap years).
  TDateTime DateInYear(int year) const;

  int Day;
  int Month;
};

// A named set of quarter days, kept in calendar order. Walking it moves a cursor, so one set
// serves one walk at a time.
class VQuarterDays : public VSchedule {
 public:
  VQuarterDays() = default;

  // Puts the day in calendar order, after any equal day already there.
  void Add(int day, int month);
  void Clear();
  // The source's quarter days; the name stays. Reuses the room this set already has.
  void Assign(const VQuarterDays& source);

  void SetEnglishTraditional();
  void SetEnglishModern();
  void SetScottishTraditional();
  void SetScottishModern();
  void SetIrish();

  // The first quarter day on or after date.
  TDateTime First(TDateTime date);
  // The quarter day after / before the one last produced, which date must be.
  TDateTime Next(TDateTime date);
  TDateTime Previous(TDateTime date);

  void GetDates(VDates& dates, int countBefore, TDateTime startDate, TDateTime endDate,
                int countAfter) override;
  int GetPeriodsPerYear() const override { return 4; }

  int Count() const { return static_cast<int>(quarterDays_.size()); }
  const VQuarterDay& QuarterDay(int index) const { return quarterDays_.at(index); }
  int Cursor() const { return cursor_; }

  std::string Name;

 private:
  void SetDays(std::initializer_list<std::pair<int, int>> days);
  TDateTime AtCursor(int year) const;
  // First, Next and Previous for a walk that keeps the year of the last quarter day in year.
  TDateTime FirstIn(TDateTime date, int& year);
  TDateTime StepForward(int& year);
  TDateTime StepBack(int& year);

  std::vector<VQuarterDay> quarterDays_;
  int cursor_ = 0;
};

}  // namespace brantor
