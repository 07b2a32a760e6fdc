#pragma once

#include "engine/dcf/custom_row.h"
#include "engine/dcf/dcf_tree_node.h"

namespace brantor {

// A row of the DCF shown in the grouped view; its values are the row's cells.
class VDCFTreeLeafNode : public VDCFTreeNode {
 public:
  // The row is not owned.
  VDCFTreeLeafNode(VDCFTreeNode* parent, const VCustomRow& row) : VDCFTreeNode(parent), Row(row) {}

  std::string GetCurrency() const override { return Row.CurrencyCode; }
  double GetValue(int index) const override { return Row.GetCellValue(index); }
  void SetValue(int, double) override {}
  int GetCount() const override { return Row.GetCellCount(); }
  std::string GetText(int index) const override { return Row.GetCellText(index); }
  void SetCount(int) override {}
  void Sum(int, const VCurrencyConverter&) override {}

  const VCustomRow& Row;
};

}  // namespace brantor
