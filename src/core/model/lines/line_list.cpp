#include "core/model/lines/line_list.h"

#include <iterator>

#include "core/options/currency_format.h"
#include "core/runtime/list_index.h"

namespace brantor {

const VLine& VLineList::GetLine(int index) const {
  CheckListIndex(index, GetCount());
  return lines_[static_cast<std::size_t>(index)];
}

int VLineList::AddLine(std::string text, std::string amountText) {
  lines_.push_back({std::move(text), std::move(amountText)});
  return GetCount() - 1;
}

std::string VLineList::FormatAmount(double amount) const {
  return FormatCurrencyAmount(CurrencyCode, ",0", amount);
}

int VLineList::AddAmount(std::string text, double amount) {
  return AddLine(std::move(text), FormatAmount(amount));
}

void VLineList::TakeLines(VLineList& source) {
  if (&source == this) return;
  lines_.insert(lines_.end(), std::make_move_iterator(source.lines_.begin()),
                std::make_move_iterator(source.lines_.end()));
  source.lines_.clear();
}

}  // namespace brantor
