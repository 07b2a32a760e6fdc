#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// One explanation line of a calculation, its amount already formatted. The texts are the list's
// own and stay valid until the list next changes.
struct VLine {
  std::string_view Text;
  std::string_view AmountText;
};

// The explanation lines a valuation or head-rent calculation writes for the user, with amounts
// formatted in one currency. A large valuation writes millions of short lines, so a list keeps
// their texts end to end in one buffer rather than two strings a line.
class VLineList {
 public:
  explicit VLineList(std::string currencyCode = {}) : CurrencyCode(std::move(currencyCode)) {}

  int GetCount() const { return static_cast<int>(ends_.size() / 2); }
  // An index outside the lines raises "List index out of bounds (index)".
  VLine GetLine(int index) const;
  int AddLine(std::string_view text, std::string_view amountText);
  // The amount in the ",0" pattern with the currency's symbol.
  std::string FormatAmount(double amount) const;
  int AddAmount(std::string_view text, double amount);
  // Moves every line of source to the end, in order, leaving source empty.
  void TakeLines(VLineList& source);
  void Clear();

  std::string CurrencyCode;

 private:
  std::string texts_;                // each line's text, then its amount
  std::vector<std::uint32_t> ends_;  // where each of those ends in texts_
};

}  // namespace brantor
