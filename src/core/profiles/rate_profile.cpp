#include "core/profiles/rate_profile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/runtime/clock.h"
#include "core/runtime/display_text.h"
#include "core/runtime/error.h"
#include "core/runtime/list_index.h"
#include "core/runtime/period.h"

namespace brantor {

namespace {

void AddLine(std::vector<std::string>* log, std::string line) {
  if (log != nullptr) log->push_back(std::move(line));
}

// startDate, every 1 January strictly between the dates from startYear on, and endDate.
std::vector<TDateTime> PieceDates(int startYear, TDateTime startDate, TDateTime endDate) {
  std::vector<TDateTime> dates{startDate};
  // 1 January dates before startDate are never kept, so the walk may begin at its year.
  for (int year = std::max(startYear, YearOf(startDate)); year <= YearOf(endDate); ++year) {
    const TDateTime newYear = EncodeDate(year, 1, 1);
    if (newYear > startDate && newYear < endDate) dates.push_back(newYear);
  }
  dates.push_back(endDate);
  return dates;
}

}  // namespace

VRateProfile::VRateProfile() : StartYear(CurrentYear()), rates_(kInitialRateCount, 0.0) {}

VRateProfile::VRateProfile(VObjectList* ownerList)
    : VObject(ownerList), StartYear(CurrentYear()), rates_(kInitialRateCount, 0.0) {}

void VRateProfile::Assign(const VRateProfile& source) {
  VObject::Assign(source);
  StartYear = source.StartYear;
  rates_ = source.rates_;
}

void VRateProfile::SetCount(int count) {
  Require(count >= 0, "Rate count cannot be negative");
  rates_.resize(static_cast<std::size_t>(count), 0.0);
}

double VRateProfile::GetRate(int index) const {
  CheckListIndex(index, GetCount());
  return rates_[static_cast<std::size_t>(index)];
}

void VRateProfile::SetRate(int index, double value) {
  CheckListIndex(index, GetCount());
  rates_[static_cast<std::size_t>(index)] = value;
}

int VRateProfile::GetLastRateIndex() const {
  for (int index = GetCount() - 1; index >= 0; --index) {
    if (rates_[static_cast<std::size_t>(index)] != 0) return index;
  }
  return -1;
}

double VRateProfile::GetRateForYear(int year) const {
  if (year < StartYear) return 0;
  // 64 bits: a year far from a corrupt StartYear must not overflow the difference.
  const std::int64_t last = GetLastRateIndex();
  const std::int64_t index = std::min(static_cast<std::int64_t>(year) - StartYear, last);
  return index < 0 ? 0 : rates_[static_cast<std::size_t>(index)];
}

double VRateProfile::GetRateAtDate(TDateTime date) const {
  return GetRateForYear(YearOf(date));
}

double VRateProfile::GetProjection(std::vector<std::string>* log, TDateTime startDate,
                                   TDateTime endDate) const {
  if (startDate >= endDate) return 1;
  const std::vector<TDateTime> dates = PieceDates(StartYear, startDate, endDate);
  AddLine(log, "*** Projection Details ***");
  AddLine(log, "Projecting from " + DisplayDateText(startDate) + " to " + DisplayDateText(endDate));
  double result = 1;
  for (std::size_t i = 1; i < dates.size(); ++i) {
    result *= ProjectPiece(log, dates[i - 1], dates[i]);
    AddLine(log, "Compounded result is " + DisplayNumberText("0.000000", result));
  }
  return result;
}

// The growth factor of one piece: the full year's factor, or a power of it for a piece shorter
// than a whole year.
double VRateProfile::ProjectPiece(std::vector<std::string>* log, TDateTime pieceStart,
                                  TDateTime pieceEnd) const {
  const double rate = GetRateAtDate(pieceStart);
  AddLine(log,
          "Rate at " + DisplayDateText(pieceStart) + " is " + DisplayNumberText("0.000%", rate));
  const double factor = 1 + rate / 100;
  // Growth below -100% would turn values negative, and part-year powers of it are undefined.
  if (factor < 0) {
    RaiseError("Growth rate of " + DisplayNumberText("0.000%", rate) + " at " +
               DisplayDateText(pieceStart) + " is below -100%");
  }
  const std::string factorText = DisplayNumberText("0.000000", factor);
  AddLine(log, "Compounding factor for year is " + factorText);

  const VPeriod period = PeriodBetween(pieceStart, pieceEnd);
  const double years = PeriodInYears(period);
  const std::string yearsText = DisplayNumberText("0.000000", years);
  AddLine(log, "Period from " + DisplayDateText(pieceStart) + " to " + DisplayDateText(pieceEnd) +
                   " is " + PeriodToDisplayText(period) + " = " + yearsText + " years");
  if (period.Years >= 1) return factor;

  const double adjusted = std::pow(factor, years);
  AddLine(log, "Since period is less than whole year, factor is adjusted to " + factorText + "^" +
                   yearsText + "=" + DisplayNumberText("0.000000", adjusted));
  return adjusted;
}

double VRateProfile::GetEffectiveRate(std::vector<std::string>* log, TDateTime startDate,
                                      TDateTime endDate) const {
  const VPeriod period = PeriodBetween(startDate, endDate);
  AddLine(log, "Calculating effective rate from  " + DisplayDateText(startDate) + " to " +
                   DisplayDateText(endDate) + " which is " + PeriodToDisplayText(period));
  const double projection = GetProjection(log, startDate, endDate);
  const std::string projectionText = DisplayNumberText("0.000000", projection);
  AddLine(log, "Projection calculated " + projectionText);
  const double years = PeriodInYears(period);
  const std::string yearsText = DisplayNumberText("0.0000", years);
  AddLine(log, "Years difference " + yearsText);
  if (!(years > 0)) return 0;
  const double rate = std::pow(projection, 1 / years) - 1;
  AddLine(log, "Effective Rate is " + projectionText + "^(1/" + yearsText +
                   ") = " + DisplayNumberText("0.000000", rate));
  return rate;
}

}  // namespace brantor
