#pragma once

#include <string>

#include "core/runtime/error.h"

namespace brantor {

// Raised when an amount, a sum or a difference leaves what money holds (about
// ±922,337,203,685,477): by money itself, and by calculations whose doubles pass that range.
class EVMoneyRangeError : public EVError {
 public:
  static constexpr const char* kMessage = "Amount out of range for money";
  EVMoneyRangeError() : EVError(kMessage) {}
  // Says which amount, where that is known.
  explicit EVMoneyRangeError(const std::string& message) : EVError(message) {}
};

// Whether money holds value, as Money::FromDouble takes it.
bool MoneyHolds(double value);

}  // namespace brantor
