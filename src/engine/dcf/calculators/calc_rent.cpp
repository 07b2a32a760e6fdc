/*
 * Works out a unit's head rent in two ways. The linked one mirrors the unit's payments, date for
 * date, and so needs that list filled beforehand. The other rewrites a working copy of the head
 * lease's profile into the unit's share and has a rent generator turn its rows into payments.
 */
#include "engine/dcf/calculators/calc_rent.h"

#include <vector>

#include "core/model/settings/model_options.h"
#include "core/model/tenures/minimum_rent.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/display_text.h"
#include "core/runtime/error.h"
#include "core/runtime/money_range.h"
#include "engine/dcf/calculators/calc_base.h"
#include "engine/payments/payment_list.h"
#include "engine/rents/create_rent_generator.h"

namespace brantor {

void VCalcLinkedRent::Calculate(VPaymentList& payments, TDateTime, TDateTime) {
  payments.Clear();
  // Tested before the payment frequency, so a unit without payments gives an empty list and no
  // error.
  if (UnitPayments.Count() == 0) return;
  if (PaymentsPerYear <= 0) {
    RaiseError("The head rent of " + Item +
               " follows a rent paid no times a year, so it cannot be worked out");
  }
  for (int i = 0; i < UnitPayments.Count(); ++i) {
    const VPayment& unitPayment = UnitPayments.GetItem(i);
    VPayment& payment = payments.AddEmpty();
    payment.SetDate(unitPayment.Date());
    std::vector<std::string> lines;
    // A payment of 2,500 made four times a year goes in as 10,000; a yearly head rent of 1,000
    // coming back is paid as 250.
    const double yearly = MinimumRent.CalcPercentageHeadRent(
        nullptr, Working == TWorking::Written ? &lines : nullptr,
        PaymentsPerYear * unitPayment.Amount(), HeadRentPercentage, Share);
    for (std::string& line : lines) payment.Log().Add(std::move(line));
    payment.SetAmount(yearly / PaymentsPerYear);
  }
}

void VCalcHeadLeaseProfile::Calculate(VPaymentList& payments, TDateTime startDate,
                                      TDateTime endDate) {
  // The rows are changed in place below, so without this refill a second run would apply the share
  // twice.
  Profile.Assign(SourceProfile);
  const bool explain = Working == TWorking::Written;
  for (int i = 0; i < Profile.GetCount(); ++i) {
    VRentalRow& row = Profile.GetRow(i);
    std::vector<std::string>* log = explain ? &row.Log : nullptr;
    if (row.Basis == TRentBasis::Geared) {
      const double base = CalcBase.GetAmount(log, startDate, row.Date);
      // On a geared row the amount goes in as a percentage and is replaced by the rent worked out
      // from it.
      row.Amount = MinimumRent.CalcPercentageHeadRent(nullptr, log, base, row.Amount, Share);
    } else {
      row.Amount *= Share;
      if (explain) {
        row.Log.push_back("Head rent amount apportioned to " +
                          DisplayNumberText("0.000%", Share * 100));
      }
    }
    if (!MoneyHolds(row.Amount)) {
      throw EVMoneyRangeError("The head rent of " + Item + " from " + DisplayDateText(row.Date) +
                              " is too large to work out");
    }
  }
  payments.Clear();
  // A generator run backwards would invent rent.
  if (!(startDate < endDate)) return;
  CreateRentGenerator(Options, Profile, Working)
      ->Generate(RentReceived, payments, startDate, endDate, Options.ApportionRentReviews,
                 Options.ApportionRentStartExit);
}

}  // namespace brantor
