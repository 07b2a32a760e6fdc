#include "core/profiles/rate_profile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "core/runtime/clock.h"
#include "core/runtime/display_text.h"
#include "core/runtime/error.h"
#include "core/runtime/list_index.h"
#include "core/runtime/period.h"
#include "core/runtime/recent_texts.h"

namespace brantor {

namespace {

// Joins the parts into one line, sized once.
void AddLine(std::vector<std::string>& log, std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string line;
  line.reserve(size);
  for (std::string_view part : parts) line += part;
  log.push_back(std::move(line));
}

// Room for lines more at once, keeping the log's growth geometric when it is added to again.
void ReserveLines(std::vector<std::string>& log, std::size_t lines) {
  const std::size_t needed = log.size() + lines;
  if (needed > log.capacity()) log.reserve(std::max(needed, 2 * log.capacity()));
}

// A projection's working, written to the log piece by piece. Each date is formatted once: a
// piece's end is the next piece's start.
class ProjectionWorking {
 public:
  ProjectionWorking(std::vector<std::string>& log, TDateTime startDate, TDateTime endDate)
      : log_(log),
        endDate_(endDate),
        endDateText_(DisplayDateText(endDate)),
        pieceStartText_(DisplayDateText(startDate)) {
    // Two heading lines and at most five a piece; a piece ends on each new year in between.
    const std::size_t pieces = static_cast<std::size_t>(YearOf(endDate) - YearOf(startDate)) + 1;
    ReserveLines(log_, 2 + 5 * pieces);
    AddLine(log_, {"*** Projection Details ***"});
    AddLine(log_, {"Projecting from ", pieceStartText_, " to ", endDateText_});
  }

  void Rate(double rate) {
    AddLine(log_, {"Rate at ", pieceStartText_, " is ", rates_.Text(rate)});
  }

  void Factor(double factor) {
    factorText_ = figures_.Text(factor);
    AddLine(log_, {"Compounding factor for year is ", factorText_});
  }

  void Period(TDateTime pieceEnd, const VPeriod& period, double years) {
    // Only the last piece ends on the end date; the others end on a new year of their own.
    pieceEndText_ = pieceEnd == endDate_ ? endDateText_ : DisplayDateText(pieceEnd);
    if (!periodKnown_ || period != period_) {
      periodText_ = PeriodToDisplayText(period);
      period_ = period;
      periodKnown_ = true;
    }
    yearsText_ = figures_.Text(years);
    AddLine(log_, {"Period from ", pieceStartText_, " to ", pieceEndText_, " is ", periodText_,
                   " = ", yearsText_, " years"});
  }

  void Adjusted(double adjusted) {
    AddLine(log_, {"Since period is less than whole year, factor is adjusted to ", factorText_, "^",
                   yearsText_, "=", figures_.Text(adjusted)});
  }

  void Result(double result) {
    AddLine(log_, {"Compounded result is ", figures_.Text(result)});
    std::swap(pieceStartText_, pieceEndText_);
  }

 private:
  std::vector<std::string>& log_;
  TDateTime endDate_;
  std::string endDateText_;
  std::string pieceStartText_;
  std::string pieceEndText_;
  std::string factorText_;
  std::string yearsText_;
  bool periodKnown_ = false;
  VPeriod period_;
  std::string periodText_;
  VRecentTexts<4> rates_{"0.000%"};
  VRecentTexts<4> figures_{"0.000000"};
};

// The full year's growth factor at rate, percent, for a piece starting on pieceStart.
double YearFactor(double rate, TDateTime pieceStart) {
  const double factor = 1 + rate / 100;
  // Growth below -100% would turn values negative, and part-year powers of it are undefined.
  if (factor < 0) {
    RaiseError("Growth rate of " + DisplayNumberText("0.000%", rate) + " at " +
               DisplayDateText(pieceStart) + " is below -100%");
  }
  return factor;
}

// The growth factor of one piece: the full year's factor, or a power of it for a piece shorter
// than a whole year.
double ProjectPiece(const VRateProfile& profile, ProjectionWorking* working, TDateTime pieceStart,
                    TDateTime pieceEnd) {
  const double rate = profile.GetRateAtDate(pieceStart);
  if (working != nullptr) working->Rate(rate);
  const double factor = YearFactor(rate, pieceStart);
  if (working != nullptr) working->Factor(factor);

  const VPeriod period = PeriodBetween(pieceStart, pieceEnd);
  const double years = PeriodInYears(period);
  if (working != nullptr) working->Period(pieceEnd, period, years);
  if (period.Years >= 1) return factor;

  const double adjusted = std::pow(factor, years);
  if (working != nullptr) working->Adjusted(adjusted);
  return adjusted;
}

}  // namespace

VRateProfile::VRateProfile() : VRateProfile(nullptr) {}

VRateProfile::VRateProfile(VObjectList* ownerList) : VRateProfile(ownerList, kNullGUID) {}

VRateProfile::VRateProfile(VObjectList* ownerList, const TGUID& id)
    : VRateProfile(ownerList, id, CurrentYear()) {}

VRateProfile::VRateProfile(VObjectList* ownerList, const TGUID& id, int startYear)
    : VObject(ownerList, id), StartYear(startYear), rates_(kInitialRateCount, 0.0) {}

void VRateProfile::Assign(const VRateProfile& source) {
  VObject::Assign(source);
  StartYear = source.StartYear;
  rates_ = source.rates_;
}

void VRateProfile::SetCount(int count) {
  Require(count >= 0, "Rate count cannot be negative");
  rates_.Resize(static_cast<std::size_t>(count), 0.0);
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
  return RateForYear(year, GetLastRateIndex());
}

double VRateProfile::RateForYear(int year, int lastRateIndex) const {
  if (year < StartYear) return 0;
  // 64 bits: a year far from a corrupt StartYear must not overflow the difference.
  const std::int64_t index =
      std::min(static_cast<std::int64_t>(year) - StartYear, std::int64_t{lastRateIndex});
  return index < 0 ? 0 : rates_[static_cast<std::size_t>(index)];
}

double VRateProfile::GetRateAtDate(TDateTime date) const {
  return GetRateForYear(YearOf(date));
}

double VRateProfile::GetProjection(std::vector<std::string>* log, TDateTime startDate,
                                   TDateTime endDate) const {
  if (startDate >= endDate) return 1;
  // No log, no working: a valuation asks for the bare factor.
  std::optional<ProjectionWorking> working;
  if (log != nullptr) working.emplace(*log, startDate, endDate);
  ProjectionWorking* const explain = working ? &*working : nullptr;

  // Pieces are cut at every 1 January strictly between the dates from StartYear on.
  double result = 1;
  TDateTime pieceStart = startDate;
  bool cut = false;  // whether pieceStart is a cut
  const auto project = [&](TDateTime pieceEnd) {
    result *= ProjectPiece(*this, explain, pieceStart, pieceEnd);
    if (explain != nullptr) explain->Result(result);
    pieceStart = pieceEnd;
  };
  // 1 January dates before startDate are never cuts, so the walk may begin at its year.
  const int endYear = YearOf(endDate);
  const int firstYear = std::max(StartYear, YearOf(startDate));
  const int lastRateIndex = GetLastRateIndex();
  // Within the calendar here, as both ends are; each next 1 January is a year's days on.
  TDateTime newYear = firstYear <= endYear ? EncodeDate(firstYear, 1, 1) : kEmptyDate;
  for (int year = firstYear; year <= endYear; newYear += IsLeapYear(year) ? 366 : 365, ++year) {
    if (!(newYear > startDate && newYear < endDate)) continue;
    // Between two cuts lies the whole of the year before: its factor needs no dates worked out.
    if (cut && explain == nullptr) {
      result *= YearFactor(RateForYear(year - 1, lastRateIndex), pieceStart);
      pieceStart = newYear;
    } else {
      project(newYear);
    }
    cut = true;
  }
  project(endDate);
  return result;
}

VRateProfile::Walk::Walk(const VRateProfile& profile, TDateTime startDate)
    : profile_(profile), startDate_(startDate), lastRateIndex_(profile.GetLastRateIndex()) {}

void VRateProfile::Walk::Restart() {
  started_ = true;
  // As GetProjection: 1 January dates before the start are never cuts.
  year_ = std::max(profile_.StartYear, YearOf(startDate_));
  // A first year beyond the calendar is beyond every end date too.
  newYear_ = year_ <= YearOf(kLastDate) ? EncodeDate(year_, 1, 1) : kEmptyDate;
  result_ = 1;
  pieceStart_ = startDate_;
  cut_ = false;
}

double VRateProfile::Walk::To(TDateTime endDate) {
  if (startDate_ >= endDate) return 1;
  if (!started_ || endDate < lastEnd_) Restart();
  lastEnd_ = endDate;
  const int endYear = YearOf(endDate);
  for (; year_ <= endYear; newYear_ += IsLeapYear(year_) ? 366 : 365, ++year_) {
    if (!(newYear_ > startDate_)) continue;
    // Later new years are later still: they wait for a later end date.
    if (!(newYear_ < endDate)) break;
    if (cut_) {
      result_ *= YearFactor(profile_.RateForYear(year_ - 1, lastRateIndex_), pieceStart_);
    } else {
      result_ *= ProjectPiece(profile_, nullptr, pieceStart_, newYear_);
    }
    pieceStart_ = newYear_;
    cut_ = true;
  }
  return result_ * ProjectPiece(profile_, nullptr, pieceStart_, endDate);
}

double VRateProfile::GetEffectiveRate(std::vector<std::string>* log, TDateTime startDate,
                                      TDateTime endDate) const {
  const VPeriod period = PeriodBetween(startDate, endDate);
  if (log != nullptr) {
    AddLine(*log, {"Calculating effective rate from  ", DisplayDateText(startDate), " to ",
                   DisplayDateText(endDate), " which is ", PeriodToDisplayText(period)});
  }
  const double projection = GetProjection(log, startDate, endDate);
  const double years = PeriodInYears(period);
  std::string projectionText;
  std::string yearsText;
  if (log != nullptr) {
    projectionText = DisplayNumberText("0.000000", projection);
    AddLine(*log, {"Projection calculated ", projectionText});
    yearsText = DisplayNumberText("0.0000", years);
    AddLine(*log, {"Years difference ", yearsText});
  }
  if (!(years > 0)) return 0;
  const double rate = std::pow(projection, 1 / years) - 1;
  if (log != nullptr) {
    AddLine(*log, {"Effective Rate is ", projectionText, "^(1/", yearsText,
                   ") = ", DisplayNumberText("0.000000", rate)});
  }
  return rate;
}

}  // namespace brantor
