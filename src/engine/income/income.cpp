#include "engine/income/income.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/runtime/number_format.h"

namespace brantor {

namespace {

// Every layer of every capitalisation writes these captions, so they are put together in place
// rather than from pattern-formatted pieces, to the same text.

// The rate as "0.###%" gives it: at most three decimals, trailing zeros dropped. The rate is
// already in percent: the sign is a literal, never a scaling.
std::string RateText(double ratePercent) {
  if (!std::isfinite(ratePercent)) return FormatFloat("0.###%", ratePercent);
  std::string text = FormatFixed(ratePercent, 3);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  text += '%';
  return text;
}

void AppendCount(std::string& text, int value, const char* unit) {
  if (value == 0) return;
  if (text.back() != ' ') text += ' ';
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
  text += unit;
}

// "for 2 y 3 m", as PeriodToDisplayText words the period.
void AppendPeriod(std::string& text, const VPeriod& period) {
  text += "for ";
  AppendCount(text, period.Years, " y");
  AppendCount(text, period.Months, " m");
  AppendCount(text, period.Days, " d");
}

}  // namespace

// Copying and moving into other memory take the same fields; a moved source gives up its texts.
template <typename Source>
VIncome::VIncome(Source&& source, const allocator_type& allocator, InMemory /*unused*/)
    : RentLines(std::forward<Source>(source).RentLines, allocator),
      CapitalisationLines(std::forward<Source>(source).CapitalisationLines, allocator),
      Date(source.Date),
      Event(std::forward<Source>(source).Event),
      Rent(source.Rent),
      Excess(source.Excess),
      HeadRents(std::forward<Source>(source).HeadRents, allocator),
      Costs(std::forward<Source>(source).Costs, allocator),
      NetIncome(source.NetIncome),
      CapitalisedIncome(source.CapitalisedIncome),
      YPRate(source.YPRate),
      PVRate(source.PVRate),
      TermYears(source.TermYears),
      DefermentYears(source.DefermentYears),
      YP(source.YP),
      PV(source.PV),
      Value(source.Value),
      Term(source.Term),
      Deferment(source.Deferment) {}

VIncome::VIncome(const VIncome& source, const allocator_type& allocator)
    : VIncome(source, allocator, InMemory{}) {}

VIncome::VIncome(VIncome&& source, const allocator_type& allocator)
    : VIncome(std::move(source), allocator, InMemory{}) {}

std::string VIncome::GetYPCaption() const {
  VLastText rates;
  std::string caption;
  AppendYPCaption(caption, rates);
  return caption;
}

std::string VIncome::GetPVCaption() const {
  VLastText rates;
  std::string caption;
  AppendPVCaption(caption, rates);
  return caption;
}

void VIncome::AppendYPCaption(std::string& caption, VLastText& rates) const {
  caption += "YP ";
  if (TermYears != 0) {
    AppendPeriod(caption, Term);
  } else {
    caption += "perp";
  }
  caption += " @ ";
  caption += rates.Text(YPRate, RateText);
}

void VIncome::AppendPVCaption(std::string& caption, VLastText& rates) const {
  if (DefermentYears == 0) return;
  caption += "PV ";
  AppendPeriod(caption, Deferment);
  caption += " @ ";
  caption += rates.Text(PVRate, RateText);
}

void VIncome::AddCapitalisationLines(VLineList& lines, VLastText& rates,
                                     std::string& caption) const {
  caption.clear();
  AppendYPCaption(caption, rates);
  lines.AddLine(caption, FormatFixed(YP, 4));
  if (PV == 0) return;
  caption.clear();
  AppendPVCaption(caption, rates);
  lines.AddLine(caption, FormatFixed(PV, 4));
}

}  // namespace brantor
