/*
 * Builds a lease's rent payments in one pass over the payment dates, then corrects the stream.
 * Each amount is first worked out as in arrears, for the period since the date before, and a
 * stream paid in advance is then moved back one date. The ends are cut or dropped only after that
 * move, as it settles which period each payment covers.
 */
#include "engine/rents/rent_generator.h"

#include <string>

#include "core/runtime/display_text.h"
#include "core/runtime/time_factors.h"

namespace brantor {

void VRentGenerator::Generate(VRentReceived& rentReceived, VPaymentList& payments,
                              TDateTime startDate, TDateTime endDate, bool apportionReviews,
                              bool apportionStartExit) {
  payments.Clear();
  VDates own;
  VDates& dates = PaymentDates(own);
  int paymentsPerYear = 0;
  if (!GetPaymentDates(rentReceived, startDate, endDate, dates, paymentsPerYear)) return;
  const bool advance = rentReceived.Advance;

  for (int k = 0; k < dates.Count(); ++k) {
    VPayment& payment = payments.AddPayment(dates[k], 0);
    // The first date has none before it to share days with, so it takes the rent at its own date
    // even when reviews are apportioned.
    const double yearly =
        k > 0 && apportionReviews
            ? ApportionRent(Explains() ? &payment.Log() : nullptr, dates[k], dates[k - 1])
            : RentalProfile().GetAmountAtDate(dates[k]);
    payment.SetAmount(yearly / paymentsPerYear);
  }
  if (advance) payments.ShiftInAdvance();

  if (apportionStartExit) {
    payments.ApportionStart(paymentsPerYear, advance, startDate);
    payments.ApportionExit(paymentsPerYear, advance, endDate);
    return;
  }
  if (payments.Count() > 0) payments.Delete(0);
  // Counted again, as deleting the first payment may have emptied a list of one.
  if (payments.Count() > 0) payments.Delete(payments.Count() - 1);
}

double VRentGenerator::ApportionRent(VPaymentLog& lines, TDateTime paymentDate,
                                     TDateTime previousDate) const {
  return ApportionRent(&lines, paymentDate, previousDate);
}

double VRentGenerator::ApportionRent(VPaymentLog* lines, TDateTime paymentDate,
                                     TDateTime previousDate) const {
  const VRentalRow* row = RentalProfile().RowAtDate(paymentDate);
  if (row == nullptr) return 0;
  if (lines != nullptr) {
    lines->BeginBlock();
    lines->Add("Apportion Rent");
    lines->Add("--------------");
    lines->Add("This payment date: " + DisplayDateText(paymentDate));
    lines->Add("Prev payment date: " + DisplayDateText(previousDate));
    lines->Add("Review Date:  " + DisplayDateText(row->Date));
  }
  // A change on the previous date itself needs no sharing, since the new rent then holds for the
  // entire period.
  if (row->Date <= previousDate) {
    if (lines != nullptr) {
      lines->Add("No review occurred, no apportionment necessary, result is " +
                 DisplayAmountText(row->Amount));
    }
    return row->Amount;
  }
  const int whole = WholeDaysBetween(previousDate, paymentDate);
  const int firstDays = WholeDaysBetween(previousDate, row->Date);
  const double previousRent = RentalProfile().GetAmountAtDate(previousDate);
  // The cast avoids an integer division, which would give 0 for a change inside the period. With
  // 90 days and a change after 30, from 1200 to 1800 a year: 30 / 90 x 1200 = 400 and 60 / 90 x
  // 1800 = 1200, so 1600 a year, which Generate turns into 400 a payment when four are made a
  // year.
  const double firstPortion = static_cast<double>(firstDays) / whole * previousRent;
  const int secondDays = WholeDaysBetween(row->Date, paymentDate);
  const double secondPortion = static_cast<double>(secondDays) / whole * row->Amount;
  const double sum = firstPortion + secondPortion;
  if (lines != nullptr) {
    lines->Add("Review occurred AFTER the previous payment date, so we apportion");
    lines->Add("Whole period is " + std::to_string(whole) + " days");
    lines->Add("First period is " + std::to_string(firstDays) + " days");
    lines->Add("First portion from previous rent " + DisplayAmountText(previousRent) + " is " +
               DisplayAmountText(firstPortion));
    lines->Add("Second period is " + std::to_string(secondDays) + " days");
    lines->Add("Second portion from this rent " + DisplayAmountText(row->Amount) + " is " +
               DisplayAmountText(secondPortion));
    lines->Add("Result is the sum of the two portions, " + DisplayAmountText(sum));
  }
  return sum;
}

}  // namespace brantor
