#include "engine/dcf/dcf_columns.h"

#include "core/runtime/date_arithmetic.h"
#include "core/runtime/error.h"
#include "core/runtime/list_index.h"

namespace brantor {

void VDCFColumns::Build(int months, TDateTime startDate, TDateTime endDate) {
  Clear();
  Require(months >= 1, "A DCF column must cover at least one month");
  const YearMonthDay start = DecodeDate(startDate);
  for (TDateTime date = EncodeDate(start.Year, start.Month, 1); date < endDate;) {
    const TDateTime next = IncMonth(date, months);
    columns_.push_back({date, next, kEmptyDate});
    date = next;
  }
  // Stepping back from the end and restoring its day each time keeps a month-end end date on
  // the month's last day in every column (31 December and 30 June, never 30 December).
  const int day = DayOf(endDate);
  TDateTime valueDate = endDate;
  for (auto column = columns_.rbegin(); column != columns_.rend(); ++column) {
    column->ValueDate = valueDate;
    valueDate = RestoreDayOfMonth(day, IncMonth(valueDate, -months));
  }
}

const VDCFColumn& VDCFColumns::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return columns_[static_cast<std::size_t>(index)];
}

}  // namespace brantor
