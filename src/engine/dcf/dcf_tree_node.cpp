/*
 * Builds and owns the tree of the grouped view: a node holds its children through unique pointers
 * and passes itself to them as parent, so freeing it frees the whole subtree.
 */
#include "engine/dcf/dcf_tree_node.h"

#include "core/runtime/list_index.h"
#include "engine/dcf/dcf_tree_group_node.h"
#include "engine/dcf/dcf_tree_leaf_node.h"

namespace brantor {

VDCFTreeNode& VDCFTreeNodes::Add(std::unique_ptr<VDCFTreeNode> node) {
  // The reference survives later additions, since growing the list moves the pointers and not the
  // nodes.
  return *nodes_.emplace_back(std::move(node));
}

void VDCFTreeNodes::Remove(const VDCFTreeNode& node) {
  // Matched by address, not by content; a caller's reference to a removed node dangles afterwards.
  std::erase_if(nodes_, [&node](const auto& item) { return item.get() == &node; });
}

VDCFTreeNode& VDCFTreeNodes::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return *nodes_[static_cast<std::size_t>(index)];
}

VDCFTreeLeafNode& VDCFTreeNode::AddLeaf(const VCustomRow& row) {
  return static_cast<VDCFTreeLeafNode&>(
      children_.Add(std::make_unique<VDCFTreeLeafNode>(this, row)));
}

VDCFTreeGroupNode& VDCFTreeNode::AddGroup(std::string currencyCode) {
  return static_cast<VDCFTreeGroupNode&>(
      children_.Add(std::make_unique<VDCFTreeGroupNode>(this, std::move(currencyCode))));
}

}  // namespace brantor
