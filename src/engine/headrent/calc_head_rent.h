#pragma once

#include <string>

#include "core/runtime/date_time.h"

namespace brantor {

class VHeadLease;
class VLineList;

// Works out the part of a head lease's head rent that falls on one unit at a date.
class VCalcHeadRent {
 public:
  explicit VCalcHeadRent(const VHeadLease& headLease) : HeadLease(headLease) {}
  virtual ~VCalcHeadRent() = default;
  VCalcHeadRent(const VCalcHeadRent&) = delete;
  VCalcHeadRent& operator=(const VCalcHeadRent&) = delete;

  // The unit's head rent at date, measured per unit from its own grossRent or as its portion of
  // the head rent on the tenure's total; lines, when given, receive the working.
  virtual double Calculate(VLineList* lines, TDateTime date, double grossRent, double portion) = 0;

  const VHeadLease& HeadLease;

 protected:
  // The line showing the whole head rent that a unit's portion is taken of.
  static void AddPortionLine(VLineList* lines, double portion, double wholeHeadRent);
  static void AddLine(VLineList* lines, const std::string& text, double amount);
  [[noreturn]] static void RaiseUnknownDeduction();
};

}  // namespace brantor
