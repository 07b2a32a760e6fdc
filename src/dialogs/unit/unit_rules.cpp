/*
 * Stateless rules on plain dates and amounts, so the dialog can call them in any order after an
 * edit. The term and review rules take a date of zero or less as not set.
 */
#include "dialogs/unit/unit_rules.h"

#include "core/runtime/period.h"

namespace brantor {

TUnitRules::TStatus TUnitRules::Status(double erv, double currentRent) {
  if (erv >= currentRent) return {"Standard Unit", false};
  return {"Unit is over rented", true};
}

std::string TUnitRules::TermText(TDateTime start, TDateTime expiry) {
  if (start <= 0 || expiry <= 0) return {};
  return PeriodToText(PeriodOfTerm(start, expiry));
}

std::string TUnitRules::UnexpiredTermText(TDateTime start, TDateTime expiry, TDateTime valuation) {
  const TDateTime from = start > valuation ? start : valuation;
  // A lease that has run out has no term left, however long ago it ended.
  if (expiry < from) return {};
  return TermText(from, expiry);
}

std::optional<TDateTime> TUnitRules::SuggestedReviewDate(TDateTime reviewDate, TDateTime start,
                                                         TDateTime valuation, int reviewYears) {
  if (reviewDate > 0 || valuation <= 0 || start <= 0 || start > valuation || reviewYears <= 0)
    return std::nullopt;
  TDateTime review = start;
  // Each review is counted from the lease start, not from the review before, so a day adjusted by
  // one IncYear is not carried into the next. A start in 2010 with five-year reviews, valued on
  // the 2020 anniversary, steps through 2015 and 2020 to 2025, as a review on the valuation date
  // itself is passed over.
  for (int periods = 1; review <= valuation; ++periods)
    review = IncYear(start, static_cast<std::int64_t>(periods) * reviewYears);
  return review;
}

TUnitRules::THoldingOver TUnitRules::HoldingOver(TDateTime start, TDateTime valuation,
                                                 bool holdingOver) {
  if (start > valuation) return {true, holdingOver};
  return {false, true};
}

}  // namespace brantor
