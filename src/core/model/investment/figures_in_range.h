#pragma once

#include <initializer_list>
#include <utility>

#include "core/runtime/money_range.h"

namespace brantor {

class VInvestment;

// Raises EVError naming investment, whose figures error found beyond what money holds.
[[noreturn]] void RaiseFiguresTooLarge(const VInvestment& investment,
                                       const EVMoneyRangeError& error);

// Runs work on investment's figures. A sum or a growth that passes what money holds stops it
// with a message naming the investment; the innermost investment is named, a property before
// the portfolio that holds it.
template <typename Work>
decltype(auto) WorkOutFiguresOf(const VInvestment& investment, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const EVMoneyRangeError& error) {
    RaiseFiguresTooLarge(investment, error);
  }
}

// Raises EVMoneyRangeError when an amount is beyond what money holds: worked out in doubles, it
// could still be shown or stored as a figure no amount can be.
void RequireMoney(std::initializer_list<double> amounts);

}  // namespace brantor
