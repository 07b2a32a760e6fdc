#include "engine/rents/start_end_apportionment.h"

#include <algorithm>
#include <string>

#include "core/runtime/display_text.h"
#include "core/runtime/error.h"
#include "core/runtime/time_factors.h"

namespace brantor {

namespace {

// The part of a payment that is cut to the days from From to To of its period.
struct VPeriodCut {
  const char* Which;   // "prior to start", "following end date" ...
  const char* Period;  // "First" or "Final"
  TDateTime PeriodStart;
  TDateTime PeriodEnd;
  TDateTime From;
  TDateTime To;
};

// Explained in lines headed by timing, when it is given.
void Cut(VPayment& payment, const char* timing, const VPeriodCut& cut) {
  const int interval = WholeDaysBetween(cut.PeriodStart, cut.PeriodEnd);
  const int days = WholeDaysBetween(cut.From, cut.To);
  // A period shorter than a day holds no whole day of rent.
  const double share = interval > 0 ? payment.Amount() * days / interval : 0;
  if (timing == nullptr) {
    payment.SetAmount(share);
    return;
  }
  VPaymentLog& log = payment.Log();
  log.Add(timing);
  log.Add(std::string("Apportioning payment ") + cut.Which + " at " +
          DisplayDateText(payment.Date()) + " of " + DisplayAmountText(payment.Amount()));
  log.Add(std::string(cut.Period) + " Period: " + DisplayDateText(cut.PeriodStart) + " to " +
          DisplayDateText(cut.PeriodEnd) + " = " + std::to_string(interval) + " days");
  log.Add(std::to_string(days) + " days rent from " + DisplayDateText(cut.From) + " to " +
          DisplayDateText(cut.To));
  payment.SetAmount(share);
  log.Add("Payment apportioned to " + DisplayAmountText(payment.Amount()));
}

void MoveTo(VPayment& payment, TDateTime date, const char* which, bool explain) {
  payment.SetDate(date);
  if (!explain) return;
  payment.Log().Add(std::string("Payment date adjusted to that of ") + which + ", " +
                    DisplayDateText(date));
}

}  // namespace

void ApportionStartAndEnd(VPaymentList& payments, bool advance, TDateTime startDate,
                          TDateTime endDate, TWorking working) {
  const int count = payments.Count();
  Require(count >= 2, "Not enough payments");
  Require(payments.GetItem(0).Date() < startDate, "First payment should precede Start Date");
  Require(payments.GetItem(count - 1).Date() > endDate, "Last payment should follow End Date");
  const bool explain = working == TWorking::Written;
  const char* timing = !explain  ? nullptr
                       : advance ? "Payments in advance."
                                 : "Payments in arrears.";

  VPayment& first = payments.GetItem(0);
  VPayment& second = payments.GetItem(1);
  Cut(advance ? first : second, timing,
      {advance ? "prior to start" : "following start", "First", first.Date(), second.Date(),
       startDate, second.Date()});
  if (advance) MoveTo(first, startDate, "start date", explain);

  VPayment& last = payments.GetItem(count - 1);
  // When the start and the end fall in one period, the payment cut to the start covers only
  // the days from the start, and the end cuts that share again.
  const TDateTime lastPeriodStart = std::max(payments.GetItem(count - 2).Date(), startDate);
  Cut(advance ? payments.GetItem(count - 2) : last, timing,
      {advance ? "prior to end date" : "following end date", "Final", lastPeriodStart, last.Date(),
       lastPeriodStart, endDate});
  if (!advance) MoveTo(last, endDate, "end date", explain);

  payments.Delete(advance ? count - 1 : 0);
}

}  // namespace brantor
