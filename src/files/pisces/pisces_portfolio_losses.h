#pragma once

// What the readers of both PISCES versions give back otherwise than a portfolio holds it of its
// own valuation and cash flow, and of any investment's loans, each added to lost in a valuer's
// words.
#include <string>
#include <vector>

namespace brantor {

class VFinance;
class VPortfolio;

namespace pisces_field_losses {

// The portfolio comes back valued at its properties' own yields, and its cash flow with a new
// portfolio's terms or, for a single property, that property's dates.
void NotePortfolioTerms(const VPortfolio& portfolio, std::vector<std::string>& lost);
// No loan comes back.
void NoteLoans(const VFinance& finance, std::vector<std::string>& lost);

}  // namespace pisces_field_losses
}  // namespace brantor
