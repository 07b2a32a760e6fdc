/*
 * Keeps one layer's deductions in the order they were added, adding each amount to a running
 * total, so a search by source meets the earliest matching item first.
 */
#include "engine/income/income_component.h"

#include <algorithm>

#include "core/runtime/list_index.h"

namespace brantor {

void VIncomeComponent::Add(const VIncomeItem& item) {
  items_.push_back(item);
  Total += item.Amount;
}

const VIncomeItem* VIncomeComponent::FindBySource(const VObject* source) const {
  const auto found = std::ranges::find(items_, source, &VIncomeItem::Source);
  return found != items_.end() ? &*found : nullptr;
}

const VIncomeItem& VIncomeComponent::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return items_[static_cast<std::size_t>(index)];
}

}  // namespace brantor
