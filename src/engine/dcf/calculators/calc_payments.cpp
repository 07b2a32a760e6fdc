/*
 * Turns the events of a cost into dated, explained payments. Calculate is the fixed frame: it gets
 * the events from a VCalcDates, asks the subclass for each occurrence's amount, checks its range
 * and spreads it over months. The subclasses differ in where the amount comes from and in where
 * growth enters. They keep texts for the log between occurrences, which works because the inputs
 * behind those texts do not change after construction.
 */
#include "engine/dcf/calculators/calc_payments.h"

#include <algorithm>
#include <string>

#include "core/model/areas/area_schedule.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/display_text.h"
#include "core/runtime/error.h"
#include "core/runtime/money_range.h"
#include "core/runtime/recent_texts.h"
#include "engine/dcf/calculators/cost_growth.h"
#include "engine/payments/payment_list.h"

namespace brantor {

namespace {

// Expects percentage points, so a fraction is multiplied by 100 before it comes here: a share of
// 0.25 is passed as 25.
std::string Percent(double percent) {
  return DisplayNumberText("0.000%", percent);
}

// A line that stays the same for every occurrence, worked out at its first use.
template <typename MakeLine>
const std::string& SameLine(std::string& line, MakeLine makeLine) {
  // An empty string means the line has not been made yet. Later calls skip makeLine altogether, so
  // whatever it captures must be the same for every occurrence.
  if (line.empty()) line = makeLine();
  return line;
}

void AddAdjustedLine(VPaymentLog& log, VRecentTexts<>& texts, double amount) {
  log.Add("Adjusted to " + texts.Text(amount) + " per occurrence");
}

// "<percent> of <base> = <share>", the percentage one of the calculator's own.
void AddShareLine(VPaymentLog& log, const std::string& percentOf, VRecentTexts<>& bases,
                  double base, VRecentTexts<>& shares, double share) {
  log.Add(percentOf + bases.Text(base) + " = " + shares.Text(share));
}

class VCalcAmount : public VCalcPayments {
 public:
  VCalcAmount(const VRateProfile* growthProfile, double amount, double share)
      : growthProfile_(growthProfile), amount_(amount), share_(share) {}

 protected:
  double OccurrenceAmount(VCalcDates& dates, const VDCFEvents& events, const VDCFEvent& event,
                          VPaymentLog* log, TDateTime startDate) override {
    // The amount is cut to one occurrence first, then apportioned, then grown. A total of 12,000
    // over four events at a share of 0.25 gives 3,000, then 750, and growth of 1.1 makes it 825.
    const double adjusted = dates.AdjustAmount(events, amount_);
    const double apportioned = adjusted * share_;
    if (log != nullptr) {
      log->Add(SameLine(amountLine_, [this] { return "Amount = " + DisplayAmountText(amount_); }));
      AddAdjustedLine(*log, adjustedTexts_, adjusted);
      log->Add(SameLine(apportionedBy_,
                        [this] { return "Apportioned by " + Percent(share_ * 100) + " to "; }) +
               apportionedTexts_.Text(apportioned));
    }
    // CostGrowth gets the log last, so that its working follows the lines for the figure it
    // multiplies.
    return apportioned * CostGrowth(growthProfile_, startDate, event.Date, log);
  }

 private:
  const VRateProfile* growthProfile_;
  double amount_;
  double share_;
  std::string amountLine_;
  std::string apportionedBy_;
  VRecentTexts<> adjustedTexts_;
  VRecentTexts<> apportionedTexts_;
};

class VCalcPassingRent : public VCalcPayments {
 public:
  VCalcPassingRent(const VRentalProfile& rentalProfile, double percentage)
      : profile_(rentalProfile), percentage_(percentage) {}

 protected:
  double OccurrenceAmount(VCalcDates& dates, const VDCFEvents& events, const VDCFEvent& event,
                          VPaymentLog* log, TDateTime) override {
    // Reads the rent on RentDate and not on the due date, as the two differ by a day for some
    // breaks. No growth is applied, because the profile gives the rent of that day.
    const double rent = profile_.GetAmountAtDate(event.RentDate);
    // A rent of 40,000 at 10 percent gives 4,000, which a yearly cost with four periods a year
    // then cuts to 1,000.
    const double share = rent * percentage_ / 100;
    const double amount = dates.AdjustAmount(events, share);
    if (log != nullptr) {
      log->Add("Passing Rent at " + DisplayDateText(event.RentDate) + " = " +
               rentTexts_.Text(rent));
      AddShareLine(*log, SameLine(percentOf_, [this] { return Percent(percentage_) + " of "; }),
                   rentTexts_, rent, shareTexts_, share);
      AddAdjustedLine(*log, adjustedTexts_, amount);
    }
    return amount;
  }

 private:
  const VRentalProfile& profile_;
  double percentage_;
  std::string percentOf_;
  VRecentTexts<> rentTexts_;
  VRecentTexts<> shareTexts_;
  VRecentTexts<> adjustedTexts_;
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
                          VPaymentLog* log, TDateTime) override {
    if (log != nullptr) {
      log->Add(SameLine(rentalValueLine_,
                        [this] { return "Rental value = " + DisplayAmountText(rentalValue_); }));
    }
    double value = rentalValue_;
    // Growth runs from the base date and not from the window's start, which is why the start date
    // goes unused. An occurrence on or before the base date takes the value as it stands.
    if (event.Date > baseDate_) value *= CostGrowth(growthProfile_, baseDate_, event.Date, log);
    // The percentage is taken of the grown value: 100,000 grown by 1.05 is 105,000, and 10 percent
    // of that is 10,500.
    const double share = percentage_ / 100 * value;
    const double amount = dates.AdjustAmount(events, share);
    if (log != nullptr) {
      AddShareLine(*log, SameLine(percentOf_, [this] { return Percent(percentage_) + " of "; }),
                   valueTexts_, value, shareTexts_, share);
      AddAdjustedLine(*log, adjustedTexts_, amount);
    }
    return amount;
  }

 private:
  const VRateProfile* growthProfile_;
  double rentalValue_;
  double percentage_;
  TDateTime baseDate_;
  std::string rentalValueLine_;
  std::string percentOf_;
  VRecentTexts<> valueTexts_;
  VRecentTexts<> shareTexts_;
  VRecentTexts<> adjustedTexts_;
};

class VCalcRate : public VCalcPayments {
 public:
  // The area is read once, here, so later changes to the schedule do not reach this calculator.
  // The schedule itself is not kept.
  VCalcRate(const VAreaSchedule& areaSchedule, const VRateProfile* growthProfile, double rate)
      : area_(areaSchedule.GetTotalArea()), growthProfile_(growthProfile), rate_(rate) {}

 protected:
  double OccurrenceAmount(VCalcDates& dates, const VDCFEvents& events, const VDCFEvent& event,
                          VPaymentLog* log, TDateTime startDate) override {
    // An area of 2,000 at a rate of 1.5 is 3,000 a year, or 750 an occurrence with four periods a
    // year. The product is the same for every occurrence, so its log line can be kept.
    const double annual = area_ * rate_;
    const double amount = dates.AdjustAmount(events, annual);
    if (log != nullptr) {
      log->Add(SameLine(annualLine_, [this, annual] {
        return "Annual Amount = " + DisplayAmountText(area_) + " * " +
               DisplayNumberText("0.000", rate_) + " = " + DisplayAmountText(annual);
      }));
      AddAdjustedLine(*log, adjustedTexts_, amount);
    }
    return amount * CostGrowth(growthProfile_, startDate, event.Date, log);
  }

  // A unit measured only in ITZA lines has no area to charge.
  bool Pays() const override { return area_ != 0; }

 private:
  double area_;
  const VRateProfile* growthProfile_;
  double rate_;
  std::string annualLine_;
  VRecentTexts<> adjustedTexts_;
};

}  // namespace

void VCalcPayments::Calculate(VCalcDates& dates, VPaymentList& payments, TDateTime startDate,
                              TDateTime endDate) {
  VDCFEvents events;
  // The whole list is needed before the first amount is worked out, since AdjustAmount may divide
  // by its length.
  dates.GenerateEvents(events, startDate, endDate);
  // Cleared ahead of the Pays check, so that a calculator with nothing to pay leaves an empty list
  // and not the payments of an earlier run.
  payments.Clear();
  if (!Pays()) return;
  for (const VDCFEvent& event : events) {
    VPayment& payment = payments.AddEmpty();
    payment.SetDate(event.Date);
    // A null log tells the calculators to skip their explanations; the amounts come out the same
    // either way.
    VPaymentLog* log = Working == TWorking::Written ? &payment.Log() : nullptr;
    const double amount = OccurrenceAmount(dates, events, event, log, startDate);
    // Tests the whole occurrence before it is spread, as the parts could fit where their sum does
    // not. When this raises, the list already holds the earlier payments and a dated entry for
    // this one.
    if (!MoneyHolds(amount)) {
      throw EVMoneyRangeError("The amount of " + Item + " due on " + DisplayDateText(event.Date) +
                              " is too large to work out");
    }
    Spread(payments, payment, event, amount);
  }
}

// Fills in the payment already made for the due date and appends the rest. All writing to first is
// done before the loop appends, so nothing depends on that reference once the list grows.
void VCalcPayments::Spread(VPaymentList& payments, VPayment& first, const VDCFEvent& event,
                           double amount) {
  const int months = std::min(event.SpreadMonths, kMaxSpreadMonths);
  // A spread of 0 or 1, or a negative one, means a single payment of the full amount on the due
  // date.
  if (months < 2) {
    first.SetAmount(amount);
    return;
  }
  // The first payment counts as one of the months: 1,200 over 12 is 100 on the due date and eleven
  // follow-on payments of 100.
  const double part = amount / months;
  first.SetAmount(part);
  const bool explain = Working == TWorking::Written;
  if (explain) {
    first.Log().Add("*** Spread Details ***");
    first.Log().Add("Payment spread over " + std::to_string(months) + " months");
    first.Log().Add("One payment of " + DisplayAmountText(amount) + " becomes " +
                    std::to_string(months) + " payments of " + DisplayAmountText(part));
  }
  for (int k = 1; k < months; ++k) {
    // Each date is counted from the event and not from the payment before it, so an adjustment for
    // a short month cannot carry over into the next. The dates are not held to the window, so a
    // spread begun near its end runs past it.
    VPayment& payment = payments.AddPayment(IncMonth(event.Date, k), part);
    if (explain) payment.Log().Add("Follow on spread payment");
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
