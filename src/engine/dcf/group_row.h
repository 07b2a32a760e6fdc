#pragma once

#include <vector>

namespace brantor {

// The summed values of a group in the grouped DCF view, one per cell position.
class VGroupRow {
 public:
  int GetCount() const { return static_cast<int>(values_.size()); }
  double GetValue(int index) const;
  // Raises EVError beyond the last value.
  void SetValue(int index, double value);
  // New positions hold 0.
  void SetCount(int count) { values_.resize(static_cast<std::size_t>(count)); }

 private:
  std::vector<double> values_;
};

}  // namespace brantor
