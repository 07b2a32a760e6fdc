/*
 * Works out a unit's exit value under that unit's own growth profile and passes the row to the
 * sheet only if it holds a payment; otherwise the row is destroyed on return.
 */
#include "engine/dcf/sections/exit_value_builder.h"

#include <memory>

#include "core/model/units/unit.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/rows/unit_exit_value_row.h"

namespace brantor {

void VDCFExitValueBuilder::AddRows(VUnit& unit, TDateTime startDate, TDateTime endDate) {
  auto row = std::make_unique<VUnitExitValueRow>(
      unit, Options, DCF, unit.Assumptions.GetGrowth().GetGrowthProfile(), Property);
  row->Level = 6;
  row->SetTextCell(0, "Exit Value");
  row->Calculate(startDate, endDate);
  if (row->Payments.Count() > 0) DCF.AddRow(std::move(row));
}

}  // namespace brantor
