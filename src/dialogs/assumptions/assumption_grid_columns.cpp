/*
 * Describes the grid columns for rates and months; the upper limit for months is kMaxBulkPeriod
 * from the bulk update.
 */
#include "dialogs/assumptions/assumption_grid_columns.h"

#include "dialogs/assumptions/update_property.h"

namespace brantor {

TGridColumn RateColumn(const char* caption) {
  return {.Caption = caption, .Kind = TColumnKind::Percent, .Format = "0.000%"};
}

TGridColumn PeriodColumn(const char* caption) {
  return {
      .Caption = caption, .Kind = TColumnKind::Integer, .Minimum = 0, .Maximum = kMaxBulkPeriod};
}

}  // namespace brantor
