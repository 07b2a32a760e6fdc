/*
 * Checks the terms of a loan and the account built from them. BuildAccount narrows the horizon to
 * the loan's own dates, writes a drawdown entry, then steps one compounding period at a time to
 * the end, where the balance is repaid. Full periods charge the period rate, while the last
 * charges by days over 365. Amortised loans pay the level instalment from GetRepayment, and
 * interest-only loans leave the capital until the end.
 */
#include "core/model/finance/loan.h"

#include <gtest/gtest.h>

#include <vector>

namespace brantor {
namespace {

// Expected figures were worked out independently (python3) from the annuity and sinking-fund
// formulae, the period rate and days / 365 for the last period.
constexpr double kTolerance = 1e-6;

// Signs follow the borrower's cash: money drawn is positive, interest and repayments are negative.
// Payment is interest plus capital. After the drawdown entry, the closing balance is the opening
// balance plus capital, and it opens the next entry.
struct ExpectedEntry {
  TDateTime Date;
  double OpeningBalance;
  double Interest;
  double Capital;
  double Payment;
  double ClosingBalance;
};

void ExpectAccount(const VLoanAccount& account, const std::vector<ExpectedEntry>& expected) {
  // The count is asserted first because the loop indexes expected by the account's length. A
  // failure here leaves this helper but not the test that called it.
  ASSERT_EQ(account.GetCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < account.GetCount(); ++i) {
    SCOPED_TRACE(i);
    const VLoanEntry& entry = account.GetItem(i);
    EXPECT_EQ(entry.Date, expected[i].Date);
    EXPECT_NEAR(entry.OpeningBalance, expected[i].OpeningBalance, kTolerance);
    EXPECT_NEAR(entry.Interest, expected[i].Interest, kTolerance);
    EXPECT_NEAR(entry.Capital, expected[i].Capital, kTolerance);
    EXPECT_NEAR(entry.Payment, expected[i].Payment, kTolerance);
    EXPECT_NEAR(entry.ClosingBalance, expected[i].ClosingBalance, kTolerance);
  }
}

void SetTerms(VLoan& loan, TLoanType type, double amount, double rate, TCompounding compounding) {
  loan.LoanType = type;
  loan.Amount = amount;
  loan.DebitRate = rate;
  loan.Compounding = compounding;
}

// Amounts above 0 and up to 100 are percentages, with 100 itself included: 0.5 of 1,000,000 gives
// 5,000 and 100 gives all of it, while 100.5 is taken as money. Zero and negative amounts pass
// through unchanged. The final amount follows the same rule.
TEST(LoansTest, AnAmountUpTo100IsAPercentageOfTheBase) {
  struct Case {
    double Amount;
    double Expected;
  };
  const Case cases[] = {{70, 700000}, {150, 150}, {100, 1000000}, {100.5, 100.5},
                        {0, 0},       {-50, -50}, {0.5, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Amount);
    VLoan loan;
    loan.Amount = c.Amount;
    loan.FutureAmount = c.Amount;
    EXPECT_DOUBLE_EQ(loan.GetAmount(1000000), c.Expected);
    EXPECT_DOUBLE_EQ(loan.GetFinalAmount(1000000), c.Expected);
  }
}

TEST(LoansTest, CompoundingSetsThePeriodAndItsRate) {
  struct Case {
    TCompounding Compounding;
    int Months;
    int PerYear;
    double PeriodRate;
  };
  // The period rate is the yearly rate divided by the periods in a year, without compounding: 6 /
  // 4 = 1.5 and 6 / 12 = 0.5.
  const Case cases[] = {{TCompounding::Annually, 12, 1, 6},
                        {TCompounding::Quarterly, 3, 4, 1.5},
                        {TCompounding::Monthly, 1, 12, 0.5}};
  for (const Case& c : cases) {
    VLoan loan;
    SetTerms(loan, TLoanType::Interest, 0, 6, c.Compounding);
    EXPECT_EQ(loan.GetMonthsPerPeriod(), c.Months);
    EXPECT_EQ(loan.GetPeriodsPerYear(), c.PerYear);
    EXPECT_DOUBLE_EQ(loan.GetPeriodRate(), c.PeriodRate);
  }
}

TEST(LoansTest, CountPeriodsCountsStepsUntilOneReachesTheEnd) {
  struct Case {
    TCompounding Compounding;
    TDateTime Start;
    TDateTime End;
    int Periods;
  };
  const TDateTime start = EncodeDate(2000, 1, 1);
  // The result is at least 1, even when the end is on or before the start. Eight quarters from
  // 1/1/2000 land exactly on 1/1/2002, and one day more needs a ninth. For the monthly case,
  // eleven steps reach 1 December, so a twelfth is needed to pass 31 December.
  const Case cases[] = {
      {TCompounding::Quarterly, start, start, 1},
      {TCompounding::Quarterly, start, EncodeDate(1999, 1, 1), 1},
      {TCompounding::Quarterly, start, EncodeDate(2002, 1, 1), 8},
      {TCompounding::Quarterly, start, EncodeDate(2002, 1, 2), 9},
      {TCompounding::Annually, start, EncodeDate(2003, 1, 1), 3},
      {TCompounding::Monthly, start, EncodeDate(2000, 12, 31), 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Periods);
    VLoan loan;
    SetTerms(loan, TLoanType::Interest, 0, 6, c.Compounding);
    EXPECT_EQ(loan.CountPeriods(c.Start, c.End), c.Periods);
  }
}

TEST(LoansTest, AnAmortisedLoanRepaysLevelInstalments) {
  VLoan loan;
  SetTerms(loan, TLoanType::Amortised, 100000, 10, TCompounding::Annually);
  const TDateTime start = EncodeDate(2001, 1, 1);
  const TDateTime end = EncodeDate(2004, 1, 1);
  // The annuity over three periods: 100,000 x 0.1 / (1 - 1.1^-3) = 40,211.48.
  EXPECT_NEAR(loan.GetRepayment(start, end, 0), 40211.48036253773, kTolerance);

  loan.BuildAccount(start, end, 0);
  // Interest is 10 % of the opening balance and the rest of the instalment repays capital:
  // 40,211.48 - 10,000 = 30,211.48 in the first year. The last year has 365 days, so charging it
  // by days gives the same 10 %, and the balance ends at zero.
  ExpectAccount(loan.Account, {{start, 100000, 0, 100000, 100000, 100000},
                               {EncodeDate(2002, 1, 1), 100000, -10000, -30211.48036253773,
                                -40211.48036253773, 69788.51963746228},
                               {EncodeDate(2003, 1, 1), 69788.51963746228, -6978.851963746228,
                                -33232.6283987915, -40211.48036253773, 36555.891238670774},
                               {EncodeDate(2004, 1, 1), 36555.891238670774, -3655.589123867078,
                                -36555.891238670774, -40211.480362537855, 0}});
}

TEST(LoansTest, AnInterestOnlyLoanRepaysAtTheEndAndChargesTheLastPeriodByDays) {
  VLoan loan;
  SetTerms(loan, TLoanType::Interest, 1000000, 6, TCompounding::Quarterly);
  const TDateTime start = EncodeDate(2000, 1, 1);
  loan.BuildAccount(start, EncodeDate(2002, 1, 1), 0);

  // The drawdown entry shows the amount as its opening balance already, not zero.
  std::vector<ExpectedEntry> expected{{start, 1000000, 0, 1000000, 1000000, 1000000}};
  // Seven of the eight quarters are regular and charge 1,000,000 x 1.5 % = 15,000; the eighth
  // differs and is added after the loop.
  for (int quarter = 1; quarter <= 7; ++quarter) {
    expected.push_back({IncMonth(start, 3 * quarter), 1000000, -15000, 0, -15000, 1000000});
  }
  // 1/10/2001 to 1/1/2002 is 92 days: 1,000,000 x 6 % x 92 / 365.
  expected.push_back(
      {EncodeDate(2002, 1, 1), 1000000, -15123.287671232876, -1000000, -1015123.287671232876, 0});
  ExpectAccount(loan.Account, expected);
}

TEST(LoansTest, ABalloonLeavesTheFutureAmountToTheLevelRepayments) {
  VLoan loan;
  SetTerms(loan, TLoanType::Amortised, 1000000, 6, TCompounding::Monthly);
  loan.FutureAmount = 500000;
  const TDateTime start = EncodeDate(2000, 1, 1);
  const TDateTime end = EncodeDate(2001, 1, 1);
  // The instalments repay the loan less the present value of the balloon: (1,000,000 - 500,000 /
  // 1.005^12) x 0.005 / (1 - 1.005^-12) = 45,533.21.
  EXPECT_NEAR(loan.GetRepayment(start, end, 0), 45533.21485354118, kTolerance);

  loan.BuildAccount(start, end, 0);
  // One drawdown entry and twelve monthly ones, so index 12 is the last.
  ASSERT_EQ(loan.Account.GetCount(), 13);
  const VLoanEntry& last = loan.Account.GetItem(12);
  EXPECT_NEAR(last.OpeningBalance, 542819.1192572444, kTolerance);
  // December has 31 days; the balloon goes out with the last payment.
  EXPECT_NEAR(last.Interest, -2766.1467447081495, kTolerance);
  // The whole opening balance goes out with the interest: 542,819.12 + 2,766.15 = 545,585.27. That
  // covers the balloon as well as the last share of capital.
  EXPECT_NEAR(last.Payment, -545585.2660019526, kTolerance);
  EXPECT_NEAR(last.ClosingBalance, 0, kTolerance);
}

TEST(LoansTest, APercentageLoanDrawsItsShareOfTheBase) {
  VLoan loan;
  SetTerms(loan, TLoanType::Interest, 70, 10, TCompounding::Annually);
  loan.BuildAccount(EncodeDate(2001, 1, 1), EncodeDate(2002, 1, 1), 1000000);
  // 70 % of the base of 1,000,000 is 700,000. A one-year loan has a single period, which is also
  // its last, so interest and repayment fall in the same entry: 70,000 + 700,000.
  ExpectAccount(loan.Account, {{EncodeDate(2001, 1, 1), 700000, 0, 700000, 700000, 700000},
                               {EncodeDate(2002, 1, 1), 700000, -70000, -700000, -770000, 0}});
}

TEST(LoansTest, AnEndBetweenPeriodDatesCutsTheLastPeriodShort) {
  VLoan loan;
  SetTerms(loan, TLoanType::Interest, 1000, 10, TCompounding::Annually);
  const TDateTime start = EncodeDate(2001, 1, 1);
  // The second annual step would reach 1/1/2003, so it is cut back to the end date and charged by
  // days: 1,000 x 10 % x 181 / 365 = 49.589.
  loan.BuildAccount(start, EncodeDate(2002, 7, 1), 0);
  // 1/1/2002 to 1/7/2002 is 181 days.
  ExpectAccount(loan.Account, {{start, 1000, 0, 1000, 1000, 1000},
                               {EncodeDate(2002, 1, 1), 1000, -100, 0, -100, 1000},
                               {EncodeDate(2002, 7, 1), 1000, -49.58904109589041, -1000,
                                -1049.58904109589041, 0}});
}

// The account runs from the later of the two starts to the earlier of the two ends. An empty loan
// date sets no limit, so the horizon's date is used on that side.
TEST(LoansTest, TheLoansOwnDatesNarrowTheHorizon) {
  struct Case {
    const char* Name;
    TDateTime LoanStart;
    TDateTime LoanEnd;
    TDateTime FirstDate;
    TDateTime LastDate;
  };
  const TDateTime horizonStart = EncodeDate(2000, 1, 1);
  const TDateTime horizonEnd = EncodeDate(2010, 1, 1);
  const Case cases[] = {
      {"open loan runs over the horizon", kEmptyDate, kEmptyDate, horizonStart, horizonEnd},
      {"loan drawn before the horizon", EncodeDate(1995, 1, 1), kEmptyDate, horizonStart,
       horizonEnd},
      {"loan drawn inside the horizon", EncodeDate(2003, 1, 1), kEmptyDate, EncodeDate(2003, 1, 1),
       horizonEnd},
      {"loan ending inside the horizon", kEmptyDate, EncodeDate(2005, 1, 1), horizonStart,
       EncodeDate(2005, 1, 1)},
      {"loan ending after the horizon", kEmptyDate, EncodeDate(2015, 1, 1), horizonStart,
       horizonEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    VLoan loan;
    SetTerms(loan, TLoanType::Interest, 1000, 5, TCompounding::Annually);
    loan.StartDate = c.LoanStart;
    loan.EndDate = c.LoanEnd;
    loan.BuildAccount(horizonStart, horizonEnd, 0);
    // The first and last entries are read next, so the test stops here if the account has no more
    // than a drawdown.
    ASSERT_GE(loan.Account.GetCount(), 2);
    EXPECT_EQ(loan.Account.GetItem(0).Date, c.FirstDate);
    EXPECT_EQ(loan.Account.GetItem(loan.Account.GetCount() - 1).Date, c.LastDate);
  }
}

TEST(LoansTest, NoEntriesWithoutAnAmountOrOutsideTheHorizon) {
  struct Case {
    const char* Name;
    double Amount;
    TDateTime LoanStart;
    TDateTime LoanEnd;
  };
  const Case cases[] = {
      {"nothing drawn", 0, kEmptyDate, kEmptyDate},
      {"drawn after the horizon", 1000, EncodeDate(2011, 1, 1), kEmptyDate},
      {"repaid before the horizon", 1000, EncodeDate(1990, 1, 1), EncodeDate(1995, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    VLoan loan;
    SetTerms(loan, TLoanType::Amortised, c.Amount, 5, TCompounding::Quarterly);
    loan.StartDate = c.LoanStart;
    loan.EndDate = c.LoanEnd;
    // An entry left from earlier shows that BuildAccount empties the account even when it has
    // nothing to write.
    loan.Account.AddEntry(EncodeDate(1999, 1, 1));
    loan.BuildAccount(EncodeDate(2000, 1, 1), EncodeDate(2010, 1, 1), 0);
    EXPECT_EQ(loan.Account.GetCount(), 0);
  }
}

// At a zero rate the annuity formula would divide zero by zero, so the instalment is the capital
// shared over the periods: 1,200 / 12 = 100, or (1,200 - 600) / 12 = 50 with a balloon.
TEST(LoansTest, AnAmortisedLoanWithoutInterestRepaysEvenly) {
  VLoan loan;
  SetTerms(loan, TLoanType::Amortised, 1200, 0, TCompounding::Monthly);
  const TDateTime start = EncodeDate(2000, 1, 1);
  const TDateTime end = EncodeDate(2001, 1, 1);
  EXPECT_DOUBLE_EQ(loan.GetRepayment(start, end, 0), 100);
  loan.FutureAmount = 600;
  EXPECT_DOUBLE_EQ(loan.GetRepayment(start, end, 0), 50);

  // The balloon is taken away again so that the account built below runs down to zero.
  loan.FutureAmount = 0;
  loan.BuildAccount(start, end, 0);
  ASSERT_EQ(loan.Account.GetCount(), 13);
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const VLoanEntry& entry = loan.Account.GetItem(month);
    EXPECT_DOUBLE_EQ(entry.Interest, 0);
    EXPECT_NEAR(entry.Capital, -100, kTolerance);
    EXPECT_NEAR(entry.ClosingBalance, 1200 - 100 * month, kTolerance);
  }
}

TEST(LoansTest, AMonthlyLoanLongerThan300PeriodsIsStillRepaidLevel) {
  // 30 years monthly: 360 instalments of 599.550525 per 100,000 at 6 %.
  VLoan loan;
  SetTerms(loan, TLoanType::Amortised, 100000, 6, TCompounding::Monthly);
  const TDateTime start = EncodeDate(2000, 1, 1);
  const TDateTime end = EncodeDate(2030, 1, 1);
  EXPECT_NEAR(loan.GetRepayment(start, end, 0), 599.5505251527569, kTolerance);
  loan.BuildAccount(start, end, 0);
  ASSERT_EQ(loan.Account.GetCount(), 361);
  // Entry 359 is the last but one, so what is left is one instalment discounted by one month:
  // 599.550525 / 1.005 = 596.567687.
  EXPECT_NEAR(loan.Account.GetItem(359).ClosingBalance, 596.567686715018, kTolerance);
}

TEST(LoansTest, RebuildingReplacesTheEntries) {
  VLoan loan;
  SetTerms(loan, TLoanType::Interest, 1000, 5, TCompounding::Annually);
  loan.BuildAccount(EncodeDate(2000, 1, 1), EncodeDate(2005, 1, 1), 0);
  loan.BuildAccount(EncodeDate(2000, 1, 1), EncodeDate(2002, 1, 1), 0);
  // Drawdown plus two years. The first build wrote six entries, which would still be counted if
  // the second one only appended.
  EXPECT_EQ(loan.Account.GetCount(), 3);
}

TEST(LoansTest, AssignCopiesTheTermsButNotTheAccount) {
  VLoan source;
  SetTerms(source, TLoanType::Amortised, 70, 6.5, TCompounding::Quarterly);
  source.Name = "Senior";
  source.StartDate = EncodeDate(2001, 2, 3);
  source.EndDate = EncodeDate(2011, 2, 3);
  source.FutureAmount = 25;
  source.LoanValue = TLoanValue::Purchase;
  // Gives the source a filled account, so that the empty one in the copy proves something.
  source.BuildAccount(EncodeDate(2001, 1, 1), EncodeDate(2003, 1, 1), 1000);

  VLoan copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Name, "Senior");
  EXPECT_NE(copy.GetID(), source.GetID());
  EXPECT_EQ(copy.DebitRate, 6.5);
  EXPECT_EQ(copy.StartDate, source.StartDate);
  EXPECT_EQ(copy.EndDate, source.EndDate);
  EXPECT_EQ(copy.Amount, 70);
  EXPECT_EQ(copy.FutureAmount, 25);
  EXPECT_EQ(copy.LoanType, TLoanType::Amortised);
  EXPECT_EQ(copy.LoanValue, TLoanValue::Purchase);
  EXPECT_EQ(copy.Compounding, TCompounding::Quarterly);
  // The account is derived from the terms and a horizon, so the copy has to build its own.
  EXPECT_EQ(copy.Account.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
