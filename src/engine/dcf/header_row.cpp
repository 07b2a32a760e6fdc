/*
 * Gives each DCF column a cell for its period, the first of them at firstIndex.
 */
#include "engine/dcf/header_row.h"

namespace brantor {

void VHeaderRow::Layout(const VDCFColumns& columns, int firstIndex) {
  for (int j = 0; j < columns.GetCount(); ++j) {
    const VDCFColumn& column = columns.GetItem(j);
    SetPeriodCell(firstIndex + j, column.StartDate, column.EndDate);
  }
}

}  // namespace brantor
