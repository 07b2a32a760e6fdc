/*
 * Builds a portfolio of two properties in memory, exports it with the writer for version 1.6.1 and
 * checks what lands on disk. The fixture fills the model before each test; an export goes through
 * the saver into a temporary folder, is parsed again and has its path noted, so that tests can
 * query the tree or return to the raw bytes. The tests look up single values by XPath, compare the
 * checksum with the elements present, run a check for well-formed XML, repeat the export under
 * another locale and read a file back into a second model. Changes to the model have to precede
 * the export that should show them.
 */
#include "files/pisces/pisces16_writer.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "core/model/areas/area.h"
#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/profiles/cap_profile.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "core/xml/xml_helpers.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "files/pisces/pisces_saver.h"
#include "files/pisces/pisces_writers.h"
#include "pisces_round_trip.h"
#include "pisces_writer_fakes.h"
#include "support/comma_locale.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using pisces_test::AddCapProfile;
using pisces_test::CountedIdentities;
using pisces_test::ExpectSameHeadLease;
using pisces_test::ExpectSameUnit;
using pisces_test::LetToBaker;
using pisces_test::PresetFigures;
using pisces_test::ReadFile;

// Takes the ERV as given instead of working it out, so the caller keeps it in step with area and
// rate: 120.5 at 200 is 24100, 80 at 42.5 is 3400. Lines keep the order of the calls, which the
// expected Area indexes 1 to 3 rely on.
void AddArea(VUnit& unit, const char* description, TAreaType type, double area, double rate,
             double erv) {
  auto line = std::make_unique<VArea>();
  line->Description = description;
  line->Type = type;
  line->Area = area;
  line->Rate = rate;
  line->ERV = erv;
  unit.Areas.Add(std::move(line));
}

// Adds a break with a date of its own and leaves its BreakType as constructed. The order of calls
// matters, because SetActiveBreakIndex picks a break by its position, counted from 0.
void AddBreak(VUnit& unit, TDateTime date, bool tenant, bool landlord) {
  auto brk = std::make_unique<VBreak>();
  brk->Date = date;
  brk->Tenant = tenant;
  brk->Landlord = landlord;
  unit.Breaks.Add(std::move(brk));
}

// Returns the cost so that a caller can set what differs, such as a unit or a discount rate. The
// schedule stays as NewCost makes it; the tests count on that being recurring, since an income
// cost is otherwise not expected in the file.
VCost& AddCost(VProperty& property, const char* name, TCostType type, double amount) {
  auto cost = property.Costs.NewCost();
  cost->Name = name;
  cost->Type = type;
  cost->Amount = amount;
  cost->Recurrence.StartDate = EncodeDate(2011, 1, 1);
  cost->Date = cost->Recurrence.StartDate;
  // The reference has to be taken before release(), which leaves the unique_ptr null. The object
  // itself stays where it is when the list receives the pointer, so the reference remains usable
  // for as long as the property keeps the cost.
  VCost& added = *cost;
  property.Costs.Add(cost.release());
  return added;
}

// Works like AddCost: the list gets the released pointer and the caller a reference to the same
// unit. Units are numbered by the order of these calls, the first being Unit[1] in the file.
VUnit& AddUnit(VProperty& property, const char* name) {
  auto unit = property.Units.NewUnit();
  unit->Name = name;
  VUnit& added = *unit;
  property.Units.Add(unit.release());
  return added;
}

// Fixture holding the model and what an export needs. GoogleTest constructs a new one for each
// test, so a test may delete properties or clear the model without affecting the others.
class PISCES16WriterTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildModel(); }

  // Kept apart from SetUp so that a test can clear the model and build it again. It appends and
  // does not clear: a second call on a filled model would give four properties. The shops come
  // first, hence Property[1] in the XPath cases, and the leasehold is Property[2].
  void BuildModel() {
    data_.Model.Portfolio.Name = "North Fund";
    BuildShops(data_.Model.Portfolio.Properties.AddProperty());
    BuildLeasehold(data_.Model.Portfolio.Properties.AddProperty());
  }

  // Three units: one let with breaks and areas, paid monthly; one let without either, paid
  // quarterly; one vacant with no lease dates, paid every two weeks, with a break in years.
  static void BuildShops(VProperty& property) {
    property.Name = "Abbey Parade";
    property.Ref = "P-1";
    property.CurrencyCode = "GBP";
    // The text contains "]]>", which ends a CDATA section and so cannot stand inside a single one,
    // and a CR LF pair, which an XML parser hands on as a lone line feed. Both are needed by the
    // checks at the end of XPathTable.
    property.Notes = "Line one\r\nLine ]]> two";
    property.Dimensions = TAreaUnit::Metres;
    property.EquityShare = 12.5;
    property.Date = EncodeDate(2010, 7, 10);
    property.DCF->StartDate = property.Date;
    property.DCF->ExitDate = EncodeDate(2020, 7, 10);
    property.DCF->DiscountRate = 8.5;
    // More digits than the file carries: 9.87654321 is expected as 9.87654, and the equivalent
    // yield 7.123456 below as 7.12346.
    property.DCF->IRR = 9.87654321;
    property.ValuationSettings.OverrideParent = true;
    property.ValuationSettings.YPMethod = TYPMethod::MonthlyInAdvance;
    VValuation& valuation = GetValuation(property);
    valuation.Gross = 1234567.5;
    valuation.Net = 1200000;
    valuation.NetNet = 1190000;
    valuation.NetSay = 1150000;
    valuation.EquivalentYield = 7.123456;
    valuation.InitialYield = 6.5;
    valuation.ReversionaryYield = 7;
    property.Purchase.Gross = Money::FromDouble(950000);
    // Calculated is set by hand and is not 5.8 percent of the 950000 gross, which would be 55100.
    // The expected -58000.000 therefore shows that the stored figure is written and not worked out
    // again. Costs are positive in the model and negative in the file.
    property.Purchase.Costs.PurchasersCosts.Add({.Description = "Stamp duty",
                                                 .Type = TAmountType::Percentage,
                                                 .Amount = 5.8,
                                                 .Calculated = 58000});
    property.Purchase.Costs.PurchasersCosts.Add(
        {.Description = "Survey", .Type = TAmountType::Amount, .Amount = 1000, .Calculated = 1000});
    property.Sale.Date = EncodeDate(2020, 7, 10);
    // This half tells the rounding rules apart: away from zero gives 1000001, to the nearest even
    // number would give 1000000. The valuation's gross of 1234567.5 becomes 1234568 under either
    // rule, so it could not show the difference.
    property.Sale.Gross = Money::FromDouble(1000000.5);
    property.Sale.Costs.SellersCost.Amount = 1.5;
    property.Sale.Costs.SellersCost.Calculated = 15000;
    // The last two arguments are expected back as CapRates 1 and 2. The three methods used in the
    // model cover the codes 2 (this one), 4 (Offices) and 3 (Shortcut, on the other property).
    AddCapProfile(property, "Retail", TCapMethod::TermReversion, 6.5, 7.25).ExcessRate.Value = 8;
    AddCapProfile(property, "Offices", TCapMethod::InitialYield, 7, 7.5);
    // A tenure without a head lease. Its TenureInterest is expected to have just three attributes
    // and one child, in contrast to the leasehold's, which also carries rent, review and landlord.
    auto tenure = property.Tenures.NewTenure();
    tenure->Name = "Freehold";
    property.Tenures.Add(tenure.release());

    VUnit& shop = AddUnit(property, "Shop 1");
    LetToBaker(shop);
    shop.Notes = "Corner unit";
    shop.RentReceived.Recurrence = TRentRecurrence::Monthly;
    shop.RentReceived.Advance = true;
    // With the valuation on 10/07/2010 a monthly payment on the 25th is expected as 25/07/2010, in
    // both Qtr1Date and Qtr2Date.
    shop.RentReceived.DayOfMonth = 25;
    AddBreak(shop, EncodeDate(2013, 6, 24), true, false);
    AddBreak(shop, EncodeDate(2018, 6, 24), true, true);
    // Index 1 is the break of 24/06/2018. It is the only one expected in the file, and it also
    // ends the term for the relet date, although the lease itself runs to 23/06/2023.
    shop.Breaks.SetActiveBreakIndex(1);
    AddArea(shop, "Sales", TAreaType::Retail, 120.5, 200, 24100);
    AddArea(shop, "Store", TAreaType::Normal, 80, 42.5, 3400);
    // An area without rate or ERV adds nothing to the calculated ERV of 24100 + 3400 = 27500, yet
    // it still has to appear, as Area 3.
    AddArea(shop, "Yard", TAreaType::Site, 1, 0, 0);

    // Has no breaks and no areas, for the empty cases: a Break element whose single attribute says
    // FALSE, no Area elements and a calculated ERV of 0.
    VUnit& upper = AddUnit(property, "Upper floors");
    upper.Tenant = "Desk Co";
    upper.Ref = "U-2";
    upper.CurrentRent = Money::FromDouble(15000);
    upper.ERV.Value = 16000;
    upper.Lease.StartDate = EncodeDate(2010, 9, 29);
    upper.Lease.ExpiryDate = EncodeDate(2015, 9, 28);
    upper.FinalVoidPeriod = 6;
    upper.RentReceived.Recurrence = TRentRecurrence::Quarterly;
    upper.RentReceived.Advance = false;
    // Month and day give the first quarter date in the year of the valuation, 25/03/2010, even
    // though that day is already past on 10/07/2010.
    upper.RentReceived.MonthOfYear = 3;
    upper.RentReceived.DayOfMonth = 25;

    // Neither rent nor ERV is set here, so the property's total ERV stays at 27500 + 16000 =
    // 43500.
    VUnit& kiosk = AddUnit(property, "Kiosk");
    kiosk.RentReceived.Recurrence = TRentRecurrence::Weekly;
    // Weekly with a frequency of 2 is a payment every two weeks, expected as Periodicity 2. No Qtr
    // dates are expected for it.
    kiosk.RentReceived.Frequency = 2;
    // Three years into a lease that has no start yet.
    auto relative = std::make_unique<VBreak>();
    relative->BreakType = TBreakType::Relative;
    relative->Years = 3;
    relative->Tenant = true;
    kiosk.Breaks.Add(std::move(relative));
    kiosk.Breaks.SetActiveBreakIndex(0);

    AddCost(property, "Roof", TCostType::Capital, 500).DiscountRate = 6;
    // Tying a cost to a unit moves it in the file: it is expected under that Unit, not under the
    // property's Job. Roof and Service charge are tied to no unit and stay with the Job, which is
    // why the Job has one adjustment of each kind.
    AddCost(property, "Refit", TCostType::Capital, 300).ApplyUnitRef.SetObject(shop);
    VCost& service = AddCost(property, "Service charge", TCostType::Income, 1200);
    service.Recurrence.Type = TRecurrenceType::Monthly;
    // Every third month is a quarter, so the expected Frequency is Q although the recurrence type
    // is monthly.
    service.Recurrence.Frequency = 3;
    service.IncludeValuation = false;
    AddCost(property, "Signage", TCostType::Income, 80).ApplyUnitRef.SetObject(shop);
    // Income that does not recur is the one kind of cost not carried. If it were written, the
    // count of RevenueAdjustment under the Job would be 2 instead of 1.
    AddCost(property, "Repairs", TCostType::Income, 700).Schedule = TCostSchedule::NonRecurring;
  }

  // Held on a head lease paid on a day February lacks; two let suites; a short cash flow from
  // the end of a month.
  static void BuildLeasehold(VProperty& property) {
    property.Name = "Mill House";
    property.Ref = "P-2";
    property.Date = EncodeDate(2011, 1, 31);
    property.DCF->StartDate = property.Date;
    // The analysis period reads days/months/years. From 31 January to 1 March there is no 31
    // February to count from, which makes this short span the hard case; the shops' ten years give
    // a plain 0/0/10.
    property.DCF->ExitDate = EncodeDate(2011, 3, 1);
    property.ValuationSettings.OverrideParent = true;
    property.ValuationSettings.YPMethod = TYPMethod::AnnuallyInArrears;
    // Only the short-cut method writes its two rates as ShortCut attributes as well: 5 as the term
    // rate and 9 as the analysis rate. The Offices profile checks that other methods leave them
    // out.
    AddCapProfile(property, "Shortcut", TCapMethod::ShortcutDCF, 5, 9);
    auto tenure = property.Tenures.NewTenure();
    tenure->Name = "Long leasehold";
    // The head lease belongs to the tenure, and release() below hands over the tenure without
    // moving it, so this reference can still be filled in after the tenure has joined the
    // property.
    VHeadLease& headLease = tenure->CreateHeadLease();
    property.Tenures.Add(tenure.release());
    headLease.Landlord = "Estate Trust";
    headLease.Gearing = 100;
    headLease.HeadRentPercentage = 10;
    headLease.CurrentRent = Money::FromDouble(1250);
    headLease.Lease.StartDate = EncodeDate(1990, 1, 1);
    // The relet date expected is the day after the expiry, 01/01/2090.
    headLease.Lease.ExpiryDate = EncodeDate(2089, 12, 31);
    headLease.Lease.ReviewFrequency = 25;
    headLease.NextReviewDate = EncodeDate(2015, 1, 1);
    headLease.RentReceived.Recurrence = TRentRecurrence::Quarterly;
    headLease.RentReceived.MonthOfYear = 2;
    headLease.RentReceived.DayOfMonth = 30;
    const struct {
      const char* name;
      const char* tenant;
      double rent;
    } suites[] = {{"Suite A", "Alpha plc", 10000}, {"Suite B", "Beta LLP", 12000}};
    for (const auto& s : suites) {
      VUnit& unit = AddUnit(property, s.name);
      unit.Tenant = s.tenant;
      unit.Ref = std::string("R-") + s.name;
      unit.CurrentRent = Money::FromDouble(s.rent);
      // Keeps the ERV 500 above the rent, 10500 and 12500, so that a mix-up of the two figures
      // would show in the round trip.
      unit.ERV.Value = s.rent + 500;
      unit.Lease.StartDate = EncodeDate(2009, 3, 25);
      unit.Lease.ExpiryDate = EncodeDate(2019, 3, 24);
      unit.NextReviewDate = EncodeDate(2014, 3, 25);
    }
  }

  // Exports the model, or with keep only that property of it, and parses what was written.
  pugi::xml_document Exported(const std::string& name = "Data.pie") {
    const std::string path = folder_.PathOf(name);
    // Made anew for each export, so one file's identities do not run on into the next. The locale
    // test compares two exports byte for byte and needs both to start alike.
    CountedIdentities identities;
    VSilentProgress progress;
    VPISCESSaver saver(progress, clock_);
    // The writer fills the document owned by the saver, so the saver has to exist first and
    // outlive it. Declared in this order, the writer is destroyed before the saver.
    const auto writer = CreatePISCESWriter("1.6.1", saver.Document, progress, figures_, identities);
    // EXPECT rather than ASSERT, here and below, because GoogleTest's ASSERT macros return without
    // a value and cannot be used in a function that returns a document.
    EXPECT_TRUE(saver.Save(path, data_, "", *writer));
    // Paths are kept in the order of the exports, and tests pick them by position. An export under
    // a name used before adds the same path again, so tests that need several files at once pass
    // different names.
    written_.push_back(path);
    pugi::xml_document doc;
    // load_string parses a copy of the text, so the tree does not depend on the temporary string.
    // By default pugixml also turns CR LF into LF, which is why line breaks as written have to be
    // checked in the raw file.
    EXPECT_TRUE(doc.load_string(ReadFile(path).c_str()));
    return doc;
  }
  // Goes from the end to the start because a deletion shifts the later properties down; counting
  // up would skip some. With index 1 of two, the first is deleted and the kept one becomes item 0.
  // An index outside the list would delete them all.
  void KeepOnly(int index) {
    VPropertyList& properties = data_.Model.Portfolio.Properties;
    for (int i = properties.GetCount() - 1; i >= 0; --i) {
      if (i != index) properties.Delete(i);
    }
  }

  testing::TempFolder folder_;
  VData data_;
  // Given to the writer along with the document. With it the valuation figures set in BuildShops
  // are expected as they were set, for example a net say of 1150000.
  PresetFigures figures_;
  // Later than both valuation dates, 10/07/2010 and 31/01/2011, so a date taken from the clock by
  // mistake would differ from the property's own.
  FixedClock clock_{EncodeDate(2011, 7, 4)};
  std::vector<std::string> written_;
};

// Compares every result as text, so counts and formatted decimals fit in one table. In XPath a
// missing attribute reads as an empty string; absence is therefore tested with count(), which
// tells it from an attribute that is present but empty. Positions start at 1, where the model's
// indexes start at 0.
TEST_F(PISCES16WriterTest, XPathTable) {
  const pugi::xml_document doc = Exported();
  const struct {
    const char* xpath;
    const char* expected;
  } cases[] = {
      {"string(/Pisces/@Version)", "1.6.1"},
      // Of this system's extensions only the say value and the portfolio's date, which the
      // version's readers take.
      {"count(//Custom[not(VardelProperty) and not(VardelPortfolio)])", "0"},
      {"count(/Pisces/Group/Custom[@System='VARDEL']/VardelPortfolio/@ValuationDate)", "1"},
      {"count(/Pisces/Group/Property/Custom[@System='VARDEL']/VardelProperty)", "2"},
      {"string(//Property[1]/Custom/VardelProperty/@SayValue)", "1150000"},
      {"string(//Property[1]/Job/CapitalValuationMethod/@EquivalentYield)", "7.12346"},
      {"count(/Pisces/Group/Property)", "2"},
      {"string(//Property[1]/@Reference)", "P-1"},
      {"string(//Property[1]/@Fund)", "North Fund"},
      {"string(//Property[1]/@Dimensions)", "M"},
      {"string(//Property[2]/@Dimensions)", "F"},
      {"string(//Property[1]/Address/@AbbreviatedPropertyAddress)", "Abbey Parade"},
      {"string(//Property[1]/Address/@SecondaryAddressableObject)", "Abbey Parade"},
      {"string(//Property[1]/EquityShare/@Percentage)", "12.50000"},
      {"count(//Property[2]/Note)", "0"},
      {"string(//Property[1]/Note/ID/@System)", "Orvane Brantor"},
      // Half a unit rounds away from zero.
      {"string(//Property[1]/Sale/@GrossSalePrice)", "1000001"},
      {"string(//Property[1]/Sale/@Date)", "10/07/2020"},
      {"string(//Property[1]/Sale/@WholeOrPart)", "TRUE"},
      {"string(//Property[1]/Sale/SellersCost/@Amount)", "-1.500"},
      {"string(//Property[1]/Sale/SellersCost/@ExplicitAmount)", "-15000.000"},
      {"string(//Property[1]/Sale/SellersCost/@Basis)", "P"},
      // Nothing negated is no minus zero.
      {"string(//Property[2]/Sale/SellersCost/@Amount)", "0.000"},
      {"count(//Property[2]/Sale/@Date)", "0"},
      // The property's job is valued at its own date; a unit's job is of type 2.
      {"string(//Property[1]/Job/@Type)", "1"},
      {"string(//Property[1]/Job/@Date)", "10/07/2010"},
      {"string(//Property[1]/Job/@Company)", "Orvane"},
      {"string(//Property[1]/Job/Unit[1]/Job/@Type)", "2"},
      {"string(//Property[1]/Job/@TotalERV)", "43500"},
      {"string(//Property[1]/Job/CapitalValuationMethod/@YpFrequency)", "M"},
      {"string(//Property[1]/Job/CapitalValuationMethod/@YpOccurence)", "A"},
      {"string(//Property[2]/Job/CapitalValuationMethod/@YpFrequency)", "A"},
      {"string(//Property[2]/Job/CapitalValuationMethod/@YpOccurence)", "R"},
      {"string(//Property[1]/Job/CapitalValuationMethod/@OutputEquivalentYield)", "7.12346"},
      {"string(//Property[1]/Job/CapitalValuationMethod/@EquivalentYieldCalculatedFromDescription)",
       "GrossValue"},
      {"string(//Property[1]/Job/CapitalValuationMethod/CapitalValue/@GrossValue)", "1234568"},
      {"string(//Property[1]/Job/CapitalValuationMethod/CapitalValue/@SayValue)", "1150000"},
      {"string(//Property[1]/Job/CapitalValuationMethod/PurchasersCost[1]/text())", "Stamp duty"},
      {"string(//Property[1]/Job/CapitalValuationMethod/PurchasersCost[1]/@Basis)", "P"},
      {"string(//Property[1]/Job/CapitalValuationMethod/PurchasersCost[1]/@Amount)", "-5.800"},
      {"string(//Property[1]/Job/CapitalValuationMethod/PurchasersCost[1]/@ExplicitAmount)",
       "-58000.000"},
      {"string(//Property[1]/Job/CapitalValuationMethod/PurchasersCost[2]/@Basis)", "F"},
      // Valuation groups: indexed rates, the method's code, short-cut rates only for its method.
      {"string(//ValuationGroup[@CapitalizationCategory='Retail']/CapRates[@Index='1']/@Rate)",
       "6.500"},
      {"string(//ValuationGroup[@CapitalizationCategory='Retail']/CapRates[@Index='2']/@Rate)",
       "7.250"},
      {"string(//ValuationGroup[@CapitalizationCategory='Retail']/@OverRentedRate)", "8.00000"},
      {"string(//ValuationGroup[@CapitalizationCategory='Retail']/@Method)", "2"},
      {"string(//ValuationGroup[@CapitalizationCategory='Offices']/@Method)", "4"},
      {"count(//ValuationGroup[@CapitalizationCategory='Offices']/@*[starts-with(name(), "
       "'ShortCut')])",
       "0"},
      {"string(//ValuationGroup[@CapitalizationCategory='Shortcut']/@Method)", "3"},
      {"string(//ValuationGroup[@CapitalizationCategory='Shortcut']/@ShortCutDCFTermCapRate)",
       "5.00000"},
      {"string(//ValuationGroup[@CapitalizationCategory='Shortcut']/@ShortCutDCFAnalysisRate)",
       "9.00000"},
      {"string(//Property[1]/Job/DCFValuationMethod/@AnalysisPeriod)", "0/0/10"},
      // 31/01/2011 + 1 month = 28/02/2011, + 1 day = 01/03/2011: no negative days.
      {"string(//Property[2]/Job/DCFValuationMethod/@AnalysisPeriod)", "1/1/0"},
      {"string(//Property[1]/Job/DCFValuationMethod/@AssumedPurchasePrice)", "950000.000"},
      {"string(//Property[1]/Job/DCFValuationMethod/@DiscountRate)", "8.500"},
      {"string(//Property[1]/Job/DCFValuationMethod/@IRR)", "9.87654"},
      // Capital costs, and income costs that recur: the whole property's under its Job.
      {"count(//Property[1]/Job/CapitalAdjustment)", "1"},
      {"string(//Property[1]/Job/CapitalAdjustment/text())", "Roof"},
      {"string(//Property[1]/Job/CapitalAdjustment/@Amount)", "-500.000"},
      {"string(//Property[1]/Job/CapitalAdjustment/@DiscountRate)", "6.000"},
      {"string(//Property[1]/Job/CapitalAdjustment/@InflationProfileIndex)", "1"},
      {"string(//Property[1]/Job/CapitalAdjustment/@StartDate)", "01/01/2011"},
      {"count(//Property[1]/Job/RevenueAdjustment)", "1"},
      {"string(//Property[1]/Job/RevenueAdjustment/text())", "Service charge"},
      {"string(//Property[1]/Job/RevenueAdjustment/@Recoverable)", "TRUE"},
      {"string(//Property[1]/Job/RevenueAdjustment/@Frequency)", "Q"},
      {"string(//Property[1]/Job/RevenueAdjustment/@Amount)", "-1200.000"},
      // A unit's under the unit.
      {"string(//Property[1]/Job/Unit[1]/CapitalAdjustment/text())", "Refit"},
      {"string(//Property[1]/Job/Unit[1]/RevenueAdjustment/text())", "Signage"},
      {"count(//Unit/CapitalAdjustment) + count(//Unit/RevenueAdjustment)", "2"},
      // Units.
      {"string(//Property[1]/Job/Unit[1]/@Index)", "1"},
      {"string(//Property[1]/Job/Unit[3]/@Index)", "3"},
      {"string(//Property[1]/Job/Unit[1]/text())", "Shop 1"},
      {"string(//Property[1]/Job/Unit[1]/@NetERVUsed)", "27500"},
      // 24100 + 3400 + 0.
      {"string(//Property[1]/Job/Unit[1]/@NetCalculatedERV)", "27500"},
      {"string(//Property[1]/Job/Unit[1]/Area[1]/@Index)", "1"},
      {"string(//Property[1]/Job/Unit[1]/Area[1]/@Type)", "2"},
      {"string(//Property[1]/Job/Unit[1]/Area[1]/@Nominal)", "120.5"},
      {"string(//Property[1]/Job/Unit[1]/Area[2]/@RateOrPercentage)", "42.5"},
      {"string(//Property[1]/Job/Unit[1]/Area[3]/@Index)", "3"},
      {"string(//Property[1]/Job/Unit[1]/Area[3]/@Type)", "1"},
      {"string(//Property[1]/Job/Unit[1]/Area[3]/text())", "Yard"},
      {"string(//Property[1]/Job/Unit[2]/@NetCalculatedERV)", "0"},
      {"count(//Property[1]/Job/Unit[2]/Area)", "0"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/@Reference)", "U-1"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Note/ID/@System)", "Orvane Brantor"},
      {"count(//Property[1]/Job/Unit[2]/Job/Interest/Note)", "0"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/@LeaseExpiryDate)", "23/06/2023"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Tenant/@TradeName)", "Baker Ltd"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/RentReview/@Date)", "24/06/2013"},
      // The active break on 24/06/2018 ends the term; 3 months' void follow.
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/@ReletDate)", "24/09/2018"},
      // The day after the expiry 28/09/2015, then 6 months' void.
      {"string(//Property[1]/Job/Unit[2]/Job/Interest/@ReletDate)", "29/03/2016"},
      // No lease dates: no relet date either, nor a date for a break counted from the start.
      {"string(//Property[1]/Job/Unit[3]/Job/Interest/Break/@AssumedActive)", "TRUE"},
      {"string(//Property[1]/Job/Unit[3]/Job/Interest/Break/@WhoseOption)", "1"},
      {"count(//Property[1]/Job/Unit[3]/Job/Interest/Break/@DateAssumedActive)", "0"},
      {"count(//Property[1]/Job/Unit[3]/Job/Interest/@ReletDate)", "0"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Rent/@AdvanceOrArrears)", "1"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Rent/@Periodicity)", "4"},
      // Paid monthly on the 25th, valued 10/07/2010.
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Rent/@Qtr2Date)", "25/07/2010"},
      // And where the readers take the day from.
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Rent/@Qtr1Date)", "25/07/2010"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Rent/PaymentSchedule/@Amount)", "25000"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Rent/PaymentSchedule/@StartDate)",
       "24/06/2008"},
      // Paid quarterly from 25 March.
      {"string(//Property[1]/Job/Unit[2]/Job/Interest/Rent/@Qtr1Date)", "25/03/2010"},
      {"string(//Property[1]/Job/Unit[2]/Job/Interest/Rent/@AdvanceOrArrears)", "0"},
      {"count(//Property[1]/Job/Unit[2]/Job/Interest/Rent/@Qtr2Date)", "0"},
      // Every two weeks.
      {"string(//Property[1]/Job/Unit[3]/Job/Interest/Rent/@Periodicity)", "2"},
      {"count(//Property[1]/Job/Unit[3]/Job/Interest/Rent/@*[starts-with(name(), 'Qtr')])", "0"},
      {"string(//Property[1]/Job/Unit[3]/Job/Interest/OtherCharges/@Periodicity)", "2"},
      {"count(//Property[1]/Job/Unit[1]/Job/Interest/Break)", "1"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Break/@AssumedActive)", "TRUE"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Break/@WhoseOption)", "3"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Break/@DateAssumedActive)", "24/06/2018"},
      // And as the readers take it.
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Break/@Date)", "24/06/2018"},
      {"string(//Property[1]/Job/Unit[1]/Job/Interest/Break/@Active)", "TRUE"},
      {"string(//Property[1]/Job/Unit[2]/Job/Interest/Break/@AssumedActive)", "FALSE"},
      {"count(//Property[1]/Job/Unit[2]/Job/Interest/Break/@*)", "1"},
      // Tenure interests, after the units.
      {"string(name(//Property[1]/Job/TenureInterest/preceding-sibling::*[1]))", "Unit"},
      // Its units find it by its Index.
      {"count(//Property[1]/Job/TenureInterest/@*)", "3"},
      {"string(//Property[1]/Job/TenureInterest/@Index)", "1"},
      {"count(//Property[1]/Job/TenureInterest/*)", "1"},
      {"string(//Property[1]/Job/TenureInterest/@Description)", "Freehold"},
      {"string(//Property[1]/Job/TenureInterest/@Title)", "1"},
      {"string(//Property[2]/Job/TenureInterest/@Title)", "2"},
      {"string(//Property[2]/Job/TenureInterest/@ReletDate)", "01/01/2090"},
      {"string(//Property[2]/Job/TenureInterest/@HeadRentPercentage)", "10"},
      {"string(//Property[2]/Job/TenureInterest/Landlord/@TradeName)", "Estate Trust"},
      {"string(//Property[2]/Job/TenureInterest/RentReview/@Date)", "01/01/2015"},
      {"string(//Property[2]/Job/TenureInterest/Rent/PaymentSchedule/@Amount)", "1250"},
      // Quarterly on 30 February: the month's last day in the valuation year 2011.
      {"string(//Property[2]/Job/TenureInterest/Rent/@Qtr1Date)", "28/02/2011"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pugi::xpath_query(c.xpath).evaluate_string(doc), c.expected) << c.xpath;
  }
  // The notes verbatim, however a CDATA section has to be split; line breaks as XML reads them.
  EXPECT_EQ(GetCDataChildText(doc.select_node("//Property[1]").node(), "Note"),
            "Line one\nLine ]]> two");
  // Searches the raw bytes, since the parsed text no longer shows the carriage return. The search
  // stops at "]]" because the section may be split just before the ">".
  EXPECT_NE(ReadFile(written_.front()).find("Line one\r\nLine ]]"), std::string::npos);
}

// Every attribute of the CheckSum counts the elements of its name in the document, in the order
// the writer first counted them.
TEST_F(PISCES16WriterTest, ChecksumCountsTheElementsWritten) {
  // The Job counts are one per property and one per unit: 2 + 5 = 7 for both, 1 + 3 = 4 for the
  // shops, 1 + 2 = 3 for the leasehold. Group is expected only when there is more than one
  // property.
  const struct {
    int keep;  // -1: both properties
    const char* order;
    int jobs;
  } cases[] = {
      {-1, "Group Property Job CapitalValuationMethod DCFValuationMethod Unit TenureInterest", 7},
      {0, "Property Job CapitalValuationMethod DCFValuationMethod Unit TenureInterest", 4},
      // One property with two units: its own Job and one per unit.
      {1, "Property Job CapitalValuationMethod DCFValuationMethod Unit TenureInterest", 3},
  };
  for (const auto& c : cases) {
    // The case before may have deleted a property, and SetUp has already filled the model for the
    // first one. Without the clearing, BuildModel would add to what is there and the counts would
    // be too high.
    data_.Clear();
    BuildModel();
    if (c.keep >= 0) KeepOnly(c.keep);
    const pugi::xml_document doc = Exported();
    const pugi::xml_node checksum = doc.child("Pisces").child("CheckSum");
    ASSERT_TRUE(checksum) << c.keep;
    std::string order;
    // One pass checks both rules: attributes come in document order, so joining their names gives
    // the order of counting, and each name doubles as the element name to count.
    for (const pugi::xml_attribute attribute : checksum.attributes()) {
      order += (order.empty() ? "" : " ") + std::string(attribute.name());
      const std::string count = "count(//" + std::string(attribute.name()) + ")";
      EXPECT_EQ(pugi::xpath_query(count.c_str()).evaluate_number(doc), attribute.as_int())
          << c.keep << " " << attribute.name();
    }
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(checksum.attribute("Job").as_int(), c.jobs);
  }
}

// Covers both shapes of file, two properties inside a Group and a single one without it. The
// separate names keep the first file in place for the loop.
TEST_F(PISCES16WriterTest, XmllintAcceptsEveryFileWritten) {
  Exported("Both.pie");
  KeepOnly(1);
  Exported("One.pie");
  for (const std::string& path : written_) {
    pisces_test::ExpectWellFormed(path);
  }
}

// The same bytes whatever the locale's decimal separator.
TEST_F(PISCES16WriterTest, NumbersAndDatesIgnoreTheLocale) {
  // Has to run before the CommaLocale is constructed, as this file is the reference. The model
  // does not change in between, so a difference can only come from the second export.
  Exported("Plain.pie");
  testing::CommaLocale locale;
  if (!locale.Installed()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  Exported("Comma.pie");
  EXPECT_EQ(ReadFile(written_[1]), ReadFile(written_[0]));
}

// Only the exact text 1.6.1 selects this writer. The cases pin the fallback too: an empty version
// and the incomplete 1.6 both give the 1.5 writer.
TEST_F(PISCES16WriterTest, TheVersionPicksTheWriter) {
  VSilentProgress progress;
  pugi::xml_document document;
  CountedIdentities identities;
  const struct {
    const char* asked;
    const char* written;
  } cases[] = {{"1.6.1", "1.6.1"}, {"1.5", "1.5"}, {"", "1.5"}, {"1.6", "1.5"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CreatePISCESWriter(c.asked, document, progress, figures_, identities)->GetVersion(),
              c.written)
        << c.asked;
  }
}

TEST_F(PISCES16WriterTest, RoundTripsThroughTheReader) {
  Exported();
  VData read;
  VSilentProgress progress;
  VPISCESLoader loader(progress, written_.front(), CreatePISCESReader);
  // Opened in binary so that no platform translates line ends before the loader sees them.
  std::ifstream stream(written_.front(), std::ios::binary);
  ASSERT_TRUE(loader.Load(stream, read));
  EXPECT_EQ(read.Model.Portfolio.Name, data_.Model.Portfolio.Name);
  ASSERT_EQ(read.Model.Portfolio.Properties.GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    VProperty& original = *data_.Model.Portfolio.Properties.GetItem(i);
    VProperty& copy = *read.Model.Portfolio.Properties.GetItem(i);
    EXPECT_EQ(copy.Name, original.Name);
    EXPECT_EQ(copy.Ref, original.Ref);
    EXPECT_EQ(copy.Date, original.Date);
    EXPECT_EQ(copy.DCF->ExitDate, original.DCF->ExitDate);
    ASSERT_EQ(copy.Units.GetCount(), original.Units.GetCount());
    for (int u = 0; u < copy.Units.GetCount(); ++u) {
      // A fatal failure inside the helper only leaves the helper. This macro passes it on and ends
      // the test, so later comparisons do not run on units that already differ.
      ASSERT_NO_FATAL_FAILURE(ExpectSameUnit(*original.Units.GetItem(u), *copy.Units.GetItem(u)));
    }
    // The capital costs and recurring income costs, the units' too, with their signs.
    std::vector<std::string> written;
    // Repeats the rule for what the file carries: capital costs on any schedule, income costs only
    // if recurring. For the shops that leaves four of five, without Repairs; the leasehold has no
    // costs, so none may come back.
    for (VCost* cost : original.Costs.Items()) {
      const bool carried =
          cost->Type == TCostType::Capital || cost->Schedule == TCostSchedule::Recurring;
      if (carried) written.push_back(cost->Name);
    }
    ASSERT_EQ(copy.Costs.GetCount(), static_cast<int>(written.size()));
    for (int c = 0; c < copy.Costs.GetCount(); ++c) {
      const VCost& back = *copy.Costs.GetItem(c);
      const VCost* match = nullptr;
      // Matches by name, not by position, because unit costs are stored under their units and may
      // return in another order. This needs distinct names within a property: of two alike, the
      // last would be taken.
      for (VCost* cost : original.Costs.Items()) {
        if (cost->Name == back.Name) match = cost;
      }
      ASSERT_NE(match, nullptr) << back.Name;
      // The file holds the negated amount, -500.000 for Roof, so equality here shows that reading
      // turns the sign back.
      EXPECT_EQ(back.Amount, match->Amount) << back.Name;
      EXPECT_EQ(back.Type, match->Type) << back.Name;
    }
  }
  // The timing 1.6.1 has and 1.5 has not.
  EXPECT_EQ(read.Model.Portfolio.Properties.GetItem(0)->ValuationSettings.YPMethod,
            TYPMethod::MonthlyInAdvance);
  const VTenure& tenure = *read.Model.Portfolio.Properties.GetItem(1)->Tenures.GetItem(0);
  ASSERT_NO_FATAL_FAILURE(ExpectSameHeadLease(
      *data_.Model.Portfolio.Properties.GetItem(1)->Tenures.GetItem(0), tenure));
  EXPECT_EQ(tenure.RequireHeadLease().NextReviewDate, EncodeDate(2015, 1, 1));
  // Not carried by 1.6.1 as written and read here:
  // - rents and ERVs to the whole unit only ("0" patterns);
  // - breaks: the active one only;
  // - area floors and adjustments; income costs that do not recur.
}

}  // namespace
}  // namespace brantor
