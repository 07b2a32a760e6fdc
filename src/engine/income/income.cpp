#include "engine/income/income.h"

#include "core/runtime/number_format.h"

namespace brantor {

namespace {

// The rate is already in percent: the pattern's sign is a literal, never a scaling.
std::string RateText(double ratePercent) {
  return FormatFloat("0.###%", ratePercent);
}

}  // namespace

std::string VIncome::GetYPCaption() const {
  const std::string term = TermYears != 0 ? "for " + PeriodToDisplayText(Term) : "perp";
  return "YP " + term + " @ " + RateText(YPRate);
}

std::string VIncome::GetPVCaption() const {
  if (DefermentYears == 0) return {};
  return "PV for " + PeriodToDisplayText(Deferment) + " @ " + RateText(PVRate);
}

void VIncome::AddCapitalisationLines(VLineList& lines) const {
  lines.AddLine(GetYPCaption(), FormatFloat("0.0000", YP));
  if (PV != 0) lines.AddLine(GetPVCaption(), FormatFloat("0.0000", PV));
}

}  // namespace brantor
