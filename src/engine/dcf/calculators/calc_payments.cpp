#include "engine/dcf/calculators/calc_payments.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/model/areas/area_schedule.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/display_text.h"
#include "core/runtime/error.h"
#include "engine/dcf/calculators/cost_growth.h"
#include "engine/payments/payment_list.h"

namespace brantor {

namespace {

std::string Percent(double percent) {
  return DisplayNumberText("0.000%", percent);
}

void AddAdjustedLine(VPayment& payment, double amount) {
  payment.Log().Add("Adjusted to " + DisplayAmountText(amount) + " per occurrence");
}

class VCalcAmount : public VCalcPayments {
 public:
  VCalcAmount(const VRateProfile* growthProfile, double amount, double share)
      : growthProfile_(growthProfile), amount_(amount), share_(share) {}

 protected:
  double OccurrenceAmount(VCalcDates& dates, const VDCFEvents& events, const VDCFEvent& event,
                          VPayment& payment, TDateTime startDate) override {
    const double adjusted = dates.AdjustAmount(events, amount_);
    const double apportioned = adjusted * share_;
    payment.Log().Add("Amount = " + DisplayAmountText(amount_));
    AddAdjustedLine(payment, adjusted);
    payment.Log().Add("Apportioned by " + Percent(share_ * 100) + " to " +
                      DisplayAmountText(apportioned));
    return apportioned * CostGrowth(growthProfile_, startDate, event.Date, payment.Log());
  }

 private:
  const VRateProfile* growthProfile_;
  double amount_;
  double share_;
};

class VCalcPassingRent : public VCalcPayments {
 public:
  VCalcPassingRent(const VRentalProfile& rentalProfile, double percentage)
      : profile_(rentalProfile), percentage_(percentage) {}

 protected:
  double OccurrenceAmount(VCalcDates& dates, const VDCFEvents& events, const VDCFEvent& event,
                          VPayment& payment, TDateTime) override {
    const double rent = profile_.GetAmountAtDate(event.RentDate);
    const double share = rent * percentage_ / 100;
    payment.Log().Add("Passing Rent at " + DisplayDateText(event.RentDate) + " = " +
                      DisplayAmountText(rent));
    payment.Log().Add(Percent(percentage_) + " of " + DisplayAmountText(rent) + " = " +
                      DisplayAmountText(share));
    const double amount = dates.AdjustAmount(events, share);
    AddAdjustedLine(payment, amount);
    return amount;
  }

 private:
  const VRentalProfile& profile_;
  double percentage_;
};

class VCalcRentalValue : public VCalcPayments {
 public:
  VCalcRentalValue(const VRateProfile* growthProfile, double rentalValue, double percentage,
                   TDateTime baseDate)
      : growthProfile_(growthProfile),
        rentalValue_(rentalValue),
        percentage_(percentage),
        baseDate_(baseDate) {}

 protected:
  double OccurrenceAmount(VCalcDates& dates, const VDCFEvents& events, const VDCFEvent& event,
                          VPayment& payment, TDateTime) override {
    payment.Log().Add("Rental value = " + DisplayAmountText(rentalValue_));
    double value = rentalValue_;
    if (event.Date > baseDate_) {
      value *= CostGrowth(growthProfile_, baseDate_, event.Date, payment.Log());
    }
    const double share = percentage_ / 100 * value;
    payment.Log().Add(Percent(percentage_) + " of " + DisplayAmountText(value) + " = " +
                      DisplayAmountText(share));
    const double amount = dates.AdjustAmount(events, share);
    AddAdjustedLine(payment, amount);
    return amount;
  }

 private:
  const VRateProfile* growthProfile_;
  double rentalValue_;
  double percentage_;
  TDateTime baseDate_;
};

class VCalcRate : public VCalcPayments {
 public:
  VCalcRate(const VAreaSchedule& areaSchedule, const VRateProfile* growthProfile, double rate)
      : area_(areaSchedule.GetTotalArea()), growthProfile_(growthProfile), rate_(rate) {}

 protected:
  double OccurrenceAmount(VCalcDates& dates, const VDCFEvents& events, const VDCFEvent& event,
                          VPayment& payment, TDateTime startDate) override {
    const double annual = area_ * rate_;
    payment.Log().Add("Annual Amount = " + DisplayAmountText(area_) + " * " +
                      DisplayNumberText("0.000", rate_) + " = " + DisplayAmountText(annual));
    const double amount = dates.AdjustAmount(events, annual);
    AddAdjustedLine(payment, amount);
    return amount * CostGrowth(growthProfile_, startDate, event.Date, payment.Log());
  }

  // A unit measured only in ITZA lines has no area to charge.
  bool Pays() const override { return area_ != 0; }

 private:
  double area_;
  const VRateProfile* growthProfile_;
  double rate_;
};

}  // namespace

void VCalcPayments::Calculate(VCalcDates& dates, VPaymentList& payments, TDateTime startDate,
                              TDateTime endDate) {
  VDCFEvents events;
  dates.GenerateEvents(events, startDate, endDate);
  payments.Clear();
  if (!Pays()) return;
  for (const VDCFEvent& event : events) {
    VPayment& payment = payments.AddEmpty();
    payment.SetDate(event.Date);
    const double amount = OccurrenceAmount(dates, events, event, payment, startDate);
    if (!std::isfinite(amount)) {
      RaiseError("The amount of " + Item + " due on " + DisplayDateText(event.Date) +
                 " is too large to work out");
    }
    Spread(payments, payment, event, amount);
  }
}

void VCalcPayments::Spread(VPaymentList& payments, VPayment& first, const VDCFEvent& event,
                           double amount) {
  const int months = std::min(event.SpreadMonths, kMaxSpreadMonths);
  if (months < 2) {
    first.SetAmount(amount);
    return;
  }
  const double part = amount / months;
  first.SetAmount(part);
  first.Log().Add("*** Spread Details ***");
  first.Log().Add("Payment spread over " + std::to_string(months) + " months");
  first.Log().Add("One payment of " + DisplayAmountText(amount) + " becomes " +
                  std::to_string(months) + " payments of " + DisplayAmountText(part));
  for (int k = 1; k < months; ++k) {
    payments.AddPayment(IncMonth(event.Date, k), part).Log().Add("Follow on spread payment");
  }
}

std::unique_ptr<VCalcPayments> VCalcPayments::CreateAmount(const VRateProfile* growthProfile,
                                                           double amount, double share) {
  return std::make_unique<VCalcAmount>(growthProfile, amount, share);
}

std::unique_ptr<VCalcPayments> VCalcPayments::CreatePassingRent(const VRentalProfile& rentalProfile,
                                                                double percentage) {
  return std::make_unique<VCalcPassingRent>(rentalProfile, percentage);
}

std::unique_ptr<VCalcPayments> VCalcPayments::CreateRentalValue(const VRateProfile* growthProfile,
                                                                double rentalValue,
                                                                double percentage,
                                                                TDateTime baseDate) {
  return std::make_unique<VCalcRentalValue>(growthProfile, rentalValue, percentage, baseDate);
}

std::unique_ptr<VCalcPayments> VCalcPayments::CreateRate(const VAreaSchedule& areaSchedule,
                                                         const VRateProfile* growthProfile,
                                                         double rate) {
  return std::make_unique<VCalcRate>(areaSchedule, growthProfile, rate);
}

}  // namespace brantor
