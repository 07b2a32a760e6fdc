#pragma once

#include "core/enums/enum_names.h"
#include "core/identity/object.h"
#include "core/model/finance/loan_account.h"
#include "core/runtime/date_time.h"

namespace brantor {

// A loan that funds an investment: drawn at its start date, charged interest at a yearly debit
// rate per repayment period, and either repaid in full at the end (interest only) or amortised
// by level repayments that may leave a balloon outstanding.
// Amount and FutureAmount above 0 and at most 100 are percentages of a base value (the purchase
// price); any other value is an amount.
class VLoan : public VObject {
 public:
  // The loan belongs to list; the caller still adds it there.
  explicit VLoan(VObjectList* ownerList = nullptr);

  // Every field but the account.
  void Assign(const VLoan& source);

  int GetMonthsPerPeriod() const;
  int GetPeriodsPerYear() const { return 12 / GetMonthsPerPeriod(); }
  // Percent per period.
  double GetPeriodRate() const { return DebitRate / GetPeriodsPerYear(); }
  // The periods stepped from startDate until a step reaches or passes endDate; at least 1.
  int CountPeriods(TDateTime startDate, TDateTime endDate) const;

  double GetAmount(double base) const { return OfBase(Amount, base); }
  double GetFinalAmount(double base) const { return OfBase(FutureAmount, base); }
  // The level payment per period, interest included, that repays the amount down to the final
  // amount over the periods between the two dates.
  double GetRepayment(TDateTime startDate, TDateTime endDate, double base) const;

  // Rebuilds the account over the horizon from startDate to endDate: the draw-down, then one
  // entry per period, the last one cut to the horizon, charged by days and repaying everything
  // still owed. A loan drawn after the horizon, or ended before it, builds no entries.
  void BuildAccount(TDateTime startDate, TDateTime endDate, double base);

  double DebitRate = 0;  // percent a year
  TDateTime StartDate = kEmptyDate;
  TDateTime EndDate = kEmptyDate;  // empty: runs to the end of the horizon
  double Amount = 0;
  double FutureAmount = 0;
  TLoanType LoanType = TLoanType::Interest;
  TLoanValue LoanValue = TLoanValue::Amount;
  TCompounding Compounding = TCompounding::Annually;
  VLoanAccount Account;

 private:
  static double OfBase(double amount, double base);
};

}  // namespace brantor
