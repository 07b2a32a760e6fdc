#include "core/model/assumptions/break.h"

namespace brantor {

TDateTime VBreak::GetBreakDate(TDateTime leaseStart) const {
  // A Relative break's Date is whatever was last typed into a disabled field, so never use it.
  return BreakType == TBreakType::Relative ? IncYear(leaseStart, Years) : Date;
}

}  // namespace brantor
