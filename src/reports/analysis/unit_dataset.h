#pragma once

#include <functional>
#include <string_view>

#include "core/runtime/date_time.h"
#include "reports/engine/report_dataset.h"

namespace brantor {

class VUnit;
class VUnitIterator;

// The units an iterator walks, answered field by field from the model as the report reads them;
// it only moves forwards. Reading a unit tells onRead, before the value is answered.
class TUnitDataset : public ReportDataset {
 public:
  // iterator is not owned.
  explicit TUnitDataset(VUnitIterator& iterator) : iterator_(iterator) {}

  void First() override;
  void Next() override;
  bool Eof() const override;
  // Names are matched ignoring case; one that is not a unit's field gives nothing.
  ReportValue Field(std::string_view name) const override;
  // Raises "Prior not supported": the units are walked forwards only.
  void Prior();

  std::function<void(const VUnit& unit)> onRead;

 private:
  VUnitIterator& iterator_;
};

}  // namespace brantor
