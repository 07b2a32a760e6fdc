#include "core/model/finance/loan.h"

#include <algorithm>

#include "core/runtime/time_factors.h"

namespace brantor {

namespace {

constexpr double kDaysPerYear = 365;

// The share of a loan repaid per period so that n level instalments, growing at the period rate,
// add up to it: i / ((1 + i)^n - 1). Unlike the valuation tables' factor the power is not capped
// at 300, since a monthly loan easily runs longer. Where the power does not grow (a rate of 0)
// the limit 1 / n repays the loan evenly.
double SinkingFund(double periodRate, int periods) {
  const double growth = GrowthFactor(periods, periodRate) - 1;
  return growth == 0 ? 1.0 / periods : periodRate / growth;
}

}  // namespace

VLoan::VLoan(VObjectList* ownerList) : VObject(ownerList) {}

void VLoan::Assign(const VLoan& source) {
  VObject::Assign(source);
  DebitRate = source.DebitRate;
  StartDate = source.StartDate;
  EndDate = source.EndDate;
  Amount = source.Amount;
  FutureAmount = source.FutureAmount;
  LoanType = source.LoanType;
  LoanValue = source.LoanValue;
  Compounding = source.Compounding;
}

int VLoan::GetMonthsPerPeriod() const {
  switch (Compounding) {
    case TCompounding::Quarterly:
      return 3;
    case TCompounding::Monthly:
      return 1;
    default:
      return 12;
  }
}

int VLoan::CountPeriods(TDateTime startDate, TDateTime endDate) const {
  int periods = 0;
  TDateTime date = startDate;
  do {
    date = IncMonth(date, GetMonthsPerPeriod());
    ++periods;
  } while (date < endDate);
  return periods;
}

double VLoan::OfBase(double amount, double base) {
  return amount > 0 && amount <= 100 ? amount * base / 100 : amount;
}

double VLoan::GetRepayment(TDateTime startDate, TDateTime endDate, double base) const {
  const double rate = GetPeriodRate() / 100;
  const double sinkingFund = SinkingFund(rate, CountPeriods(startDate, endDate));
  return GetAmount(base) * (rate + sinkingFund) - GetFinalAmount(base) * sinkingFund;
}

void VLoan::BuildAccount(TDateTime startDate, TDateTime endDate, double base) {
  Account.Clear();
  const double amount = GetAmount(base);
  if (amount == 0) return;
  const TDateTime start = std::max(startDate, StartDate);
  const TDateTime end = EndDate > 0 && EndDate < endDate ? EndDate : endDate;
  // Stepping towards an end before the start would charge interest over a negative span, dated
  // before the draw-down.
  if (start > end) return;
  const bool amortised = LoanType == TLoanType::Amortised;
  const double repayment = amortised ? GetRepayment(start, end, base) : 0;

  VLoanEntry& drawDown = Account.AddEntry(start);
  drawDown.OpeningBalance = amount;
  drawDown.Capital = amount;
  drawDown.Payment = amount;
  drawDown.ClosingBalance = amount;

  double balance = amount;
  TDateTime from = start;
  bool last = false;
  while (!last) {
    TDateTime next = IncMonth(from, GetMonthsPerPeriod());
    last = next >= end;
    if (last) next = end;
    // The last period may be cut short by the horizon, so it is charged by its days.
    const double interest =
        last ? -balance * DebitRate / 100 * WholeDaysBetween(from, next) / kDaysPerYear
             : -balance * GetPeriodRate() / 100;
    double capital = 0;
    if (last) {
      capital = -balance;
    } else if (amortised) {
      capital = -(repayment + interest);
    }
    VLoanEntry& entry = Account.AddEntry(next);
    entry.OpeningBalance = balance;
    entry.Interest = interest;
    entry.Capital = capital;
    entry.ClosingBalance = balance + capital;
    entry.Payment = interest + capital;
    balance = entry.ClosingBalance;
    from = next;
  }
}

}  // namespace brantor
