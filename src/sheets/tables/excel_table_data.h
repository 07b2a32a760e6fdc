#pragma once

#include <string>
#include <string_view>

#include "core/runtime/date_time.h"

namespace brantor {

// The records a table shows, one row each, and their values by column key as the text a
// worksheet is handed (numbers as decimal text, dates as "yyyy-mm-dd").
class ExcelTableData {
 public:
  virtual ~ExcelTableData() = default;

  // Works out what the current record's values need; called before its values are read.
  virtual void PrepareCurrent() = 0;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  // Empty for a key the source does not know.
  virtual std::string GetValue(std::string_view key) const = 0;
  virtual int GetCount() const = 0;
  // Once before the rows are written.
  virtual void Prepare() = 0;

  // "yyyy-mm-dd", empty for no date.
  static std::string FormatDate(TDateTime value);
  // Decimal text, empty for zero.
  static std::string FormatNumber(double value);
  // FormatNumber of the quotient; empty for a zero divisor.
  static std::string FormatRatio(double value, double divisor);
};

}  // namespace brantor
