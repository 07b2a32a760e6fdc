#pragma once

#include <string>
#include <vector>

#include "engine/dcf/custom_row.h"

namespace brantor {

// A row of computed values, one per period column, each with the lines that explain it.
class VValueRow : public VCustomRow {
 public:
  explicit VValueRow(int count);

  void Layout(const VDCFColumns& columns, int firstIndex) override;

  int GetCount() const { return static_cast<int>(values_.size()); }
  // 0 beyond the last value.
  double GetValue(int index) const;
  // Raises EVError beyond the last value.
  void SetValue(int index, double value);
  std::vector<std::string>& GetDetails(int index);
  void AddDetails(int index, const std::vector<std::string>& lines);

 private:
  std::vector<double> values_;
  std::vector<std::vector<std::string>> details_;
};

}  // namespace brantor
