#pragma once

namespace brantor {

// Loan amounts above 0 and at most 100 are percentages of the purchase price; the list of loans
// shows them so.
inline bool IsPercentOfPrice(double amount) {
  return amount > 0 && amount <= 100;
}

// The loan's own editors read any amount but nought up to 100 as a percentage, negatives too, so
// that a typed sign is seen as what it is not.
inline bool EditsAsPercent(double amount) {
  return amount != 0 && amount <= 100;
}

}  // namespace brantor
