/*
 * Lets one three-state check box stand for the Apply flags, which are read and written through the
 * same array of pointers.
 */
#include "core/model/assumptions/global_assumptions.h"

#include <algorithm>
#include <array>

namespace brantor {

namespace {

// The Apply flags of all seven parts, const or not with the assumptions.
template <class Assumptions>
auto ApplyFlags(Assumptions& a) {
  // A part missing from this list would be ignored by both the state shown and the state set.
  return std::array{&a.FinalVoid.Apply, &a.ReletRentFree.Apply, &a.Break.Apply,     &a.Rates.Apply,
                    &a.ExitRates.Apply, &a.Growth.Apply,        &a.Indexation.Apply};
}

}  // namespace

TApplyState VGlobalAssumptions::GetApplyState() const {
  const auto flags = ApplyFlags(*this);
  const auto applied = std::ranges::count_if(flags, [](const bool* flag) { return *flag; });
  if (applied == 0) return TApplyState::Unchecked;
  // Three flags set out of seven give Grayed.
  return applied == std::ssize(flags) ? TApplyState::Checked : TApplyState::Grayed;
}

void VGlobalAssumptions::SetApplyState(TApplyState state) {
  if (state != TApplyState::Checked && state != TApplyState::Unchecked) return;
  for (bool* flag : ApplyFlags(*this)) *flag = state == TApplyState::Checked;
}

}  // namespace brantor
