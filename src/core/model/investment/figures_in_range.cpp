/*
 * Turns amounts beyond what money holds into errors: RequireMoney throws at the first such amount,
 * and RaiseFiguresTooLarge rewords a caught range error to name the investment.
 */
#include "core/model/investment/figures_in_range.h"

#include <string>
#include <string_view>

#include "core/model/investment/investment.h"

namespace brantor {

void RaiseFiguresTooLarge(const VInvestment& investment, const EVMoneyRangeError& error) {
  std::string message = "The figures of " + investment.NameInMessages() +
                        " are too large to work out: a sum or its growth passes what an amount "
                        "can hold.";
  // A payment says which it is and when.
  if (error.what() != std::string_view(EVMoneyRangeError::kMessage))
    message += "\n" + std::string(error.what());
  // This raises another type of error, so an enclosing WorkOutFiguresOf does not catch it and name
  // the portfolio instead.
  RaiseError(message);
}

void RequireMoney(std::initializer_list<double> amounts) {
  for (const double amount : amounts) {
    if (!MoneyHolds(amount)) throw EVMoneyRangeError();
  }
}

}  // namespace brantor
