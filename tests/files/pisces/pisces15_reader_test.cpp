/*
 * Checks how a PISCES 1.5 estate document becomes a VData model, field by field. The fixture class
 * imports one shared document afresh before each of its tests, and those tests then look at
 * different parts of the result, from the portfolio down to units, costs and cash flows. Their
 * indexes follow the order in which the import stores things, so moving an element in that
 * document can upset several tests together. The free-standing tests bring their own short XML, or
 * a progress object that cancels, to pin down odd input and interruption.
 */
#include "files/pisces/pisces15_reader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "pisces_test_files.h"

namespace brantor {
namespace {

// Takes the date in the day, month, year order that the documents use and turns it round for
// EncodeDate, which wants the year first.
TDateTime Day(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

using pisces_test::Load;

// Returns the text of the document and not its path: the cancelling test passes the same result
// straight to the XML parser.
std::string Fixture() {
  return pisces_test::Fixture("estate_1_5.pie");
}

// GoogleTest builds a new object for each test, so a test may change the model without affecting
// the next. If the load in SetUp fails, the fatal assertion keeps the test body from running on a
// half-filled model.
class PISCES15ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Load(Fixture(), data_, lines_)); }
  VProperty& Property(int index) { return *data_.Model.Portfolio.Properties.GetItem(index); }
  // Looks in the first property only; units of the second have to be reached through Property(1).
  VUnit& Unit(int index) { return *Property(0).Units.GetItem(index); }

  VData data_;
  // Messages the import gives about values it could not use. An import with nothing to report
  // leaves this empty.
  std::vector<std::string> lines_;
};

TEST_F(PISCES15ReaderTest, ReadsThePortfolioAndThePropertyLevel) {
  EXPECT_TRUE(lines_.empty());
  const VPortfolio& master = data_.Model.Portfolio;
  EXPECT_EQ(master.Name, "North Fund");
  EXPECT_EQ(master.Date, Day(25, 3, 2012));
  // Fatal on purpose, as the checks below dereference both items.
  ASSERT_EQ(master.Properties.GetCount(), 2);
  VProperty& p = Property(0);
  EXPECT_EQ(p.PISCESID, "PROP-1");
  EXPECT_EQ(p.PISCESSystem, "SRC");
  // No text of its own and a blank secondary object: the abbreviated address names it.
  EXPECT_EQ(p.Name, "Abbey Parade");
  EXPECT_EQ(p.Address.Street, "12 High St");
  EXPECT_EQ(p.Address.Town, "Leeds");
  EXPECT_EQ(p.Address.County, "West Yorkshire");
  EXPECT_EQ(p.Address.PostCode, "LS1 1AA");
  EXPECT_EQ(p.Address.Country, "UK");
  EXPECT_EQ(p.Categories.GetValue("Sector"), "Retail");
  EXPECT_EQ(p.Categories.Find("Empty"), nullptr);
  EXPECT_EQ(p.EquityShare, 50);
  EXPECT_EQ(p.Notes, "Corner site");
  EXPECT_EQ(p.Purchase.Date, Day(1, 2, 2005));
  // Money is compared through Raw() with whole-number literals, so the match is exact, with no
  // floating-point tolerance to hide a slip in the last digit.
  EXPECT_EQ(p.Purchase.Gross.Raw(), 12500000000);
  EXPECT_EQ(p.Purchase.Net.Raw(), 11800005000);
  EXPECT_EQ(p.Sale.Gross.Raw(), 20000000000);
  EXPECT_EQ(p.CurrencyCode, "GBP");
  EXPECT_EQ(p.Ref, "P-1");
  // The valuation date. Later expectations are counted from it, such as the first unit's void of 6
  // months and the cash flow's exit on 25/09/2022, so changing it in the document moves those too.
  EXPECT_EQ(p.Date, Day(25, 3, 2012));
  EXPECT_EQ(Property(1).Name, "Mill House");
}

TEST_F(PISCES15ReaderTest, ReadsTheHeadLease) {
  ASSERT_EQ(Property(0).Tenures.GetCount(), 1);
  VTenure& tenure = *Property(0).Tenures.GetItem(0);
  EXPECT_EQ(tenure.Name, "Head lease");
  EXPECT_EQ(tenure.Tag, 1);
  EXPECT_EQ(tenure.PISCESID, "TEN-1");
  ASSERT_TRUE(tenure.HasHeadLease());
  const VHeadLease& head = *tenure.HeadLease;
  // Basis 3: geared to the passing rent through a profile.
  EXPECT_TRUE(head.Geared);
  EXPECT_EQ(head.HeadRent, THeadRentMethod::Profile);
  EXPECT_EQ(head.HeadRentGearedTo, THeadRentGearedTo::PassingRent);
  EXPECT_EQ(head.HeadRentPercentage, 10);
  EXPECT_EQ(head.Gearing, 10);
  EXPECT_EQ(head.Lease.StartDate, Day(25, 12, 1990));
  // Start plus one review period: 25/12/1990 and 25 years give 25/12/2015, in step with the
  // frequency checked below.
  EXPECT_EQ(head.NextReviewDate, Day(25, 12, 2015));
  EXPECT_EQ(head.Lease.ExpiryDate, Day(24, 12, 2089));
  EXPECT_EQ(head.Lease.ReviewFrequency, 25);
  // The trailing space is expected: this name is kept as read, whereas notes are trimmed.
  EXPECT_EQ(head.Landlord, "City Estates ");
  EXPECT_EQ(head.CurrentRent.Raw(), 120000000);
  EXPECT_EQ(head.MinimumRent.BaseRent.Raw(), 50000000);
  EXPECT_EQ(head.MinimumRent.Margin.Raw(), 2500000);
  EXPECT_EQ(head.RentReceived.Recurrence, TRentRecurrence::Yearly);
  EXPECT_TRUE(head.RentReceived.Advance);
}

TEST_F(PISCES15ReaderTest, ReadsTheUnitsWithTheirLeasesRentsAndAreas) {
  ASSERT_EQ(Property(0).Units.GetCount(), 2);
  VUnit& u1 = Unit(0);
  EXPECT_EQ(u1.Name, "Unit 1");
  EXPECT_EQ(u1.Tag, 1);
  // A tie such as 45000.12345 goes to the even digit 4; rounding half up would give 45000.1235.
  EXPECT_DOUBLE_EQ(u1.ERV.Value, 45000.1234);  // four decimals, the tie to even
  EXPECT_EQ(u1.Categories.GetValue("Use"), "Shop");
  // Compares addresses: the unit must point at the tenure the property holds, not at an equal
  // copy.
  EXPECT_EQ(u1.GetTenure(), Property(0).Tenures.GetItem(0));
  EXPECT_EQ(u1.Tenant, "Bakers Ltd");
  EXPECT_EQ(u1.Ref, "L-1");
  EXPECT_EQ(u1.CurrentRent.Raw(), 400000000);
  EXPECT_EQ(u1.Gearing, 100);  // 100 leaves it
  EXPECT_EQ(u1.ActivityCode, "A1");
  EXPECT_EQ(u1.SICCode, "4724");
  EXPECT_EQ(u1.Lease.ReviewFrequency, 5);  // "-"
  EXPECT_EQ(u1.FinalVoidPeriod, 18);       // "15/6/1": 1 year 6 months, days dropped
  // Valued 25/03/2012, lease 29/09/2012, rent 25/12/2012: 188 / 30.4375 = 6.18 and
  // 87 / 30.4375 = 2.86.
  EXPECT_EQ(u1.InitialVoidPeriod, 6);
  // Counted from the lease start. From the valuation date it would be 188 + 87 = 275 days, or 9
  // months. Both periods go to the nearest month, so 2.86 rises to 3 while 6.18 falls to 6.
  EXPECT_EQ(u1.RentFreePeriod, 3);
  EXPECT_TRUE(u1.Lease.UpwardOnly);
  EXPECT_EQ(u1.Notes, "New letting");
  EXPECT_EQ(u1.RentReceived.Recurrence, TRentRecurrence::Quarterly);
  EXPECT_EQ(u1.RentReceived.DayOfMonth, 29);
  EXPECT_EQ(u1.RentReceived.MonthOfYear, 9);
  ASSERT_EQ(u1.Breaks.GetCount(), 2);
  // A position in the schedule, so it holds only while the breaks keep their order.
  EXPECT_EQ(u1.Breaks.GetActiveBreakIndex(), 1);
  EXPECT_TRUE(u1.Breaks.GetBreak(1).Tenant && u1.Breaks.GetBreak(1).Landlord);
  EXPECT_TRUE(u1.Breaks.GetBreak(0).Tenant && !u1.Breaks.GetBreak(0).Landlord);
  EXPECT_TRUE(u1.Overage.Enabled);
  EXPECT_EQ(u1.Overage.Event, TOverageEvent::Date);
  EXPECT_EQ(u1.Overage.EndDate, Day(29, 9, 2017));
  EXPECT_TRUE(u1.RentalProfile.Auto);
  ASSERT_EQ(u1.Areas.GetCount(), 3);
  EXPECT_EQ(u1.Areas.GetArea(0).Floor, "Ground");
  EXPECT_EQ(u1.Areas.GetArea(0).Type, TAreaType::Retail);
  EXPECT_EQ(u1.Areas.GetArea(0).Percentage, 90);  // "position" on a retail line: 100 - 10
  // The 10 has gone into Percentage on this line and must not turn up here as well.
  EXPECT_EQ(u1.Areas.GetArea(0).Adjustment, 0);
  EXPECT_EQ(u1.Areas.GetArea(1).Floor, "First");
  EXPECT_EQ(u1.Areas.GetArea(1).Type, TAreaType::Normal);  // code 3 is no parking
  EXPECT_EQ(u1.Areas.GetArea(1).Adjustment, 5);            // "2" without a comma
  EXPECT_EQ(u1.Areas.GetArea(2).Floor, "");
  EXPECT_EQ(u1.Areas.GetArea(2).Type, TAreaType::Parking);
  EXPECT_EQ(u1.Areas.GetArea(2).Adjustment, 0);

  VUnit& u2 = Unit(1);
  EXPECT_EQ(u2.Gearing, 80);
  EXPECT_EQ(u2.RentReceived.Recurrence, TRentRecurrence::Monthly);
  EXPECT_EQ(u2.RentReceived.DayOfMonth, 31);  // in arrears without a first quarter date
  EXPECT_TRUE(u2.OutstandingRR);
  EXPECT_EQ(u2.AnticipatedRent, 55000);
  EXPECT_EQ(u2.RentFreePeriod, 6);  // 181 / 30.4375 = 5.95
  EXPECT_EQ(u2.InitialVoidPeriod, 0);
  EXPECT_FALSE(u2.Overage.Enabled);
  // The 2016 rent is a row the automatic profile lacks; the past one and the outstanding
  // review's are not added.
  EXPECT_FALSE(u2.RentalProfile.Auto);
  // Counted instead of flagged, so that a step added twice fails too.
  int rows2016 = 0;
  for (int i = 0; i < u2.RentalProfile.GetCount(); ++i) {
    const VRentalRow& row = u2.RentalProfile.GetRow(i);
    EXPECT_NE(row.Date, Day(1, 1, 2009));
    if (row.Date == Day(24, 6, 2016)) ++rows2016;
  }
  EXPECT_EQ(rows2016, 1);
}

// The list holds property and unit costs together, checked by position. The last check shows they
// are still told apart: the property's capital total stays at the roof's 25000, where adding the
// unit's 3000 would make 28000.
TEST_F(PISCES15ReaderTest, ReadsCostsUnderTheJobOnly) {
  const VCostList& costs = Property(0).Costs;
  ASSERT_EQ(costs.GetCount(), 5);
  const VCost& roof = *costs.GetItem(0);
  EXPECT_EQ(roof.Name, "Roof");
  EXPECT_EQ(roof.Type, TCostType::Capital);
  EXPECT_EQ(roof.Amount, 25000);
  EXPECT_EQ(roof.DiscountRate, 6);
  EXPECT_TRUE(roof.ApplyInflation);
  EXPECT_EQ(roof.Date, Day(1, 6, 2012));
  EXPECT_EQ(roof.ExplicitAmount, 25000);
  const VCost& insurance = *costs.GetItem(1);
  EXPECT_EQ(insurance.Type, TCostType::Income);
  EXPECT_EQ(insurance.Amount, 1200);
  EXPECT_EQ(insurance.Recurrence.Type, TRecurrenceType::Monthly);
  EXPECT_EQ(insurance.Recurrence.Frequency, 3);
  EXPECT_EQ(insurance.Recurrence.EndDate, Day(31, 3, 2017));
  // A receipt of 5.4321 per area unit: -5.4321 rounds away from zero to -5.43.
  EXPECT_DOUBLE_EQ(costs.GetItem(2)->Amount, -5.43);
  EXPECT_EQ(costs.GetItem(2)->Basis, TCostBasis::Rate);
  // A unit's capital adjustments come before its revenue ones.
  EXPECT_EQ(costs.GetItem(3)->Amount, 3000);
  // Identity again: the cost must refer to the very unit object in this model.
  EXPECT_EQ(costs.GetItem(3)->ApplyUnitRef.GetObject(), &Unit(0));
  // Passing-rent costs keep three decimals.
  EXPECT_DOUBLE_EQ(costs.GetItem(4)->Amount, 5.432);
  // Only the property's own capital adjustments are its capital costs.
  EXPECT_EQ(GetValuation(Property(0)).CapitalCosts.Total, 25000);
}

TEST_F(PISCES15ReaderTest, ReadsValuationResultsRatesAndDCFSettings) {
  VProperty& p = Property(0);
  VValuation& valuation = GetValuation(p);
  // The figures agree with the purchasers' costs below: 1000000 - 59000 = 941000.
  EXPECT_EQ(valuation.Gross, 1000000);
  EXPECT_EQ(valuation.Net, 941000);
  EXPECT_EQ(valuation.NetNet, 930000);
  // Exact equality works for a double here because the value and the literal are the same decimal.
  // Values that went through rounding are compared with EXPECT_DOUBLE_EQ instead.
  EXPECT_EQ(valuation.InitialYield, 6.1);
  EXPECT_EQ(valuation.EquivalentYield, 6.6);
  ASSERT_EQ(valuation.RunningYields.GetCount(), 1);
  EXPECT_EQ(valuation.RunningYields.GetItem(0).NetIncome, 88000);
  // The first "Custom" child, whatever its system, has the last word on the say value.
  EXPECT_EQ(valuation.NetSay, 940000);
  EXPECT_TRUE(valuation.Locked);
  EXPECT_EQ(valuation.PurchaseCosts.PurchasersCosts.GetCount(), 2);
  EXPECT_EQ(valuation.PurchaseCosts.PurchasersCosts.Total, 59000);
  // The definition of the cost, 5.8 per cent, sits with the property's purchase, while the total
  // in money is read from the valuation.
  EXPECT_EQ(p.Purchase.Costs.PurchasersCosts.GetCost(0).Type, TAmountType::Percentage);
  EXPECT_EQ(p.Purchase.Costs.PurchasersCosts.GetCost(0).Amount, 5.8);
  EXPECT_TRUE(p.ValuationSettings.OverrideParent);
  EXPECT_EQ(p.ValuationSettings.YPMethod, TYPMethod::QuarterlyInAdvance);
  EXPECT_EQ(p.ValuationSettings.SinkingFund, 3);
  EXPECT_EQ(p.ValuationSettings.TaxRate, 40);
  EXPECT_TRUE(p.ValuationSettings.Correction);

  ASSERT_EQ(p.CapProfiles.GetCount(), 1);  // "Offices" named no unit
  const VCapProfile& shops = *p.CapProfiles.GetItem(0);
  EXPECT_EQ(shops.Name, "Shops");
  // A named profile is shared, so the unit must return the property's own object. The second unit
  // names none and must return its local one.
  EXPECT_EQ(&Unit(0).GetCapProfile(), &shops);
  EXPECT_EQ(shops.Rate1.Value, 6.5);
  EXPECT_EQ(shops.Rate2.Value, 7.25);
  EXPECT_EQ(shops.Method, TCapMethod::InitialYield);  // code 2
  EXPECT_EQ(shops.ExcessRate.Value, 8);
  EXPECT_EQ(shops.ExitRate1.Value, 7);
  EXPECT_EQ(shops.ExitRate2.Value, 7.5);
  VUnit& u2 = Unit(1);
  EXPECT_EQ(&u2.GetCapProfile(), &u2.LocalCapProfile);
  EXPECT_DOUBLE_EQ(u2.LocalCapProfile.Rate1.Value, 5.123);
  EXPECT_EQ(u2.LocalCapProfile.Method, TCapMethod::Hardcore);
  EXPECT_EQ(&u2.GetGrowthProfile(), &u2.LocalGrowthProfile);
  EXPECT_EQ(u2.LocalGrowthProfile.GetRate(0), 3);
  EXPECT_EQ(u2.LocalGrowthProfile.StartYear, 2013);

  // "0/6/10" from 25/03/2012: ten years and six months.
  EXPECT_EQ(p.DCF->StartDate, Day(25, 3, 2012));
  // Years are added first, then months, then days, and the second property below depends on it:
  // days first would run 31/01/2011, 28/02/2011, 28/02/2012 and miss 01/03/2012.
  EXPECT_EQ(p.DCF->ExitDate, Day(25, 9, 2022));
  // A negative rate becomes 0 without a message, since the first test finds no messages for this
  // same document.
  EXPECT_EQ(p.DCF->DiscountRate, 0);  // -2
  EXPECT_EQ(p.DCF->IRR, 8.5);
  // "1/1/1" from 30/01/2011: +1 year 30/01/2012, +1 month 29/02/2012, +1 day 01/03/2012.
  EXPECT_EQ(Property(1).DCF->ExitDate, Day(1, 3, 2012));
}

// The expected figures live in the shared helper, so a change in calculated results is made there.
TEST_F(PISCES15ReaderTest, TheImportedPropertyValuesAndCashFlows) {
  pisces_test::ExpectValuesAndCashFlows(Property(0), data_.Model.Options);
}

// Odd values from other programs lose the value, never the import, and say so.
TEST(PISCES15Reader, OddPeriodsAndAMissingJobDateAreDefaultedWithAMessage) {
  // Today has to be fixed, because the missing date falls back to it and the void and exit date
  // are counted from there.
  FixedClock clock(EncodeDate(2014, 6, 1));
  SetClock(&clock);
  VData data;
  std::vector<std::string> lines;
  // Three values are unusable: a 31 February and two periods with a letter for the months. Each
  // accounts for one of the three messages expected at the end.
  ASSERT_TRUE(Load(R"(<Pisces Version="1.4"><Property>A<Job Date="31/02/2012">
      <Unit Index="1"><Job><Interest LeaseStartDate="01/12/2014" EndVoidPeriod="15/x/1"/></Job></Unit>
      <DCFValuationMethod AnalysisPeriod="6/a/1"/></Job></Property></Pisces>)",
                   data, lines));
  // The clock is a local of this test, so it is taken out once the import has stored its dates.
  SetClock(nullptr);
  const VProperty& p = *data.Model.Portfolio.Properties.GetItem(0);
  // No date: valued today, 01/06/2014; the lease starts 183 days later, 6.01 months.
  EXPECT_EQ(p.Date, EncodeDate(2014, 6, 1));
  EXPECT_EQ(p.Units.GetItem(0)->InitialVoidPeriod, 6);
  // One bad part drops the whole period; keeping the readable year would give 12.
  EXPECT_EQ(p.Units.GetItem(0)->FinalVoidPeriod, 0);
  // An unreadable analysis period becomes five years from the valuation date, not the 1 year that
  // could still be read.
  EXPECT_EQ(p.DCF->ExitDate, EncodeDate(2019, 6, 1));
  EXPECT_EQ(lines.size(), 3u);
}

// A note is the whole text of its element, trimmed: every section in order, whatever splits it.
TEST(PISCES15Reader, NotesAreTheWholeTextOfTheirElements) {
  VData data;
  std::vector<std::string> lines;
  // A CDATA section cannot contain its own end mark, so the text splits it over two sections,
  // which must be joined without a gap.
  ASSERT_TRUE(Load(R"(<Pisces Version="1.5"><Property>A<Note><![CDATA[ tab ]]]]><![CDATA[> end)"
                   R"( ]]></Note><Job Date="31/03/2012"><Unit Index="1"><Job><Interest>)"
                   R"(<Note> first <ID>7</ID><![CDATA[& second ]]></Note></Interest></Job>)"
                   R"(</Unit></Job></Property></Pisces>)",
                   data, lines));
  const VProperty& property = *data.Model.Portfolio.Properties.GetItem(0);
  EXPECT_EQ(property.Notes, "tab ]]> end");
  // The child element's 7 is left out. Trimming has to come after joining: trimmed piece by piece,
  // this would read "first& second".
  EXPECT_EQ(property.Units.GetItem(0)->Notes, "first & second");
}

// A review percentage that takes the rent out of the money range costs the unit its worked-out
// rents, with a message, and never the import.
TEST(PISCES15Reader, RentsOutOfTheMoneyRangeAreRefusedWithAMessage) {
  VData data;
  std::vector<std::string> lines;
  ASSERT_TRUE(
      Load(R"(<?xml version="1.0"?><Pisces Version="1.4"><Property><Job Date="31/03/2024">)"
           R"(<Unit Index="1" ERV="46500"><Job><Interest )"
           R"(ReviewPercentage="17777777777777777777777777"/></Job></Unit></Job></Property>)"
           R"(</Pisces>)",
           data, lines));
  const VUnit& unit = *data.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0);
  // The rental value was read directly and survives; only the rents worked out from it are given
  // up, and the profile stays empty instead of partly filled.
  EXPECT_EQ(unit.ERV.Value, 46500);
  EXPECT_EQ(unit.RentalProfile.GetCount(), 0);
  // Fatal, because lines[0] is read next.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("the rents of unit 1 cannot be worked out"), std::string::npos)
      << lines[0];
}

TEST(PISCES15Reader, ACancelledReadLeavesTheModelAlone) {
  VData data;
  // Stands for a model already in use before the import starts.
  data.Model.Portfolio.Properties.AddProperty().Name = "Kept";
  pugi::xml_document document;
  // Parsed here instead of through Load, so that the reader can be given a progress object of the
  // test's own.
  document.load_string(Fixture().c_str());
  class CancelAtOnce : public VSilentProgress {
   public:
    // True from the first time it is asked, so the read is cancelled as early as it can be.
    bool Cancelled() override { return true; }
  } progress;
  VPISCES15Reader reader(document, progress);
  reader.Read(data);
  // The document has two properties, so a replaced model would show 2 and a merged one 3.
  ASSERT_EQ(data.Model.Portfolio.Properties.GetCount(), 1);
  EXPECT_EQ(data.Model.Portfolio.Properties.GetItem(0)->Name, "Kept");
}

}  // namespace
}  // namespace brantor
