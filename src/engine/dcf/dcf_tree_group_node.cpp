/*
 * Totals the grouped view from the bottom up: a group has its children sum themselves, then adds
 * their values converted into its own currency.
 */
#include "engine/dcf/dcf_tree_group_node.h"

#include "core/currencies/currency_converter.h"
#include "core/options/currency_format.h"

namespace brantor {

std::string VDCFTreeGroupNode::GetText(int index) const {
  return FormatCurrencyAmount(CurrencyCode, ",0", GetValue(index));
}

void VDCFTreeGroupNode::Sum(int count, const VCurrencyConverter& converter) {
  SetCount(count);
  const VDCFTreeNodes& children = GetChildren();
  for (int i = 0; i < children.GetCount(); ++i) {
    VDCFTreeNode& child = children.GetItem(i);
    // The child goes first: a nested group has no values to read until its own sum has sized and
    // filled them.
    child.Sum(count, converter);
    const std::string childCurrency = child.GetCurrency();
    for (int j = 0; j < count; ++j) {
      Values.SetValue(j, Values.GetValue(j) +
                             converter.Convert(childCurrency, CurrencyCode, child.GetValue(j)));
    }
  }
}

}  // namespace brantor
