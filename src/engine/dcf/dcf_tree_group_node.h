#pragma once

#include <string>

#include "engine/dcf/dcf_tree_node.h"
#include "engine/dcf/group_row.h"

namespace brantor {

// A group of the grouped DCF view holding the sums of its children in its currency.
class VDCFTreeGroupNode : public VDCFTreeNode {
 public:
  VDCFTreeGroupNode(VDCFTreeNode* parent, std::string currencyCode)
      : VDCFTreeNode(parent), CurrencyCode(std::move(currencyCode)) {}

  std::string GetCurrency() const override { return CurrencyCode; }
  double GetValue(int index) const override { return Values.GetValue(index); }
  void SetValue(int index, double value) override { Values.SetValue(index, value); }
  int GetCount() const override { return Values.GetCount(); }
  // The value as a whole amount in the currency.
  std::string GetText(int index) const override;
  void SetCount(int count) override { Values.SetCount(count); }
  // Each child is summed first, then added position by position.
  void Sum(int count, const VCurrencyConverter& converter) override;

  VGroupRow Values;
  std::string CurrencyCode;
};

}  // namespace brantor
