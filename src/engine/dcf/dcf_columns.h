#pragma once

#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// One period column of a DCF: payments from StartDate up to, not including, EndDate; the
// column's values are stated at ValueDate.
struct VDCFColumn {
  TDateTime StartDate = kEmptyDate;
  TDateTime EndDate = kEmptyDate;
  TDateTime ValueDate = kEmptyDate;
};

// The period columns a DCF sheet is cut into.
class VDCFColumns {
 public:
  // Columns of `months` calendar months from the first day of startDate's month until one
  // reaches endDate (the last may end after it). Value dates count back from endDate keeping its
  // day of month. Raises EVError for fewer than 1 month per column.
  void Build(int months, TDateTime startDate, TDateTime endDate);
  void Clear() { columns_.clear(); }
  int GetCount() const { return static_cast<int>(columns_.size()); }
  const VDCFColumn& GetItem(int index) const;

 private:
  std::vector<VDCFColumn> columns_;
};

}  // namespace brantor
