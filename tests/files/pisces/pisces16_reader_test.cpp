#include "files/pisces/pisces16_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "engine/valuation/valuation.h"
#include "pisces_test_files.h"

namespace brantor {
namespace {

using pisces_test::Load;

TDateTime Day(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

class PISCES16ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock(&clock_);
    ASSERT_TRUE(Load(pisces_test::Fixture("estate_1_6_1.pie"), data_, lines_));
  }
  void TearDown() override { SetClock(nullptr); }
  VProperty& Property(int index) { return *data_.Model.Portfolio.Properties.GetItem(index); }
  VUnit& Unit(int index) { return *Property(0).Units.GetItem(index); }

  FixedClock clock_{EncodeDate(2014, 5, 15)};
  VData data_;
  std::vector<std::string> lines_;
};

TEST_F(PISCES16ReaderTest, ReadsThePortfolioAndThePropertyLevel) {
  EXPECT_TRUE(lines_.empty());
  const VPortfolio& master = data_.Model.Portfolio;
  EXPECT_EQ(master.Name, "South Fund");
  EXPECT_EQ(master.Date, Day(30, 6, 2012));
  EXPECT_FALSE(data_.Model.Options.RentFreeERV);  // the compatibility extension is not read
  ASSERT_EQ(master.Properties.GetCount(), 3);
  VProperty& p = Property(0);
  EXPECT_EQ(p.Name, "Corn Exchange");
  EXPECT_EQ(p.PISCESID, "PROP-1");
  EXPECT_EQ(p.Address.Street, "3 Market St");
  EXPECT_EQ(p.Address.Town, "York");
  EXPECT_EQ(p.Categories.GetValue("Sector"), "Retail");
  EXPECT_EQ(p.EquityShare, 75);
  // Thousands written with commas, and with points before a decimal comma.
  EXPECT_EQ(p.Purchase.Gross.Raw(), 12500000000);
  EXPECT_EQ(p.Purchase.Net.Raw(), 11800005000);
  EXPECT_EQ(p.Date, Day(30, 6, 2012));
  EXPECT_EQ(p.DCF->StartDate, Day(30, 6, 2012));
  VValuation& valuation = GetValuation(p);
  EXPECT_EQ(valuation.NetSay, 1500000);
  EXPECT_FALSE(valuation.Locked);  // not read in this version
  // A job of type 2 is valued today whatever its date.
  EXPECT_EQ(Property(1).Name, "Mill House");
  EXPECT_EQ(Property(1).Date, Day(15, 5, 2014));
  EXPECT_EQ(Property(1).DCF->StartDate, Day(15, 5, 2014));
  // No address and no text of its own.
  EXPECT_EQ(Property(2).Name, "");
  EXPECT_EQ(Property(2).Date, Day(30, 1, 2011));
}

TEST_F(PISCES16ReaderTest, ReadsTheHeadLeaseFromItsRentElement) {
  ASSERT_EQ(Property(0).Tenures.GetCount(), 1);
  VTenure& tenure = *Property(0).Tenures.GetItem(0);
  EXPECT_EQ(tenure.Name, " Head lease ");
  EXPECT_EQ(tenure.Tag, 1);
  EXPECT_EQ(tenure.PISCESID, "TEN-1");
  ASSERT_TRUE(tenure.HasHeadLease());
  const VHeadLease& head = *tenure.HeadLease;
  EXPECT_TRUE(head.Geared);
  EXPECT_EQ(head.HeadRent, THeadRentMethod::Profile);
  EXPECT_EQ(head.HeadRentGearedTo, THeadRentGearedTo::PassingRent);
  EXPECT_EQ(head.HeadRentPercentage, 10);
  EXPECT_EQ(head.Gearing, 0);  // left as made
  EXPECT_EQ(head.Lease.StartDate, Day(25, 12, 1990));
  EXPECT_EQ(head.Lease.ExpiryDate, Day(24, 12, 2089));
  EXPECT_EQ(head.Lease.ReviewFrequency, 25);
  EXPECT_EQ(head.Landlord, "City Estates");
  // Schedules from 2000, 2010 and 2015, valued in 2012: the 2010 one is passing.
  EXPECT_EQ(head.CurrentRent.Raw(), 120000000);
  EXPECT_EQ(head.NextReviewDate, Day(25, 12, 2015));
  EXPECT_TRUE(head.Lease.UpwardOnly);
  EXPECT_EQ(head.MinimumRent.BaseRent.Raw(), 50000000);
  EXPECT_EQ(head.MinimumRent.Margin.Raw(), 2500000);
  EXPECT_EQ(head.RentReceived.Recurrence, TRentRecurrence::Yearly);
  EXPECT_TRUE(head.RentReceived.Advance);
}

TEST_F(PISCES16ReaderTest, ReadsALetUnitWithItsTenantReviewsAndSchedules) {
  ASSERT_EQ(Property(0).Units.GetCount(), 2);
  VUnit& u = Unit(0);
  EXPECT_EQ(u.Name, "Shop 1");
  EXPECT_EQ(u.Tag, 1);
  EXPECT_EQ(u.ERV.Value, 45000);
  EXPECT_EQ(u.ActivityCode, "A1");
  EXPECT_EQ(u.Categories.GetValue("Use"), "Shop");
  EXPECT_EQ(u.Tenant, "Bakers Ltd");
  EXPECT_EQ(u.SICCode, "4724");
  EXPECT_EQ(u.Ref, "L-1");
  EXPECT_EQ(u.LeaseType, TLeaseType::Normal);
  EXPECT_EQ(u.Lease.StartDate, Day(1, 1, 2005));
  EXPECT_EQ(u.Lease.ExpiryDate, Day(31, 12, 2024));
  EXPECT_EQ(u.Lease.ReviewFrequency, 5);  // "-"
  // Reviews listed 2016 then 2011: the latest counts, upward only from the interest.
  EXPECT_EQ(u.NextReviewDate, Day(24, 6, 2016));
  EXPECT_TRUE(u.Lease.UpwardOnly);
  // 2005, 2010 and 2015 schedules, valued 30/06/2012: the 2010 rent passes.
  EXPECT_EQ(u.CurrentRent.Raw(), 450000000);
  EXPECT_EQ(u.RentReceived.Recurrence, TRentRecurrence::Quarterly);
  EXPECT_FALSE(u.RentReceived.Advance);  // "AdvanceOrArrears" 2
  EXPECT_EQ(u.RentReceived.DayOfMonth, 25);
  EXPECT_EQ(u.RentReceived.MonthOfYear, 3);
  EXPECT_EQ(u.FinalVoidPeriod, 18);  // "0/6/1": a year and six months
  EXPECT_EQ(u.RentFreePeriod, 3);    // 90 days / 30.4375 = 2.96
  EXPECT_EQ(u.InitialVoidPeriod, 0);
  EXPECT_EQ(u.Notes, "Corner shop");
  EXPECT_EQ(u.Gearing, 100);  // "ReviewPercentage" is not read
  ASSERT_EQ(u.Breaks.GetCount(), 1);
  EXPECT_EQ(u.Breaks.GetActiveBreakIndex(), 0);
  EXPECT_TRUE(u.Breaks.GetBreak(0).Tenant && u.Breaks.GetBreak(0).Landlord);
  EXPECT_TRUE(u.Overage.Enabled);  // no "ValueOverRented": as constructed
  ASSERT_EQ(u.Areas.GetCount(), 1);
  EXPECT_EQ(u.Areas.GetArea(0).Floor, "Ground");  // level "1.0"
  EXPECT_EQ(u.Areas.GetArea(0).Area, 1000);
  EXPECT_EQ(u.Areas.GetArea(0).Type, TAreaType::Retail);
  EXPECT_EQ(u.Areas.GetArea(0).Percentage, 90);
  // A growth rate makes a property profile named after the tenant.
  ASSERT_EQ(Property(0).GrowthProfiles.GetCount(), 1);
  VRateProfile& growth = *Property(0).GrowthProfiles.GetItem(0);
  EXPECT_EQ(growth.Name, "Bakers Ltd");
  EXPECT_EQ(&u.GetGrowthProfile(), &growth);
  EXPECT_EQ(growth.GetRate(0), 3.5);
  EXPECT_EQ(growth.StartYear, 2013);
}

TEST_F(PISCES16ReaderTest, ReadsAnIndexLinkedUnitWithAnOutstandingReview) {
  VUnit& u = Unit(1);
  EXPECT_EQ(u.Tenant, "Grocers plc");
  EXPECT_EQ(u.LeaseType, TLeaseType::IndexLinked);
  EXPECT_EQ(u.IndexationScope, TIndexationScope{TIndexationScopeItem::DCF});
  EXPECT_EQ(u.Lease.ReviewFrequency, 1);
  // Index bases of 2008 and 2011: the latest replaces the net ERV used.
  EXPECT_EQ(u.ERV.Value, 51000);
  EXPECT_EQ(u.CurrentRent.Raw(), 0);
  EXPECT_EQ(u.NextReviewDate, Day(24, 6, 2011));
  EXPECT_FALSE(u.Lease.UpwardOnly);
  EXPECT_FALSE(u.OutstandingRR);  // the 1.5 extension is not read
  EXPECT_EQ(u.RentReceived.Recurrence, TRentRecurrence::Monthly);
  EXPECT_EQ(u.RentReceived.DayOfMonth, 1);  // in advance without a first quarter date
  EXPECT_EQ(u.GetTenure(), Property(0).Tenures.GetItem(0));
  EXPECT_FALSE(u.Overage.Enabled);
  EXPECT_EQ(&u.GetCapProfile(), &u.LocalCapProfile);
  EXPECT_EQ(u.LocalCapProfile.Rate1.Value, 5.5);
  EXPECT_EQ(u.LocalCapProfile.Rate2.Value, 6);
  EXPECT_EQ(u.LocalCapProfile.ExcessRate.Value, 9);
  EXPECT_EQ(u.LocalCapProfile.ExitRate1.Value, 7);
  EXPECT_EQ(u.LocalCapProfile.ExitRate2.Value, 7.5);
}

TEST_F(PISCES16ReaderTest, ReadsCostsValuationGroupsAndDCFSettings) {
  VProperty& p = Property(0);
  const VCostList& costs = p.Costs;
  ASSERT_EQ(costs.GetCount(), 3);
  EXPECT_EQ(costs.GetItem(0)->Name, "Roof");
  EXPECT_EQ(costs.GetItem(0)->Type, TCostType::Capital);
  EXPECT_EQ(costs.GetItem(0)->Amount, 25000);
  EXPECT_EQ(costs.GetItem(0)->DiscountRate, 6);
  EXPECT_EQ(costs.GetItem(0)->Date, Day(1, 9, 2012));
  // A receipt per area unit is kept as written.
  EXPECT_EQ(costs.GetItem(1)->Amount, -5.4321);
  EXPECT_EQ(costs.GetItem(1)->Basis, TCostBasis::Rate);
  EXPECT_EQ(costs.GetItem(2)->Amount, 1200.5);
  EXPECT_EQ(costs.GetItem(2)->Recurrence.Frequency, 3);
  EXPECT_EQ(costs.GetItem(2)->ApplyUnitRef.GetObject(), &Unit(0));
  VValuation& valuation = GetValuation(p);
  EXPECT_EQ(valuation.CapitalCosts.Total, 25000);
  EXPECT_EQ(valuation.Gross, 1000000);
  EXPECT_EQ(valuation.Net, 941000);
  EXPECT_EQ(valuation.NetNet, 930000);
  EXPECT_EQ(valuation.InitialYield, 6.1);
  EXPECT_EQ(valuation.EquivalentYield, 6.6);
  EXPECT_EQ(valuation.PurchaseCosts.PurchasersCosts.Total, 58000);
  EXPECT_EQ(p.Purchase.Costs.PurchasersCosts.GetCost(0).Amount, 5.8);
  EXPECT_EQ(p.ValuationSettings.YPMethod, TYPMethod::QuarterlyInAdvance);

  ASSERT_EQ(p.CapProfiles.GetCount(), 1);  // the "Offices" group makes none
  const VCapProfile& retail = *p.CapProfiles.GetItem(0);
  EXPECT_EQ(&Unit(0).GetCapProfile(), &retail);
  EXPECT_EQ(retail.Rate1.Value, 6.5);
  EXPECT_EQ(retail.Rate2.Value, 7.25);  // index 3 is ignored
  EXPECT_EQ(retail.ExcessRate.Value, 8);
  EXPECT_EQ(retail.Method, TCapMethod::TermReversion);  // code 2
  EXPECT_EQ(retail.ExitRate1.Value, 7);
  EXPECT_EQ(retail.ExitRate2.Value, 7.25);

  EXPECT_EQ(p.DCF->ExitDate, Day(30, 6, 2022));  // "0/0/10"
  EXPECT_EQ(p.DCF->DiscountRate, 7.5);
  EXPECT_EQ(p.DCF->IRR, 8.5);
}

TEST_F(PISCES16ReaderTest, TheImportedPropertyValuesAndCashFlows) {
  pisces_test::ExpectValuesAndCashFlows(Property(0), data_.Model.Options);
}

// The rent passing at the valuation date: the latest schedule started on or before it, else the
// first to start; of two starting together the first listed.
TEST(PISCES16Reader, TheScheduleInForceGivesTheCurrentRent) {
  struct Case {
    const char* valuationDate;
    int rent;
  } const cases[] = {
      {"30/06/2012", 2010}, {"01/01/2010", 2010}, {"31/12/2009", 2005},
      {"30/06/2016", 2015}, {"30/06/2004", 2005},
  };
  for (const Case& c : cases) {
    VData data;
    std::vector<std::string> lines;
    ASSERT_TRUE(Load(std::string(R"(<Pisces Version="1.6.1"><Property>A<Job Type="1" Date=")") +
                         c.valuationDate + R"("><Unit Index="1"><Job><Interest><Rent>
        <PaymentSchedule StartDate="01/01/2015" Amount="2015"/>
        <PaymentSchedule StartDate="01/01/2005" Amount="2005"/>
        <PaymentSchedule StartDate="01/01/2010" Amount="2010"/>
        <PaymentSchedule StartDate="01/01/2010" Amount="9999"/>
        </Rent></Interest></Job></Unit></Job></Property></Pisces>)",
                     data, lines));
    const VUnit& unit = *data.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0);
    EXPECT_EQ(unit.CurrentRent.Raw(), c.rent * 10000LL) << c.valuationDate;
  }
}

// Another program's file names a growth category where this version wants a unit's index: the
// rate is ignored, as every reader of the version ignores it, and the unit grows as it would
// without it. Of a unit's index the rate is read.
TEST(PISCES16Reader, AGrowthCategoryThatIsNoUnitIndexIsIgnored) {
  const auto read = [](const char* category) {
    auto data = std::make_unique<VData>();
    std::vector<std::string> lines;
    EXPECT_TRUE(Load(std::string(R"(<Pisces Version="1.6.1"><Property>A<Job Type="1" )"
                                 R"(Date="01/01/2010"><Unit Index="1">Shop<Job>)"
                                 R"(<DCFValuationMethod><GrowthProfile Category=")") +
                         category +
                         R"("><GrowthRate Rate="9" Date="01/01/2010"/></GrowthProfile>)"
                         R"(</DCFValuationMethod></Job></Unit></Job></Property></Pisces>)",
                     *data, lines));
    return data;
  };
  const std::unique_ptr<VData> named = read("Retail");
  const VProperty& peer = *named->Model.Portfolio.Properties.GetItem(0);
  const VUnit& shop = *peer.Units.GetItem(0);
  EXPECT_TRUE(shop.GrowthProfileRef.UsesLocal());
  EXPECT_EQ(shop.LocalGrowthProfile.GetRate(0), 0);
  EXPECT_EQ(peer.GrowthProfiles.GetCount(), 0);

  const std::unique_ptr<VData> indexed = read("1");
  VUnit& grown = *indexed->Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0);
  EXPECT_EQ(grown.GetGrowthProfile().GetRate(0), 9);
}

}  // namespace
}  // namespace brantor
