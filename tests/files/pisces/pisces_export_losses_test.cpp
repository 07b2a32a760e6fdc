// A PISCES export names, property by property and unit by unit, what its version cannot carry and
// would change a figure; the file is written all the same, and a model it carries whole says
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/finance/loan.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_saver.h"
#include "files/pisces/pisces_writers.h"
#include "pisces_writer_fakes.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

// Kestrel Fund's one property, Kestrel Parade, valued on 1/1/2010 as its portfolio is, its cash
// flow to 2020 the portfolio's, with Unit 1 let from 2008 on rates of its own.
void BuildParade(VData& data) {
  // The name heads the lines about the portfolio itself, as in "Kestrel Fund: the valuation date".
  data.Model.Portfolio.Name = "Kestrel Fund";
  // Portfolio and property must share this date for the model to be carried whole. The
  // "portfolio's date" case moves only this one to 1/1/2011 and expects a line for it.
  data.Model.Portfolio.Date = EncodeDate(2010, 1, 1);
  VProperty& parade = data.Model.Portfolio.Properties.AddProperty();
  parade.Name = "Kestrel Parade";
  // AddProperty has already put the property in the portfolio, so it is filled in place through
  // the reference. The chained assignment gives the valuation date and the cash flow's start the
  // same day.
  parade.Date = parade.DCF->StartDate = EncodeDate(2010, 1, 1);
  parade.DCF->ExitDate = EncodeDate(2020, 1, 1);
  // The portfolio's cash flow runs as its one property's, as a reader gives it back.
  data.Model.Portfolio.DCF->StartDate = parade.DCF->StartDate;
  // The two exits must match as well. The case with the portfolio's own cash flow moves this one
  // to 2015, against the property's 2020, and the export then names the dates.
  data.Model.Portfolio.DCF->ExitDate = parade.DCF->ExitDate;
  // Unlike the property, a unit is made first and joins the collection at the end, so this pointer
  // owns it until release hands it to Add.
  std::unique_ptr<VUnit> unit = parade.Units.NewUnit();
  unit->Name = "Unit 1";
  unit->CurrentRent = Money::FromDouble(40000);
  unit->ERV.Value = 36000;
  unit->Lease.StartDate = EncodeDate(2008, 3, 25);
  unit->Lease.ExpiryDate = EncodeDate(2023, 3, 24);
  unit->Lease.ReviewFrequency = 5;
  // Five years on from the lease's start on 25/3/2008, and the first review after the valuation
  // date. The pattern goes on to 25/3/2018, and the lease ends on 24/3/2023, the day before the
  // next one would fall. Cases below put breaks and rent events on or off these dates.
  unit->NextReviewDate = EncodeDate(2013, 3, 25);
  unit->LocalCapProfile.Rate1.Value = 7;
  unit->LocalCapProfile.Rate2.Value = 8;
  parade.Units.Add(unit.release());
}

// Dereferences item 0 without a check, so BuildParade must have run on this model first.
VProperty& Parade(VData& data) {
  return *data.Model.Portfolio.Properties.GetItem(0);
}

// Needs BuildParade as well, since it goes through the parade to that property's first unit.
VUnit& Unit1(VData& data) {
  return *Parade(data).Units.GetItem(0);
}

// The roof, a capital cost of the whole property from 1/7/2010, recurring yearly from then.
VCost& Roof(VData& data) {
  // Each call makes and adds one more cost; it does not look for an existing "Roof". The name
  // matters, because the expected lines quote it.
  std::unique_ptr<VCost> cost = Parade(data).Costs.NewCost();
  cost->Name = "Roof";
  cost->Type = TCostType::Capital;
  cost->Amount = cost->ExplicitAmount = 15000;
  // The cost's own date and the start of its recurrence are kept equal so that the plain cost is
  // carried whole. Moving only the recurrence to 1/7/2011 is a case of its own, which expects the
  // start to be named.
  cost->Date = cost->Recurrence.StartDate = EncodeDate(2010, 7, 1);
  cost->DiscountRate = 8;
  // The reference is taken before release empties the pointer. The cost itself does not move, so
  // callers can go on changing it once the collection holds it.
  VCost& added = *cost;
  Parade(data).Costs.Add(cost.release());
  return added;
}

// The parade held on a long lease at a fixed head rent, Unit 1 under it.
VHeadLease& HeadLease(VData& data) {
  // Each call adds a new tenure and points Unit 1 at it, so a case that changes several things of
  // one head lease has to keep the returned reference.
  std::unique_ptr<VTenure> tenure = Parade(data).Tenures.NewTenure();
  tenure->Name = "Long leasehold";
  // The head lease belongs to the tenure, so the reference returned at the end stays good for as
  // long as the tenure does.
  VHeadLease& headLease = tenure->CreateHeadLease();
  headLease.Landlord = "Estate Trust";
  headLease.HeadRent = THeadRentMethod::Profile;
  headLease.CurrentRent = Money::FromDouble(5000);
  headLease.Lease.StartDate = EncodeDate(1990, 1, 1);
  headLease.Lease.ExpiryDate = EncodeDate(2089, 12, 31);
  headLease.Lease.ReviewFrequency = 25;
  // Reviews every 25 years from 1/1/1990 make 1/1/2015 the first one after the valuation date of
  // 1/1/2010.
  headLease.NextReviewDate = EncodeDate(2015, 1, 1);
  // The unit must be linked while the pointer still holds the tenure: after the release on the
  // next line it is null and could not be dereferenced.
  Unit1(data).TenureRef.SetObject(*tenure);
  Parade(data).Tenures.Add(tenure.release());
  return headLease;
}

// Osprey House, valued in pounds, beside the parade.
void AddOsprey(VData& data) {
  // Its dates are those of the parade, so what it adds to a model is a second property and a
  // second currency, not a second valuation date or cash flow period.
  VProperty& osprey = data.Model.Portfolio.Properties.AddProperty();
  osprey.Name = "Osprey House";
  osprey.CurrencyCode = "GBP";
  osprey.Date = osprey.DCF->StartDate = EncodeDate(2010, 1, 1);
  osprey.DCF->ExitDate = EncodeDate(2020, 1, 1);
}

// Turns on OverrideParent before handing the settings back, so that a case changes a setting which
// the property holds as its own. Cases that change valuation settings go through here and not
// straight to the property.
VValuationSettings& OwnSettings(VData& data) {
  Parade(data).ValuationSettings.OverrideParent = true;
  return Parade(data).ValuationSettings;
}

// What the export of data as version says, having written the file.
std::vector<std::string> Losses(const std::string& version, VData& data) {
  // The folder lasts only for this call, so the written file is looked at before returning and the
  // losses are returned by value.
  testing::TempFolder folder;
  VSilentProgress progress;
  // Figures and identities are passed to the writer and declared before it, so they are destroyed
  // after it.
  pisces_test::PresetFigures figures;
  pisces_test::CountedIdentities identities;
  // A fixed clock keeps the export from depending on the day the test runs.
  FixedClock clock(EncodeDate(2011, 7, 4));
  // The saver has to exist before the writer, because the writer is made on the saver's own
  // document and then passed back to it in Save.
  VPISCESSaver saver(progress, clock);
  const std::unique_ptr<VPISCESWriterBase> writer =
      CreatePISCESWriter(version, saver.Document, progress, figures, identities);
  const std::string fileName = folder.PathOf("parade.pie");
  // Expectations and not assertions, because a fatal assertion returns without a value and does
  // not compile in a function that returns one. The losses are therefore returned even after a
  // failure here.
  EXPECT_TRUE(saver.Save(fileName, data, "", *writer));
  // A loss must not stop the export, so every call also checks that the file has something in it.
  EXPECT_FALSE(pisces_test::ReadFile(fileName).empty());
  return writer->GetLosses();
}

TEST(PISCESExportLossesTest, AModelTheVersionCarriesWholeSaysNothing) {
  // This is the baseline for the table below: since the plain parade gives no line in either
  // version, a line that appears in a case comes from that case's own change.
  for (const char* version : {"1.5", "1.6.1"}) {
    VData data;
    BuildParade(data);
    EXPECT_EQ(Losses(version, data), std::vector<std::string>{}) << version;
  }
}

// Each row makes its change to a fresh parade and gives the whole list of losses expected from
// each version, which is one line or none. To cover another feature, add a row with the change and
// both texts, leaving a text empty where that version carries the feature.
TEST(PISCESExportLossesTest, EachFeatureTheVersionCannotCarryIsNamed) {
  // Lines about the property start with its name alone, and those about a unit add the unit's name
  // after a comma. Lines about a head lease use the tenure's name in the same place, as in
  // "Kestrel Parade, Long leasehold: ".
  const std::string parade = "Kestrel Parade: ";
  const std::string unit = "Kestrel Parade, Unit 1: ";
  const struct {
    const char* feature;
    std::function<void(VData&)> use;
    std::string v15;  // what 1.5 says; nothing when empty
    std::string v161;
  } cases[] = {
      {"relet terms",
       [](VData& d) {
         // Both relet terms are set here, so the line names both. The last test sets only the
         // rent-free period, and its line leaves the probability out.
         Unit1(d).NextLease.RentFreePeriod = 6;
         Unit1(d).NextLease.ReletProbability = 80;
       },
       unit + "the relet rent-free period and probability",
       unit + "the relet rent-free period and probability"},
      {"exit method",
       [](VData& d) { Unit1(d).LocalCapProfile.ExitMethod = TCapMethod::InitialYield; },
       unit + "the exit method", unit + "the exit method"},
      {"growth after the first year",
       [](VData& d) {
         // Two rates run from 2010, 2 at index 0 and 3 at index 1. Only the growth after the first
         // year is named, so the rate at index 0 is not reported as lost.
         Unit1(d).LocalGrowthProfile.StartYear = 2010;
         Unit1(d).LocalGrowthProfile.SetRate(0, 2);
         Unit1(d).LocalGrowthProfile.SetRate(1, 3);
       },
       unit + "the growth after the first year", unit + "the growth after the first year"},
      {"index-linked rent", [](VData& d) { Unit1(d).LeaseType = TLeaseType::IndexLinked; },
       unit + "the index-linked rent", unit + "the index-linked rent"},
      {"gearing", [](VData& d) { Unit1(d).Gearing = 90; }, "", unit + "the gearing"},
      {"holding over", [](VData& d) { Unit1(d).HoldingOver = true; }, "", unit + "holding over"},
      {"inactive break",
       [](VData& d) {
         // A dated tenant's break on the 2018 review date, with nothing set here to make it an
         // active one. Its date is what sets it apart from the empty slots further down, which no
         // version reports.
         auto brk = std::make_unique<VBreak>();
         brk->Date = EncodeDate(2018, 3, 25);
         brk->Tenant = true;
         Unit1(d).Breaks.Add(std::move(brk));
       },
       "", unit + "the breaks not assumed active"},
      // Every step is a fixed amount, which 1.5 writes and reads as a review.
      {"stepped rent",
       [](VData& d) {
         // Auto is turned off to make this a profile kept by hand, here with a single step to
         // 42000 on 25/3/2011. The two versions word the loss differently: 1.5 says what the step
         // turns into, 1.6.1 only that the rents were kept by hand.
         Unit1(d).RentalProfile.Auto = false;
         Unit1(d).RentalProfile.AddRow(TRentEvent::Step, TRentBasis::Amount,
                                       EncodeDate(2011, 3, 25), Money::FromDouble(42000));
       },
       unit + "the rent steps, which come back as rent reviews", unit + "the rents kept by hand"},
      {"review at rental value set by hand off the review pattern",
       [](VData& d) {
         Unit1(d).RentalProfile.Auto = false;
         // The date is two years before the unit's next review on 25/3/2013, so the row cannot
         // pass for one of the automatic profile. Its basis is the rental value, so the amount is
         // left empty, and 1.5 cannot write it as the fixed amount it accepts in the case above.
         Unit1(d).RentalProfile.AddRow(TRentEvent::Review, TRentBasis::ERV, EncodeDate(2011, 3, 25),
                                       Money());
       },
       unit + "the rents kept by hand other than fixed amounts", unit + "the rents kept by hand"},
      // Kept by hand as the automatic profile has it: a reader gives the same rows back.
      {"profile kept by hand as it is worked out",
       [](VData& d) {
         // Working the profile out comes first, so that the rows then marked as kept by hand are
         // those the automatic profile has. Turning Auto off is not a loss in itself; rows that
         // differ are.
         Unit1(d).CalcRentalProfile(Parade(d).Date, d.Model.Options);
         Unit1(d).RentalProfile.Auto = false;
       },
       "", ""},
      {"empty break slots",
       [](VData& d) {
         // Four breaks as they are constructed, with no date or party set, must not be taken for
         // breaks that were lost.
         for (int slot = 0; slot < 4; ++slot) Unit1(d).Breaks.Add(std::make_unique<VBreak>());
       },
       "", ""},
      {"cost left out of the valuation", [](VData& d) { Roof(d).IncludeValuation = false; },
       parade + "the cost \"Roof\" left out of the valuation, which comes back counted",
       parade + "the cost \"Roof\" left out of the valuation, which comes back counted"},
      {"cost left out of the cash flow", [](VData& d) { Roof(d).IncludeDCF = false; },
       parade + "the cost \"Roof\" left out of the cash flow, which comes back counted",
       parade + "the cost \"Roof\" left out of the cash flow, which comes back counted"},
      {"one-off capital cost", [](VData& d) { Roof(d).Schedule = TCostSchedule::NonRecurring; },
       parade + "the cost \"Roof\" paid once, which comes back as a recurring cost",
       parade + "the cost \"Roof\" paid once, which comes back as a recurring cost"},
      {"one-off income cost",
       [](VData& d) {
         // The reference is kept so that all three changes fall on one cost. The type decides the
         // outcome in 1.6.1: a capital cost paid once comes back as a recurring one, as in the
         // case above, while an income cost paid once is left out altogether. In 1.5 both come
         // back recurring.
         VCost& repairs = Roof(d);
         repairs.Name = "Repairs";
         repairs.Type = TCostType::Income;
         repairs.Schedule = TCostSchedule::NonRecurring;
       },
       parade + "the cost \"Repairs\" paid once, which comes back as a recurring cost",
       parade + "the cost \"Repairs\", which is left out"},
      {"cost as a total over its dates",
       [](VData& d) { Roof(d).Recurrence.Amount = TRecurrenceAmount::Total; },
       parade + "the cost \"Roof\" as a total over its dates, which comes back as a yearly amount",
       parade + "the cost \"Roof\" as a total over its dates, which comes back as a yearly amount"},
      {"spread cost", [](VData& d) { Roof(d).Spread = 4; },
       parade + "the cost \"Roof\" spread over 4 periods, which comes back unspread",
       parade + "the cost \"Roof\" spread over 4 periods, which comes back unspread"},
      {"cost's day and month",
       [](VData& d) {
         Roof(d).Recurrence.DayOfMonth = 25;
         Roof(d).Recurrence.MonthOfYear = 3;
       },
       parade + "the day and month the cost \"Roof\" falls due on",
       parade + "the day and month the cost \"Roof\" falls due on"},
      {"capital cost recurring from another date than its own",
       [](VData& d) { Roof(d).Recurrence.StartDate = EncodeDate(2011, 7, 1); },
       parade + "the start of the recurring cost \"Roof\", which comes back on its date",
       parade + "the start of the recurring cost \"Roof\", which comes back on its date"},
      {"cost carried whole", [](VData& d) { Roof(d); }, "", ""},
      {"head lease's rental value", [](VData& d) { HeadLease(d).ERV.Value = 8000; },
       "Kestrel Parade, Long leasehold: the head lease's rental value",
       "Kestrel Parade, Long leasehold: the head lease's rental value"},
      {"head lease upward only", [](VData& d) { HeadLease(d).Lease.UpwardOnly = true; },
       "Kestrel Parade, Long leasehold: the upward-only reviews", ""},
      {"head rent as a capital value",
       [](VData& d) { HeadLease(d).HeadRentValuation = THeadRentValuation::CapitalValue; },
       "Kestrel Parade, Long leasehold: the head rent valued as a capital value, which comes "
       "back deducted from income",
       "Kestrel Parade, Long leasehold: the head rent valued as a capital value, which comes "
       "back deducted from income"},
      {"head rent deducted in total",
       [](VData& d) { HeadLease(d).HeadRentDeduction = THeadRentDeduction::TotalGrossRent; },
       "Kestrel Parade, Long leasehold: the head rent deducted from the total rent, which comes "
       "back deducted unit by unit",
       "Kestrel Parade, Long leasehold: the head rent deducted from the total rent, which comes "
       "back deducted unit by unit"},
      {"head rent apportioned by area",
       [](VData& d) { HeadLease(d).HeadRentApportionMethod = TApportionMethod::Area; },
       "Kestrel Parade, Long leasehold: how the head rent is apportioned between the units",
       "Kestrel Parade, Long leasehold: how the head rent is apportioned between the units"},
      // 1.5 holds the gearing where 1.6.1 has no place a reader takes it from.
      {"geared head rent",
       [](VData& d) {
         // One head lease takes all three settings through the kept reference; calling HeadLease
         // for each would spread them over three tenures.
         VHeadLease& headLease = HeadLease(d);
         headLease.Geared = true;
         headLease.HeadRentGearedTo = THeadRentGearedTo::RentalValue;
         headLease.Gearing = 10;
       },
       "", "Kestrel Parade, Long leasehold: the head rent's gearing"},
      {"head rent paid on the Irish quarter days",
       [](VData& d) { HeadLease(d).RentReceived.QuarterDaysProfileName = "Irish"; },
       "Kestrel Parade, Long leasehold: the head rent received on the Irish quarter days, which "
       "comes back on the English Traditional ones",
       "Kestrel Parade, Long leasehold: the head rent received on the Irish quarter days, which "
       "comes back on the English Traditional ones"},
      {"rent paid on the Scottish quarter days",
       [](VData& d) { Unit1(d).RentReceived.QuarterDaysProfileName = "Scottish Traditional"; },
       unit + "rent received on the Scottish Traditional quarter days, which comes back on the "
              "English Traditional ones",
       unit + "rent received on the Scottish Traditional quarter days, which comes back on the "
              "English Traditional ones"},
      {"rent paid monthly on the 28th",
       [](VData& d) {
         // A day of the month is carried when rent is paid every month, so neither version has
         // anything to say. The next two cases show what is not carried: a longer interval, and a
         // day within the year.
         Unit1(d).RentReceived.Recurrence = TRentRecurrence::Monthly;
         Unit1(d).RentReceived.DayOfMonth = 28;
       },
       "", ""},
      {"rent paid every two months",
       [](VData& d) {
         // Monthly with a frequency of 2 means every second month. The interval is what gets lost,
         // so the line speaks of how often and not of the day.
         Unit1(d).RentReceived.Recurrence = TRentRecurrence::Monthly;
         Unit1(d).RentReceived.Frequency = 2;
       },
       unit + "how often rent is received", unit + "how often rent is received"},
      {"rent paid yearly on 29 September",
       [](VData& d) {
         // Here the yearly interval itself is not reported, only the date of 29 September within
         // the year.
         Unit1(d).RentReceived.Recurrence = TRentRecurrence::Yearly;
         Unit1(d).RentReceived.DayOfMonth = 29;
         Unit1(d).RentReceived.MonthOfYear = 9;
       },
       unit + "the day and month rent is received on",
       unit + "the day and month rent is received on"},
      {"indexation in the valuation",
       [](VData& d) {
         // The scope is a set, and this one holds the valuation as its only item.
         Unit1(d).IndexationScope = TIndexationScope{TIndexationScopeItem::Valuation};
       },
       unit + "where the rent's indexation applies", unit + "where the rent's indexation applies"},
      {"manual purchase", [](VData& d) { Parade(d).Purchase.Method = TManualAuto::Manual; },
       parade + "the purchase price set by hand", parade + "the purchase price set by hand"},
      {"manual sale", [](VData& d) { Parade(d).Sale.Method = TManualAuto::Manual; },
       parade + "the sale price set by hand", parade + "the sale price set by hand"},
      {"VAT", [](VData& d) { Parade(d).VATElected = true; }, parade + "the VAT election",
       parade + "the VAT election"},
      {"seller's costs", [](VData& d) { Parade(d).Sale.Costs.SellersCost.Amount = 2; },
       parade + "the seller's costs", parade + "the seller's costs"},
      {"single yield", [](VData& d) { Parade(d).UseSingleYield = true; },
       parade + "the single yield", parade + "the single yield"},
      {"running yields",
       [](VData& d) { OwnSettings(d).RunningYieldsBasis = TRunningYieldsBasis::Net; },
       parade + "the running yields' basis", parade + "the running yields' basis"},
      {"reversion event", [](VData& d) { OwnSettings(d).ReversionEvent = TReversionEvent::Relet; },
       parade + "the reversion event", parade + "the reversion event"},
      {"dual rate on excess", [](VData& d) { OwnSettings(d).DualRateOnExcess = true; },
       parade + "the dual rate on the excess", parade + "the dual rate on the excess"},
      {"monthly years' purchase",
       [](VData& d) { OwnSettings(d).YPMethod = TYPMethod::MonthlyInAdvance; },
       parade + "the monthly years' purchase", ""},
      {"rates for every unit", [](VData& d) { Parade(d).GlobalAssumptions.Rates.Apply = true; },
       parade + "the rates applied to every unit", parade + "the rates applied to every unit"},
      {"profiles of one name",
       [](VData& d) {
         // The property's profile keeps the rates it was constructed with, while the portfolio's
         // gets a first rate of 7, so taking one for the other would change the unit's figures.
         auto* retail = new VCapProfile(&Parade(d).CapProfiles);
         retail->Name = "Retail";
         Parade(d).CapProfiles.Add(retail);
         auto* fund = new VCapProfile(&d.Model.Portfolio.CapProfiles);
         // The trailing space is deliberate: the names still count as the same, and the expected
         // line quotes the name without the space.
         fund->Name = "Retail ";
         fund->Rate1.Value = 7;
         d.Model.Portfolio.CapProfiles.Add(fund);
         // The unit uses the portfolio's profile, and the name alone cannot tell it from the
         // property's.
         Unit1(d).CapProfileRef.SetObject(*fund);
       },
       unit + "the rates of the portfolio's capitalisation profile \"Retail\", which shares its "
              "name with one of the property's",
       unit + "the rates of the portfolio's capitalisation profile \"Retail\", which shares its "
              "name with one of the property's"},
      {"portfolio's date", [](VData& d) { d.Model.Portfolio.Date = EncodeDate(2011, 1, 1); },
       "Kestrel Fund: the valuation date", "Kestrel Fund: the valuation date"},
      {"portfolio's currency", [](VData& d) { d.Model.Portfolio.CurrencyCode = "EUR"; },
       "Kestrel Fund: the currency, without which its totals stay in GBP, unconverted into EUR",
       "Kestrel Fund: the currency, without which its totals stay in GBP, unconverted into EUR"},
      {"currency every property shares",
       [](VData& d) { d.Model.Portfolio.CurrencyCode = Parade(d).CurrencyCode = "EUR"; }, "", ""},
      {"properties in two currencies",
       [](VData& d) {
         // The portfolio and the parade share EUR, which the case above shows is no loss with one
         // property. Osprey House in GBP is what makes the currency matter, and as a second
         // property it also brings in the cash flow's dates. The two losses are joined by "and" in
         // one line.
         d.Model.Portfolio.CurrencyCode = Parade(d).CurrencyCode = "EUR";
         AddOsprey(d);
       },
       // With two properties a reader starts the portfolio's cash flow afresh.
       "Kestrel Fund: the currency, without which its totals add its properties' currencies "
       "unconverted and the cash flow's start and exit dates",
       "Kestrel Fund: the currency, without which its totals add its properties' currencies "
       "unconverted and the cash flow's start and exit dates"},
      {"portfolio's single yield", [](VData& d) { d.Model.Portfolio.UseSingleYield = true; },
       "Kestrel Fund: the single yield", "Kestrel Fund: the single yield"},
      {"portfolio's own cash flow",
       [](VData& d) {
         // The exit now differs from the property's 2020 and the rate is set as well, so the line
         // names the dates first and then the discount rate.
         d.Model.Portfolio.DCF->ExitDate = EncodeDate(2015, 1, 1);
         d.Model.Portfolio.DCF->DiscountRate = 8;
       },
       "Kestrel Fund: the cash flow's start and exit dates and the cash flow's discount rate",
       "Kestrel Fund: the cash flow's start and exit dates and the cash flow's discount rate"},
      {"loan",
       [](VData& d) {
         // The loan is built on the collection it will join and owned here until release hands it
         // over.
         auto loan = std::make_unique<VLoan>(&Parade(d).Finance.Loans);
         loan->Amount = 200000;
         loan->DebitRate = 5;
         Parade(d).Finance.Loans.Add(loan.release());
       },
       parade + "the loans", parade + "the loans"},
      {"portfolio bought as a whole at a price set by hand",
       [](VData& d) {
         // The price by hand is set together with buying the portfolio as a whole, and the one
         // line covers both. A property's own price by hand has its case further up, with a
         // wording of its own.
         d.Model.Portfolio.Purchase.Aggregate = true;
         d.Model.Portfolio.Purchase.Method = TManualAuto::Manual;
         d.Model.Portfolio.Purchase.Gross = Money::FromDouble(5000000);
       },
       "Kestrel Fund: the portfolio bought as a whole at a price set by hand, which comes back "
       "bought property by property",
       "Kestrel Fund: the portfolio bought as a whole at a price set by hand, which comes back "
       "bought property by property"},
      {"rents not apportioned at start and exit",
       [](VData& d) { d.Model.Options.ApportionRentStartExit = false; },
       "Kestrel Fund: the rents not apportioned at the cash flow's start and exit, which come "
       "back apportioned",
       "Kestrel Fund: the rents not apportioned at the cash flow's start and exit, which come "
       "back apportioned"},
      {"rents not apportioned at reviews",
       [](VData& d) { d.Model.Options.ApportionRentReviews = false; },
       "Kestrel Fund: the rents not apportioned at reviews, which come back apportioned",
       "Kestrel Fund: the rents not apportioned at reviews, which come back apportioned"},
      {"rental value from the end of rent-free periods",
       [](VData& d) { d.Model.Options.RentFreeERV = true; }, "",
       "Kestrel Fund: the rental value taken from the end of rent-free periods"},
  };
  for (const auto& c : cases) {
    for (const char* version : {"1.5", "1.6.1"}) {
      // Names the feature and the version in any failure, since all the rows share the same
      // expectation below.
      SCOPED_TRACE(std::string(c.feature) + ", " + version);
      VData data;
      // The parade has to be built before the change is made, as the changes reach into its
      // property and unit. The model is new for each version, so nothing carries over from one
      // export to the next.
      BuildParade(data);
      c.use(data);
      // One side is made a string so that the text is compared; two plain character pointers would
      // be compared by address.
      const std::string& expected = std::string(version) == "1.5" ? c.v15 : c.v161;
      // An empty text stands for an empty list and not for a list of one empty line. The whole
      // list is compared, so an unexpected extra line fails the case as much as a missing one.
      EXPECT_EQ(Losses(version, data),
                expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }
  }
}

// Two things lost of one unit share its line; each property and unit has a line of its own.
TEST(PISCESExportLossesTest, OneLinePropertyByPropertyAndUnitByUnit) {
  VData data;
  BuildParade(data);
  // The election is set before the purchase, yet the expected line names the purchase first: the
  // order within a line does not follow the order in which the model was changed.
  Parade(data).VATElected = true;
  Parade(data).Purchase.Method = TManualAuto::Manual;
  // Only the period is changed and not the probability, so the line says "the relet rent-free
  // period" and no more.
  Unit1(data).NextLease.RentFreePeriod = 3;
  Unit1(data).LocalCapProfile.ExitMethod = TCapMethod::Hardcore;
  // The property's line comes before that of its unit, and the comparison holds the export to that
  // order.
  EXPECT_EQ(Losses("1.5", data),
            (std::vector<std::string>{
                "Kestrel Parade: the purchase price set by hand and the VAT election",
                "Kestrel Parade, Unit 1: the relet rent-free period and the exit method"}));
}

}  // namespace
}  // namespace brantor
