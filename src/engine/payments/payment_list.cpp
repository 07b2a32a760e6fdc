#include "engine/payments/payment_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/runtime/bisect.h"
#include "core/runtime/display_text.h"
#include "core/runtime/list_index.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/time_factors.h"
#include "engine/payments/sort_by_day.h"

namespace brantor {

namespace {

const char* const kDashes = "-----------------------------";

// The internal rate of return is searched from just above -100 %, where a stream loses all it
// paid, to 100,000 %, and found to 1e-10 whatever the size of the stream.
constexpr int kIRRIterations = 50;
constexpr double kLowestIRR = -1;
constexpr double kHighestIRR = 1000;
constexpr double kIRRPrecision = 1e-10;

// Writes the year and period shares of an apportionment and returns the period share.
double AddPortionLines(VPaymentLog& log, int paymentsPerYear, int days) {
  const double portion = paymentsPerYear * days / 365.0;
  log.Add("Portion for year = " + DisplayNumberText("0.00000", days / 365.0) + " (Days/365)");
  log.Add(std::to_string(paymentsPerYear) +
          " payments per year, so portion for period = " + DisplayNumberText("0.0000", portion));
  return portion;
}

void BeginApportionment(VPaymentLog& log, const char* heading) {
  log.BeginBlock();
  log.Add(heading);
  log.Add(kDashes);
}

// "<days> days = <share>", the end of the line that gives the apportioned amount.
std::string DaysShareText(int days, double share) {
  return std::to_string(days) + " days = " + DisplayAmountText(share);
}

// The factor of a date, worked out once for the payments on one date that follow one another,
// as a whole fund's cash flow in date order has many.
template <typename FactorOf>
class FactorByDate {
 public:
  explicit FactorByDate(FactorOf factorOf) : factorOf_(factorOf) {}

  double operator()(TDateTime date) {
    if (date != date_) {
      date_ = date;
      factor_ = factorOf_(date);
    }
    return factor_;
  }

 private:
  FactorOf factorOf_;
  TDateTime date_ = std::numeric_limits<double>::quiet_NaN();  // equal to no date
  double factor_ = 0;
};

}  // namespace

VPayment& VPaymentList::AddPayment(TDateTime date, double amount) {
  return items_.emplace_back(date, amount);
}

VPayment& VPaymentList::AddEmpty() {
  return items_.emplace_back();
}

std::span<VPayment> VPaymentList::AddEmpty(int count) {
  const std::size_t first = items_.size();
  Reserve(Count() + count);
  items_.resize(first + static_cast<std::size_t>(count));
  return std::span<VPayment>(items_).subspan(first);
}

VPayment* VPaymentList::AddFrom(const VPaymentList& source) {
  Reserve(Count() + source.Count());
  VPayment* last = nullptr;
  for (const VPayment& payment : source.items_)
    last = &AddPayment(payment.Date(), payment.Amount());
  return last;
}

void VPaymentList::Reserve(int count) {
  const auto needed = static_cast<std::size_t>(count);
  if (needed > items_.capacity()) items_.reserve(std::max(needed, 2 * items_.capacity()));
}

void VPaymentList::Delete(int index) {
  CheckListIndex(index, Count());
  items_.erase(items_.begin() + index);
}

VPayment& VPaymentList::GetItem(int index) {
  CheckListIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

const VPayment& VPaymentList::GetItem(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void VPaymentList::Negate() {
  for (VPayment& payment : items_) payment.SetAmount(-payment.Amount());
}

// Payments less than a day apart count as equal; comparing whole days keeps that a strict
// weak order. The payments are moved once, into their places. A total row's days lie close
// together against its count, so they are counted out by day; a sparse list is merged.
void VPaymentList::SortByDate() {
  SortByDay(items_, [](const VPayment& payment) { return payment.Date(); });
}

void VPaymentList::ShiftInAdvance() {
  for (int i = 0; i + 1 < Count(); ++i) {
    items_[i].SetAmount(items_[i + 1].Amount());
    items_[i].Log() = items_[i + 1].Log();
  }
}

double VPaymentList::DiscountedSum(TDateTime baseDate, double rate) {
  FactorByDate factor([&](TDateTime date) { return DiscountFactorBetween(baseDate, date, rate); });
  double sum = 0;
  for (VPayment& payment : items_) sum += payment.DiscountBy(factor(payment.Date()));
  return sum;
}

double VPaymentList::DiscountedOutflows(TDateTime baseDate, double rate) {
  FactorByDate factor([&](TDateTime date) { return DiscountFactorBetween(baseDate, date, rate); });
  double sum = 0;
  for (VPayment& payment : items_) {
    if (payment.Amount() < 0) sum += payment.DiscountBy(factor(payment.Date()));
  }
  return std::fabs(sum);
}

double VPaymentList::CompoundedInflows(TDateTime toDate, double rate) {
  FactorByDate factor([&](TDateTime date) { return GrowthFactorBetween(toDate, date, rate); });
  double sum = 0;
  for (VPayment& payment : items_) {
    if (payment.Amount() > 0) sum += payment.CompoundBy(factor(payment.Date()));
  }
  return sum;
}

double VPaymentList::InternalRateOfReturn(TDateTime baseDate) const {
  const auto paid = [](const VPayment& payment) { return payment.Amount() < 0; };
  const auto received = [](const VPayment& payment) { return payment.Amount() > 0; };
  if (std::none_of(items_.begin(), items_.end(), paid) ||
      std::none_of(items_.begin(), items_.end(), received))
    return kNoRate;
  // A whole fund's stream has many payments on each date: the payments in a row on one date
  // share one factor, worked out once for each rate tried and applied to each in turn.
  struct DateRun {
    double years;
    std::size_t end;
  };
  std::vector<DateRun> runs;
  // Each pass reads the amounts alone: side by side, they take a fifth of the memory.
  std::vector<double> amounts;
  amounts.reserve(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i == 0 || items_[i].Date() != items_[i - 1].Date()) {
      const double years = YearsBetween(baseDate, items_[i].Date());
      if (runs.empty() || runs.back().years != years) runs.push_back({years, i});
    }
    runs.back().end = i + 1;
    amounts.push_back(items_[i].Amount());
  }
  const double horizon =
      std::max_element(runs.begin(), runs.end(), [](const DateRun& a, const DateRun& b) {
        return a.years < b.years;
      })->years;
  // The worth has the sign of the discounted sum. Below 0 % the stream is compounded to its
  // last payment instead, as discounting at a rate near -100 % overflows. The worths at several
  // rates are summed side by side in one pass, each in the order it would be alone.
  const auto worths = [&]<std::size_t N>(const std::array<double, N>& rates) {
    std::array<double, N> sums{};
    std::array<double, N> factors{};
    std::size_t i = 0;
    for (const DateRun& run : runs) {
      for (std::size_t k = 0; k < N; ++k) {
        factors[k] = rates[k] < 0 ? GrowthFactor(horizon - run.years, rates[k])
                                  : DiscountFactor(run.years, rates[k]);
      }
      for (; i < run.end; ++i) {
        for (std::size_t k = 0; k < N; ++k) sums[k] += amounts[i] * factors[k];
      }
    }
    return sums;
  };
  // The solver wants a falling function: a stream that starts with money received (a loan)
  // gains worth as the rate rises.
  const double direction = worths(std::array{kHighestIRR})[0] > 0 ? -1 : 1;
  VBisect bisect;
  bisect.SetTolerance(0);
  bisect.SetPrecision(kIRRPrecision);
  bisect.Start(kIRRIterations, 0, kLowestIRR, kHighestIRR);
  // A pass over a long stream is one chain of additions, each waiting on the last: the worths at
  // the midpoint and at both midpoints that can follow it cost about one. The one that follows
  // is then known, so each pass takes the solver two steps.
  std::array<double, 2> nextMids{};
  std::array<double, 2> nextWorths{};
  bool nextKnown = false;
  while (bisect.State() == VBisect::TState::Running) {
    const double mid = bisect.GetMid();
    double worth = 0;
    if (nextKnown && (mid == nextMids[0] || mid == nextMids[1])) {
      worth = mid == nextMids[0] ? nextWorths[0] : nextWorths[1];
      nextKnown = false;
    } else {
      VBisect above = bisect;
      above.Step(1);
      VBisect below = bisect;
      below.Step(-1);
      nextMids = {above.GetMid(), below.GetMid()};
      const std::array<double, 3> found = worths(std::array{mid, nextMids[0], nextMids[1]});
      worth = found[0];
      nextWorths = {found[1], found[2]};
      nextKnown = true;
    }
    bisect.Step(direction * worth);
  }
  return bisect.State() == VBisect::TState::Converged ? bisect.GetMid() : kNoRate;
}

double VPaymentList::ModifiedIRR(TDateTime date1, TDateTime date2, double inflows,
                                 double outflows) {
  const double years = YearsBetween(date1, date2);
  if (outflows == 0 || years == 0) return kNoRate;
  const double ratio = inflows / outflows;
  if (ratio < 0) return kNoRate;
  const double rate = std::pow(ratio, 1 / years) - 1;
  return std::isfinite(rate) ? rate : kNoRate;
}

int VPaymentList::FirstInterval() const {
  if (Count() < 2) return 0;
  return WholeDaysBetween(items_[0].Date(), items_[1].Date());
}

int VPaymentList::LastInterval() const {
  if (Count() < 2) return 0;
  return WholeDaysBetween(items_[Count() - 2].Date(), items_[Count() - 1].Date());
}

void VPaymentList::ApportionStart(int paymentsPerYear, bool advance, TDateTime startDate) {
  if (Count() < 2) return;
  if (items_[1].Date() == startDate) {
    Delete(0);
    if (!advance) Delete(0);
    if (Count() > 0) {
      VPaymentLog& log = items_.front().Log();
      log.BeginBlock();
      log.Add("No start apportionment since first payment co-incides with start date");
    }
    return;
  }
  if (!advance) Delete(0);
  VPayment& payment = items_.front();
  // In advance the payment before the start is paid on the start for the days up to the next
  // payment; in arrears the first payment after the start is cut to the days since the start.
  const VPayment& firstAfterStart = advance ? items_[1] : payment;
  const int days = WholeDaysBetween(startDate, firstAfterStart.Date());
  VPaymentLog& log = payment.Log();
  BeginApportionment(log,
                     advance ? "Start Apportionment - Advance" : "Start Apportionment - Arrears");
  log.Add(std::string(advance ? "First advance" : "First arrears") + " payment of " +
          DisplayAmountText(firstAfterStart.Amount()) + " at " +
          DisplayDateText(firstAfterStart.Date()) + " occurs " + std::to_string(days) +
          " days after the start");
  const double portion = AddPortionLines(log, paymentsPerYear, days);
  if (advance) {
    log.Add("Pre-start advance payment of " + DisplayAmountText(payment.Amount()) + " for " +
            DaysShareText(days, payment.Amount() * portion));
    log.Add("Advance payment date adjusted to start date");
    payment.SetDate(startDate);
  } else {
    log.Add("Payment of " + DisplayAmountText(payment.Amount()) + " for " +
            DaysShareText(days, payment.Amount() * portion));
  }
  payment.SetAmount(payment.Amount() * portion);
}

void VPaymentList::ApportionExit(int paymentsPerYear, bool advance, TDateTime exitDate) {
  if (Count() < 2) return;
  if (items_[Count() - 2].Date() == exitDate) {
    Delete(Count() - 1);
    if (advance) Delete(Count() - 1);
    if (Count() > 0) {
      VPaymentLog& log = items_.back().Log();
      log.BeginBlock();
      log.Add("No exit apportionment since last payment coincides with exit date");
    }
    return;
  }
  const TDateTime priorDate = items_[Count() - 2].Date();
  const int days = WholeDaysBetween(priorDate, exitDate);
  // In advance the last payment before the exit is cut to the days up to the exit; in arrears
  // the payment after the exit is, and it moves to the exit.
  if (advance) Delete(Count() - 1);
  VPayment& payment = items_.back();
  VPaymentLog& log = payment.Log();
  BeginApportionment(log,
                     advance ? "Exit Apportionment - Advance" : "Exit Apportionment - Arrears");
  log.Add(std::string(advance ? "Final advance" : "Final arrears") + " payment of " +
          DisplayAmountText(payment.Amount()) + " at " + DisplayDateText(priorDate) +
          (advance ? " occurs " : " is for ") + std::to_string(days) + " days before exit");
  const double portion = AddPortionLines(log, paymentsPerYear, days);
  if (advance) {
    log.Add("Payment for " + DaysShareText(days, payment.Amount() * portion));
  } else {
    log.Add("Post-exit arrears payment of " + DisplayAmountText(payment.Amount()) + " for " +
            DaysShareText(days, payment.Amount() * portion));
    log.Add("Arrears payment date adjusted to exit date");
    payment.SetDate(exitDate);
  }
  payment.SetAmount(payment.Amount() * portion);
}

}  // namespace brantor
