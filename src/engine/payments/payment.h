#pragma once

#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// The explanation lines of a payment, in the order they were written.
class VPaymentLog {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  // Starts a new block of lines: an empty line first when the log already holds some.
  void BeginBlock();
  void Clear() { lines_.clear(); }
  bool IsEmpty() const { return lines_.empty(); }
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// A dated amount of money (negative for outgoings) with the lines that explain how it was
// reached. The amount and the stored present and future values are always finite: setting a
// non-finite amount raises EVError.
class VPayment {
 public:
  VPayment() = default;
  VPayment(TDateTime date, double amount);
  VPayment(const VPayment&) = delete;
  VPayment& operator=(const VPayment&) = delete;

  TDateTime Date() const { return date_; }
  void SetDate(TDateTime date) { date_ = date; }
  double Amount() const { return amount_; }
  void SetAmount(double amount);
  VPaymentLog& Log() { return log_; }
  const VPaymentLog& Log() const { return log_; }

  // Amount discounted from Date back (or forward) to baseDate; stored and returned.
  double PresentValue(TDateTime baseDate, double rate);
  double PresentValue() const { return presentValue_; }
  // Amount compounded over the years between Date and toDate; stored and returned.
  double FutureValue(TDateTime toDate, double rate);
  double FutureValue() const { return futureValue_; }

 private:
  TDateTime date_ = kEmptyDate;
  double amount_ = 0;
  double presentValue_ = 0;
  double futureValue_ = 0;
  VPaymentLog log_;
};

}  // namespace brantor
