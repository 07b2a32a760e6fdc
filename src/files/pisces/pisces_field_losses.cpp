/*
 * Compares parts of a model with what would come back from an export, and appends one phrase to
 * lost for each difference. Many comparisons are made against a newly constructed object, so they
 * follow its defaults; others name the expected setting outright and must be edited if it changes.
 * The functions only append and do not depend on each other's order. Their phrases are parts of a
 * sentence, without a capital or full stop, ready for the caller to list.
 */
#include "files/pisces/pisces_field_losses.h"

#include <string_view>

#include "core/model/costs/cost.h"
#include "core/model/investment/portfolio.h"
#include "core/model/producers/rent_producer.h"
#include "core/model/settings/model_options.h"
#include "core/model/tenures/head_lease.h"
#include "files/pisces/pisces_writer.h"

namespace brantor::pisces_field_losses {

namespace {

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

// One rate other than 0 is enough, a negative one included: 0, 0, 2 grows, while an empty profile
// or one of zeros does not.
bool Grows(VRateProfile& profile) {
  for (int year = 0; year < profile.GetCount(); ++year) {
    if (profile.GetRate(year) != 0) return true;
  }
  return false;
}

// Meant for schedules other than Recurring, which NoteCost handles separately; here it would fall
// into the default wording.
std::string_view ScheduleWords(TCostSchedule schedule) {
  switch (schedule) {
    case TCostSchedule::NonRecurring:
      return "paid once";
    case TCostSchedule::Trigger:
      return "paid on a trigger";
    default:
      return "paid over a void";
  }
}

// A reader knows a year, or every 1, 3 or 6 months; anything else comes back yearly.
bool CarriesFrequency(const VRecurrence& recurrence) {
  // Every 3 months passes, but every 2 months or every 2 years does not. Weekly has no case, so it
  // is always reported.
  switch (recurrence.Type) {
    case TRecurrenceType::Yearly:
      return recurrence.Frequency == 1;
    case TRecurrenceType::Monthly:
      return recurrence.Frequency == 1 || recurrence.Frequency == 3 || recurrence.Frequency == 6;
    default:
      return false;
  }
}

// Called only for costs on a recurring schedule. The tests are independent, so one cost can add
// several phrases.
void NoteRecurrence(VCost& cost, const VRecurrence& fresh, std::vector<std::string>& lost) {
  const std::string name = Quoted(cost.Name);
  const VRecurrence& recurrence = cost.Recurrence;
  if (recurrence.Amount == TRecurrenceAmount::Total) {
    lost.push_back("the cost " + name +
                   " as a total over its dates, which comes back as a yearly amount");
  }
  if (!CarriesFrequency(recurrence)) lost.push_back("how often the cost " + name + " falls due");
  // A weekly cost has already been noted for its frequency; this adds a second phrase only if its
  // weekday differs from a new cost's.
  if (recurrence.Type == TRecurrenceType::Weekly && recurrence.WeekDay != fresh.WeekDay) {
    lost.push_back("the weekday the cost " + name + " falls due on");
  }
  if (recurrence.DayOfMonth != fresh.DayOfMonth || recurrence.MonthOfYear != fresh.MonthOfYear) {
    lost.push_back("the day and month the cost " + name + " falls due on");
  }
  // A capital cost is valued from its date, which is all a reader has to start it from.
  if (cost.Type == TCostType::Capital && recurrence.StartDate != cost.Date) {
    lost.push_back("the start of the recurring cost " + name + ", which comes back on its date");
  }
}

}  // namespace

// Each setting is tested by itself, so a cost may add many phrases or none. Only the schedule is a
// choice of two paths.
void NoteCost(VCost& cost, std::vector<std::string>& lost) {
  const VCost fresh;
  const std::string name = Quoted(cost.Name);
  if (!cost.IncludeValuation) {
    lost.push_back("the cost " + name + " left out of the valuation, which comes back counted");
  }
  if (!cost.IncludeDCF) {
    lost.push_back("the cost " + name + " left out of the cash flow, which comes back counted");
  }
  // For the other schedules the change of schedule is the whole loss reported; the recurrence is
  // compared only where the cost recurs.
  if (cost.Schedule != TCostSchedule::Recurring) {
    lost.push_back("the cost " + name + " " + std::string(ScheduleWords(cost.Schedule)) +
                   ", which comes back as a recurring cost");
  } else {
    NoteRecurrence(cost, fresh.Recurrence, lost);
  }
  if (cost.Spread != 0) {
    lost.push_back("the cost " + name + " spread over " + std::to_string(cost.Spread) +
                   " periods, which comes back unspread");
  }
  if (cost.Receipt) {
    lost.push_back("the cost " + name + " as a receipt, which comes back as a payment");
  }
  // A reader gives no cost a growth profile, nor an income cost its inflation.
  if (cost.ApplyInflation && Grows(cost.GetGrowthProfile())) {
    // Both conditions are needed: a cost marked for inflation whose rates are all 0 loses nothing.
    lost.push_back("the inflation of the cost " + name);
  }
  if (cost.ApportionMethod != fresh.ApportionMethod) {
    lost.push_back("how the cost " + name + " is apportioned between the units");
  }
}

// Works out the day a reader would arrive at and compares it with the one held. The expected
// pattern is taken from a new rent producer, so it is whatever such a producer starts with. whose
// opens or completes each phrase and should read as a noun, such as "the rent".
void NoteRentReceived(const VRentReceived& received, TDateTime valuationDate,
                      const std::string& whose, std::vector<std::string>& lost) {
  const VRentProducer fresh;
  const VRentReceived& back = fresh.RentReceived;
  switch (received.Recurrence) {
    case TRentRecurrence::QuarterDays:
      if (received.QuarterDaysProfileName != back.QuarterDaysProfileName) {
        lost.push_back(whose + " received on the " + received.QuarterDaysProfileName +
                       " quarter days, which comes back on the " + back.QuarterDaysProfileName +
                       " ones");
      }
      return;
    case TRentRecurrence::Weekly:
      // Every 1, 2 or 4 weeks is kept, so a rent received every 3 weeks is noted.
      if (received.Frequency != 1 && received.Frequency != 2 && received.Frequency != 4) {
        lost.push_back("how often " + whose + " is received");
      }
      if (received.WeekDay != back.WeekDay) {
        lost.push_back("the weekday " + whose + " is received on");
      }
      return;
    case TRentRecurrence::Monthly: {
      if (received.Frequency != 1) lost.push_back("how often " + whose + " is received");
      const TDateTime written = VPISCESWriterBase::QuarterOneDate(received, valuationDate);
      // Without a written date the day falls back to 1 in advance or 31 in arrears. Rent in
      // arrears on day 15 then gives 31, which differs and is noted; day 31 would pass.
      const int day = IsEmptyDate(written) ? (received.Advance ? 1 : 31) : DayOf(written);
      if (day != received.DayOfMonth) {
        lost.push_back("the day of the month " + whose + " is received on");
      }
      return;
    }
    case TRentRecurrence::Quarterly: {
      const TDateTime written = VPISCESWriterBase::QuarterOneDate(received, valuationDate);
      const bool dated = !IsEmptyDate(written);
      // With a date, both its day and its month must match. Without one, the held day and month
      // are measured against the defaults, so a rent already on them loses nothing.
      if ((dated ? DayOf(written) : back.DayOfMonth) != received.DayOfMonth ||
          (dated ? MonthOf(written) : back.MonthOfYear) != received.MonthOfYear) {
        lost.push_back("the day and month " + whose + " is received on");
      }
      return;
    }
    default:
      // No date is worked out for the remaining patterns, so only the default day and month count
      // as kept.
      if (received.DayOfMonth != back.DayOfMonth || received.MonthOfYear != back.MonthOfYear) {
        lost.push_back("the day and month " + whose + " is received on");
      }
      return;
  }
}

// Tests named settings instead of comparing with a new head lease, so a changed default has to be
// followed here by hand.
void NoteHeadLease(const VHeadLease& headLease, std::vector<std::string>& lost) {
  if (headLease.ERV.Value != 0) lost.emplace_back("the head lease's rental value");
  if (headLease.HeadRentValuation == THeadRentValuation::CapitalValue) {
    lost.emplace_back(
        "the head rent valued as a capital value, which comes back deducted from "
        "income");
  }
  if (headLease.HeadRentDeduction == THeadRentDeduction::TotalGrossRent) {
    lost.emplace_back(
        "the head rent deducted from the total rent, which comes back deducted "
        "unit by unit");
  }
  if (headLease.HeadRentApportionMethod != TApportionMethod::Default) {
    lost.emplace_back("how the head rent is apportioned between the units");
  }
}

// The two methods follow the defaults of a new model, but the yes-or-no options are tested against
// fixed values. If one of those defaults changes, its test must change too.
void NoteModelOptions(const VModelOptions& options, std::vector<std::string>& lost) {
  const VModelOptions fresh;
  if (!options.ApportionRentStartExit) {
    lost.emplace_back(
        "the rents not apportioned at the cash flow's start and exit, which come "
        "back apportioned");
  }
  if (!options.ApportionRentReviews) {
    lost.emplace_back("the rents not apportioned at reviews, which come back apportioned");
  }
  if (options.ApportionRentMethod != fresh.ApportionRentMethod) {
    lost.emplace_back("how rents are apportioned");
  }
  if (options.ApportionMethod != fresh.ApportionMethod) {
    lost.emplace_back("how costs and head rents are apportioned between units");
  }
  if (options.YPPerp) {
    lost.emplace_back("the years' purchase taken in perpetuity beyond " +
                      std::to_string(options.YPPerpThreshold) + " years");
  }
}

void NotePortfolioDeals(const VPortfolio& portfolio, std::vector<std::string>& lost) {
  // Gives, for a purchase priced by hand, "the portfolio bought as a whole at a price set by hand,
  // which comes back bought property by property". A deal that is not aggregate adds nothing, even
  // when its price is manual.
  const auto note = [&lost](const VTransaction& deal, const std::string& done) {
    if (!deal.Aggregate) return;
    lost.push_back("the portfolio " + done + " as a whole" +
                   (deal.Method == TManualAuto::Manual ? " at a price set by hand" : "") +
                   ", which comes back " + done + " property by property");
  };
  note(portfolio.Purchase, "bought");
  note(portfolio.Sale, "sold");
  // One phrase covers all the costs, however many there are.
  if (portfolio.Costs.GetCount() > 0) lost.emplace_back("the portfolio's own costs");
}

}  // namespace brantor::pisces_field_losses
