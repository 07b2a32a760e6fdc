#pragma once

#include <string>
#include <vector>

namespace brantor {

// One explanation line of a calculation, its amount already formatted.
struct VLine {
  std::string Text;
  std::string AmountText;
};

// The explanation lines a valuation or head-rent calculation writes for the user, with amounts
// formatted in one currency.
class VLineList {
 public:
  explicit VLineList(std::string currencyCode = {}) : CurrencyCode(std::move(currencyCode)) {}

  int GetCount() const { return static_cast<int>(lines_.size()); }
  // An index outside the lines raises "List index out of bounds (index)".
  const VLine& GetLine(int index) const;
  int AddLine(std::string text, std::string amountText);
  // The amount in the ",0" pattern with the currency's symbol.
  std::string FormatAmount(double amount) const;
  int AddAmount(std::string text, double amount);
  // Moves every line of source to the end, in order, leaving source empty.
  void TakeLines(VLineList& source);
  void Clear() { lines_.clear(); }

  std::string CurrencyCode;

 private:
  std::vector<VLine> lines_;
};

}  // namespace brantor
