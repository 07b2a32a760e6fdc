#include "core/model/lines/line_list.h"

#include "core/options/currency_format.h"
#include "core/runtime/list_index.h"

namespace brantor {

VLine VLineList::GetLine(int index) const {
  CheckListIndex(index, GetCount());
  const auto at = static_cast<std::size_t>(index) * 2;
  const std::size_t textBegin = at == 0 ? 0 : ends_[at - 1];
  const std::string_view all(texts_);
  return {all.substr(textBegin, ends_[at] - textBegin),
          all.substr(ends_[at], ends_[at + 1] - ends_[at])};
}

int VLineList::AddLine(std::string_view text, std::string_view amountText) {
  texts_ += text;
  ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
  texts_ += amountText;
  ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
  return GetCount() - 1;
}

std::string VLineList::FormatAmount(double amount) const {
  return FormatCurrencyAmount(CurrencyCode, ",0", amount);
}

int VLineList::AddAmount(std::string_view text, double amount) {
  return AddLine(text, FormatAmount(amount));
}

void VLineList::TakeLines(VLineList& source) {
  if (&source == this) return;
  const auto offset = static_cast<std::uint32_t>(texts_.size());
  texts_ += source.texts_;
  ends_.reserve(ends_.size() + source.ends_.size());
  for (const std::uint32_t end : source.ends_) ends_.push_back(offset + end);
  source.Clear();
}

void VLineList::Clear() {
  texts_.clear();
  ends_.clear();
}

}  // namespace brantor
