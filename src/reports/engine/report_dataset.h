#pragma once

#include <string>
#include <string_view>

#include "reports/template/report_value.h"

namespace brantor {

// The records a data band walks: in-memory tables and datasets answered by callbacks share it.
class ReportDataset {
 public:
  virtual ~ReportDataset() = default;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  // The current record's field; a name the dataset does not have raises EVError.
  virtual ReportValue Field(std::string_view name) const = 0;
};

}  // namespace brantor
