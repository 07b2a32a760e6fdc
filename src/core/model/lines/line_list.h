#pragma once

#include <memory_resource>
#include <string>
#include <string_view>

namespace brantor {

// One explanation line of a calculation, its amount already formatted. The texts are the list's
// own and stay valid until the list next changes.
struct VLine {
  std::string_view Text;
  std::string_view AmountText;
};

// The explanation lines a valuation or head-rent calculation writes for the user, with amounts
// formatted in one currency. A large valuation writes millions of short lines in short lists,
// so a list keeps them in one buffer, each text after its length, rather than two strings a line.
class VLineList {
 public:
  // The lines' memory may come from the arena of what holds the list.
  using allocator_type = std::pmr::polymorphic_allocator<char>;

  explicit VLineList(std::string currencyCode = {}, const allocator_type& allocator = {})
      : CurrencyCode(std::move(currencyCode)), data_(allocator) {}
  VLineList(const VLineList& source, const allocator_type& allocator)
      : CurrencyCode(source.CurrencyCode), data_(source.data_, allocator), count_(source.count_) {}
  VLineList(VLineList&& source, const allocator_type& allocator)
      : CurrencyCode(std::move(source.CurrencyCode)),
        data_(std::move(source.data_), allocator),
        count_(source.count_) {}
  VLineList(const VLineList&) = default;
  VLineList(VLineList&&) noexcept = default;
  VLineList& operator=(const VLineList&) = default;
  VLineList& operator=(VLineList&&) = default;

  int GetCount() const { return count_; }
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
  void Append(std::string_view text);

  std::pmr::string data_;
  int count_ = 0;
};

}  // namespace brantor
