#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// The explanation lines of a payment, in the order they were written. Most payments have none,
// so the lines are held apart and an empty log costs one pointer.
class VPaymentLog {
 public:
  VPaymentLog() = default;
  VPaymentLog(const VPaymentLog& other) { *this = other; }
  VPaymentLog& operator=(const VPaymentLog& other);
  VPaymentLog(VPaymentLog&&) noexcept = default;
  VPaymentLog& operator=(VPaymentLog&&) noexcept = default;

  void Add(std::string line);
  // Starts a new block of lines: an empty line first when the log already holds some.
  void BeginBlock();
  void Clear() { lines_.reset(); }
  bool IsEmpty() const { return Count() == 0; }
  int Count() const { return lines_ ? static_cast<int>(lines_->size()) : 0; }
  const std::vector<std::string>& Lines() const;

 private:
  std::unique_ptr<std::vector<std::string>> lines_;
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
  VPayment(VPayment&&) = default;
  VPayment& operator=(VPayment&&) = default;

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
  // The same with the factor for Date worked out by the caller, who may share it among the
  // payments on one date.
  double DiscountBy(double factor);
  double CompoundBy(double factor);

 private:
  TDateTime date_ = kEmptyDate;
  double amount_ = 0;
  double presentValue_ = 0;
  double futureValue_ = 0;
  VPaymentLog log_;
};

}  // namespace brantor
