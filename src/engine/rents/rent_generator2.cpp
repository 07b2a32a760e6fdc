#include "engine/rents/rent_generator2.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/runtime/display_text.h"
#include "core/runtime/recent_texts.h"
#include "core/runtime/time_factors.h"
#include "engine/rents/rental_stream.h"
#include "engine/rents/start_end_apportionment.h"

namespace brantor {

namespace {

// The period one payment pays for: from its date to the next in advance, from the date before
// to its own in arrears.
struct VPaymentPeriod {
  TDateTime Start;
  TDateTime End;
};

// Pays the period at the old rent up to the change and at the new rent after it. One change is
// taken per period, so a later change can reach a period that began after it: the new rent
// then holds for the whole period.
void AddApportionedPayment(VPaymentList& payments, bool advance, const VPaymentPeriod& period,
                           TDateTime change, double rent, double newRent, bool explain) {
  const int whole = WholeDaysBetween(period.Start, period.End);
  int before;
  int after;
  if (advance) {
    before = change <= period.Start ? 0 : WholeDaysBetween(period.Start, change);
    after = whole - before;
  } else {
    after = change <= period.Start ? whole : WholeDaysBetween(change, period.End);
    before = whole - after;
  }
  // A period of no days (a payment date listed twice) is all after the change.
  const double beforePart = whole > 0 ? before * rent / whole : 0;
  const double afterPart = whole > 0 ? after * newRent / whole : newRent;
  const double amount = beforePart + afterPart;

  VPayment& payment = payments.AddPayment(advance ? period.Start : period.End, amount);
  if (!explain) return;
  VPaymentLog& log = payment.Log();
  log.Add(advance ? "Payments in advance." : "Payments in arrears.");
  log.Add("Period: " + DisplayDateText(period.Start) + " to " + DisplayDateText(period.End) +
          " = " + std::to_string(whole) + " days");
  if (advance) {
    log.Add("Review due at " + DisplayDateText(change) + " occurs before next payment date " +
            DisplayDateText(period.End));
  } else {
    log.Add("Review occurred at " + DisplayDateText(change) + " before this payment date " +
            DisplayDateText(period.End));
  }
  log.Add("Days before review: " + std::to_string(before));
  log.Add("Days after review: " + std::to_string(after));
  log.Add("Rent before review: " + DisplayAmountText(rent));
  log.Add("Rent after review: " + DisplayAmountText(newRent));
  log.Add("Portion before review: " + DisplayAmountText(beforePart));
  log.Add("Portion after review: " + DisplayAmountText(afterPart));
  log.Add("Apportioned payment: " + DisplayAmountText(amount));
}

// Explained, when amounts are given, by line and the amount.
void AddPayment(VPaymentList& payments, TDateTime date, double amount, std::string_view line,
                VRecentTexts<>* amounts) {
  VPayment& payment = payments.AddPayment(date, amount);
  if (amounts == nullptr) return;
  const std::string& amountText = amounts->Text(amount);
  std::string text;
  text.reserve(line.size() + amountText.size());
  text.append(line).append(amountText);
  payment.Log().Add(std::move(text));
}

}  // namespace

void VRentGenerator2::Generate(VRentReceived& rentReceived, VPaymentList& payments,
                               TDateTime startDate, TDateTime endDate, bool apportionReviews,
                               bool apportionStartExit) {
  VDates own;
  VDates& dates = PaymentDates(own);
  int paymentsPerYear = 0;
  if (!GetPaymentDates(rentReceived, startDate, endDate, dates, paymentsPerYear)) return;
  const bool advance = rentReceived.Advance;
  VRentalStream stream(RentalProfile());
  stream.Seek(startDate);
  const bool explain = Explains();
  VRecentTexts<> amountTexts;
  VRecentTexts<>* const amounts = explain ? &amountTexts : nullptr;
  payments.Reserve(payments.Count() + dates.Count());

  for (int k = 0; k < dates.Count(); ++k) {
    const TDateTime date = dates[k];
    const double rent = stream.GetAmount() / paymentsPerYear;
    // The first date in arrears and the last in advance have no period within the dates.
    const bool hasPeriod = advance ? k + 1 < dates.Count() : k > 0;
    const VPaymentPeriod period = !hasPeriod ? VPaymentPeriod{date, date}
                                  : advance  ? VPaymentPeriod{date, dates[k + 1]}
                                             : VPaymentPeriod{dates[k - 1], date};
    if (!hasPeriod || !stream.HasNextBy(period.End)) {
      AddPayment(payments, date, rent,
                 advance ? "No review due, using " : "No review occurred, using ", amounts);
      continue;
    }
    const double newRent = stream.GetNextAmount() / paymentsPerYear;
    if (!apportionReviews) {
      AddPayment(payments, date, newRent, "Review apportionment not active, using ", amounts);
    } else if (endDate <= period.End) {
      const std::string line =
          explain ? "Cashflow has ended by " + DisplayDateText(period.End) + ", using " : "";
      AddPayment(payments, date, rent, line, amounts);
    } else {
      AddApportionedPayment(payments, advance, period, stream.GetNextDate(), rent, newRent,
                            explain);
    }
    stream.MoveNext();
  }

  if (apportionStartExit) {
    ApportionStartAndEnd(payments, advance, startDate, endDate,
                         explain ? TWorking::Written : TWorking::Skipped);
  } else if (payments.Count() > 0) {
    payments.Delete(advance ? payments.Count() - 1 : 0);
  }
}

}  // namespace brantor
