/*
 * Keeps a payment's amounts finite and its explanation lines in storage made on the first Add.
 * Present and future values are the amount times a factor, worked out from dates and a rate or
 * passed in; both routes store through DiscountBy or CompoundBy.
 */
#include "engine/payments/payment.h"

#include <cmath>

#include "core/runtime/error.h"
#include "core/runtime/time_factors.h"

namespace brantor {

namespace {

double RequireFinite(double value) {
  Require(std::isfinite(value), "Payment amount is not a finite number");
  return value;
}

}  // namespace

VPaymentLog& VPaymentLog::operator=(const VPaymentLog& other) {
  if (this != &other) {
    lines_ = other.IsEmpty() ? nullptr : std::make_unique<std::vector<std::string>>(*other.lines_);
  }
  return *this;
}

void VPaymentLog::Add(std::string line) {
  if (!lines_) lines_ = std::make_unique<std::vector<std::string>>();
  lines_->push_back(std::move(line));
}

const std::vector<std::string>& VPaymentLog::Lines() const {
  // One shared empty list gives callers a reference to read without allocating lines.
  static const std::vector<std::string> kNone;
  return lines_ ? *lines_ : kNone;
}

void VPaymentLog::BeginBlock() {
  if (!IsEmpty()) Add("");
}

VPayment::VPayment(TDateTime date, double amount) : date_(date), amount_(RequireFinite(amount)) {}

void VPayment::SetAmount(double amount) {
  amount_ = RequireFinite(amount);
}

double VPayment::PresentValue(TDateTime baseDate, double rate) {
  return DiscountBy(DiscountFactorBetween(baseDate, date_, rate));
}

double VPayment::FutureValue(TDateTime toDate, double rate) {
  return CompoundBy(GrowthFactorBetween(toDate, date_, rate));
}

double VPayment::DiscountBy(double factor) {
  // The check runs before the store, so an overflowing product raises and leaves the earlier value
  // in place.
  presentValue_ = RequireFinite(amount_ * factor);
  return presentValue_;
}

double VPayment::CompoundBy(double factor) {
  futureValue_ = RequireFinite(amount_ * factor);
  return futureValue_;
}

}  // namespace brantor
