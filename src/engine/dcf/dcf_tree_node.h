#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brantor {

class VCurrencyConverter;
class VCustomRow;
class VDCFTreeNode;
class VDCFTreeGroupNode;
class VDCFTreeLeafNode;

// The children of a node of the grouped DCF view; freeing the list frees them.
class VDCFTreeNodes {
 public:
  VDCFTreeNode& Add(std::unique_ptr<VDCFTreeNode> node);
  // Frees the node when it is in the list.
  void Remove(const VDCFTreeNode& node);
  void Clear() { nodes_.clear(); }
  int GetCount() const { return static_cast<int>(nodes_.size()); }
  VDCFTreeNode& GetItem(int index) const;

 private:
  std::vector<std::unique_ptr<VDCFTreeNode>> nodes_;
};

// A node of the grouped DCF view: caption texts and one value per cell position, in a currency.
class VDCFTreeNode {
 public:
  explicit VDCFTreeNode(VDCFTreeNode* parent) : parent_(parent) {}
  virtual ~VDCFTreeNode() = default;
  VDCFTreeNode(const VDCFTreeNode&) = delete;
  VDCFTreeNode& operator=(const VDCFTreeNode&) = delete;

  virtual std::string GetCurrency() const = 0;
  virtual double GetValue(int index) const = 0;
  virtual void SetValue(int index, double value) = 0;
  virtual int GetCount() const = 0;
  virtual std::string GetText(int index) const = 0;
  virtual void SetCount(int count) = 0;
  // Makes a group's values the sums of its children's over `count` positions, converted into
  // its currency; a leaf keeps its row's values.
  virtual void Sum(int count, const VCurrencyConverter& converter) = 0;

  VDCFTreeLeafNode& AddLeaf(const VCustomRow& row);
  VDCFTreeGroupNode& AddGroup(std::string currencyCode);
  void RemoveChild(const VDCFTreeNode& child) { children_.Remove(child); }
  void FreeChildren() { children_.Clear(); }

  VDCFTreeNode* GetParent() const { return parent_; }
  const VDCFTreeNodes& GetChildren() const { return children_; }
  std::vector<std::string>& GetTexts() { return texts_; }
  const std::vector<std::string>& GetTexts() const { return texts_; }

 private:
  VDCFTreeNode* parent_;
  VDCFTreeNodes children_;
  std::vector<std::string> texts_;
};

}  // namespace brantor
