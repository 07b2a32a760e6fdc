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

  // The first and next records whose field equals value, as CompareValues compares; Eof after
  // the last. These walk every record; a dataset that can find them faster overrides them.
  virtual void FirstWhere(std::string_view field, const ReportValue& value);
  virtual void NextWhere(std::string_view field, const ReportValue& value);
};

}  // namespace brantor
