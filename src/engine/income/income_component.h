#pragma once

#include <memory_resource>
#include <vector>

namespace brantor {

class VObject;

// One head-rent or cost deduction of an income layer.
struct VIncomeItem {
  const VObject* Source = nullptr;  // the cost or tenure deducted; not owned
  double Share = 0;                 // the part of the source applied to this layer
  double Amount = 0;                // deducted; a negative amount adds to the income
};

// The head rents, or the costs, of one income layer, with their running total.
class VIncomeComponent {
 public:
  // The items may be made in the memory of the list holding the layer's flow.
  using allocator_type = std::pmr::polymorphic_allocator<VIncomeItem>;

  explicit VIncomeComponent(const allocator_type& allocator = {}) : items_(allocator) {}
  VIncomeComponent(const VIncomeComponent& source, const allocator_type& allocator)
      : Total(source.Total), items_(source.items_, allocator) {}
  VIncomeComponent(VIncomeComponent&& source, const allocator_type& allocator)
      : Total(source.Total), items_(std::move(source.items_), allocator) {}
  VIncomeComponent(const VIncomeComponent&) = default;
  VIncomeComponent(VIncomeComponent&&) noexcept = default;
  VIncomeComponent& operator=(const VIncomeComponent&) = default;
  VIncomeComponent& operator=(VIncomeComponent&&) = default;

  void Add(const VIncomeItem& item);
  // The first item deducted from that very object; null when there is none. Valid until the
  // next Add.
  const VIncomeItem* FindBySource(const VObject* source) const;
  int GetCount() const { return static_cast<int>(items_.size()); }
  const VIncomeItem& GetItem(int index) const;

  double Total = 0;

 private:
  std::pmr::vector<VIncomeItem> items_;
};

}  // namespace brantor
