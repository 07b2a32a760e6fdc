// A model exported as PISCES 1.5 and imported again with the 1.5 reader.
#include <gtest/gtest.h>

#include <fstream>

#include "core/runtime/text_compare.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "pisces15_export_fixture.h"
#include "pisces_round_trip.h"

namespace brantor {
namespace {

using namespace pisces15_export;
using pisces_test::ExpectSameHeadLease;
using pisces_test::ExpectSameUnit;

// What the version cannot carry, and so is not compared below:
// - the master portfolio's costs (no reader takes them from the group's OtherAsset), and its own
//   valuation date (the group carries none; each property's comes back);
// - shared capitalisation profiles that no unit names (a profile is made from a unit's
//   CapitalizationCategory), and with them their rates;
// - years' purchase "Monthly in Advance" (written as yearly in arrears);
// - the carriage return of a note's CR LF line ends (XML reads line ends as LF);
// - rent steps dated before the valuation date, and rent amounts other than Amount rows;
// - a break with neither option, a rent free with no lease start to count from, an outstanding
//   review still ahead of the valuation date;
// - a cost's explicit amount (the model keeps none), its inflation and valuation flags;
// - the valuation's capital incomes, true equivalent yield and VAT.
class PISCES15RoundTripTest : public PISCES15ExportFixture {
 protected:
  void SetUp() override {
    PISCES15ExportFixture::SetUp();
    // A month from the end of one: a period with a negative day count would end on 26/02.
    VProperty& second = *data_.Model.Portfolio.Properties.GetItem(1);
    second.Date = EncodeDate(2010, 1, 31);
    GetDCF(second).Settings.ExitDate = EncodeDate(2010, 3, 1);
    Exported();
    VSilentProgress progress;
    VPISCESLoader loader(progress, (folder_ / "Data.pie").string(), CreatePISCESReader);
    std::ifstream stream(folder_ / "Data.pie", std::ios::binary);
    ASSERT_TRUE(loader.Load(stream, read_));
    ASSERT_EQ(read_.Model.Portfolio.Properties.GetCount(), 2);
  }

  VProperty& Written(int index) { return *data_.Model.Portfolio.Properties.GetItem(index); }
  VProperty& Read(int index) { return *read_.Model.Portfolio.Properties.GetItem(index); }

  VData read_;
};

TEST_F(PISCES15RoundTripTest, KeepsPropertiesUnitsLeasesAndAreas) {
  EXPECT_EQ(read_.Model.Portfolio.Name, "North Fund");
  for (int i = 0; i < 2; ++i) {
    const VProperty& original = Written(i);
    const VProperty& copy = Read(i);
    EXPECT_EQ(copy.Name, original.Name);
    EXPECT_EQ(copy.Ref, original.Ref);
    EXPECT_EQ(copy.Date, original.Date);
    ASSERT_EQ(copy.Units.GetCount(), original.Units.GetCount());
    for (int u = 0; u < copy.Units.GetCount(); ++u) {
      const VUnit& a = *original.Units.GetItem(u);
      const VUnit& b = *copy.Units.GetItem(u);
      ASSERT_NO_FATAL_FAILURE(ExpectSameUnit(a, b));
      // What 1.5 carries besides: the voids, floors and area adjustments.
      EXPECT_EQ(b.FinalVoidPeriod, a.FinalVoidPeriod);
      EXPECT_EQ(b.RentFreePeriod, IsEmptyDate(a.Lease.StartDate) ? 0 : a.RentFreePeriod);
      for (int area = 0; area < a.Areas.GetCount(); ++area) {
        EXPECT_TRUE(
            SameText(TrimText(b.Areas.GetArea(area).Floor), TrimText(a.Areas.GetArea(area).Floor)))
            << a.Areas.GetArea(area).Floor;
        EXPECT_EQ(b.Areas.GetArea(area).Adjustment, a.Areas.GetArea(area).Adjustment);
      }
    }
  }
  // The rent step ahead of the valuation date, kept by hand.
  const VUnit& let = *Read(0).Units.GetItem(0);
  EXPECT_FALSE(let.RentalProfile.Auto);
  bool found = false;
  for (int i = 0; i < let.RentalProfile.GetCount(); ++i) {
    const VRentalRow& row = let.RentalProfile.GetRow(i);
    if (row.Date == EncodeDate(2013, 6, 24) && row.Basis == TRentBasis::Amount) {
      found = true;
      EXPECT_EQ(row.Amount, 31000);
    }
  }
  EXPECT_TRUE(found);
  const VUnit& vacant = *Read(0).Units.GetItem(1);
  EXPECT_TRUE(vacant.OutstandingRR);
  EXPECT_EQ(vacant.AnticipatedRent, 30000);
  EXPECT_TRUE(let.Overage.Enabled);
  EXPECT_EQ(let.Notes, "Rent ]]> passing\nSecond line\nThird");
  // Every dated break comes back, the active one still active.
  const VBreakSchedule& breaks = let.Breaks;
  ASSERT_EQ(breaks.GetCount(), 3);
  EXPECT_EQ(breaks.GetBreak(0).Date, EncodeDate(2011, 6, 24));
  EXPECT_TRUE(!breaks.GetBreak(0).Tenant && !breaks.GetBreak(0).Landlord);
  EXPECT_EQ(breaks.GetBreak(1).Date, EncodeDate(2013, 6, 24));
  EXPECT_TRUE(breaks.GetBreak(1).Tenant && !breaks.GetBreak(1).Landlord);
  EXPECT_EQ(breaks.GetActiveBreakIndex(), 1);
  EXPECT_TRUE(breaks.GetBreak(2).Tenant && breaks.GetBreak(2).Landlord);
}

TEST_F(PISCES15RoundTripTest, KeepsTenuresAndRates) {
  const VTenure& tenure = *Read(1).Tenures.GetItem(0);
  ASSERT_NO_FATAL_FAILURE(ExpectSameHeadLease(*Written(1).Tenures.GetItem(0), tenure));
  // 1.5 carries the head lease's review frequency and gearing besides.
  const VHeadLease& headLease = tenure.RequireHeadLease();
  EXPECT_EQ(headLease.Lease.ReviewFrequency, 25);
  EXPECT_EQ(headLease.HeadRentGearedTo, THeadRentGearedTo::RentalValue);

  const VUnit& let = *Read(0).Units.GetItem(0);
  const VUnit& original = *Written(0).Units.GetItem(0);
  const struct {
    double read, written;
  } rates[] = {{let.LocalCapProfile.Rate1.Value, original.LocalCapProfile.Rate1.Value},
               {let.LocalCapProfile.Rate2.Value, original.LocalCapProfile.Rate2.Value},
               {let.LocalCapProfile.ExcessRate.Value, original.LocalCapProfile.ExcessRate.Value},
               {let.LocalCapProfile.ExitRate1.Value, original.LocalCapProfile.ExitRate1.Value},
               {let.LocalCapProfile.ExitRate2.Value, original.LocalCapProfile.ExitRate2.Value},
               {let.LocalGrowthProfile.GetRate(0), original.LocalGrowthProfile.GetRate(0)}};
  for (const auto& rate : rates) EXPECT_EQ(rate.read, rate.written);
  EXPECT_EQ(let.LocalCapProfile.Method, TCapMethod::Hardcore);
  EXPECT_EQ(let.LocalGrowthProfile.StartYear, 2010);
  // A shared profile a unit names comes back with its rates.
  const VCapProfile& shared = Read(1).Units.GetItem(0)->CapProfileRef.Get();
  const VCapProfile& written = *Written(1).CapProfiles.GetItem(0);
  EXPECT_EQ(shared.Name, "Prime offices");
  EXPECT_EQ(shared.Method, written.Method);
  EXPECT_EQ(shared.Rate1.Value, written.Rate1.Value);
  EXPECT_EQ(shared.Rate2.Value, written.Rate2.Value);
  EXPECT_EQ(shared.ExcessRate.Value, written.ExcessRate.Value);
  EXPECT_EQ(shared.ExitRate1.Value, 5.5);
  EXPECT_EQ(shared.ExitRate2.Value, written.ExitRate2.Value);
}

// Names, amounts with their signs, types, dates and the unit each applies to.
TEST_F(PISCES15RoundTripTest, KeepsCosts) {
  VProperty& copy = Read(0);
  VProperty& original = Written(0);
  ASSERT_EQ(copy.Costs.GetCount(), original.Costs.GetCount());
  for (VCost* written : original.Costs.Items()) {
    VCost* match = nullptr;
    for (VCost* cost : copy.Costs.Items()) {
      if (cost->Name == written->Name) match = cost;
    }
    ASSERT_NE(match, nullptr) << written->Name;
    EXPECT_EQ(match->Amount, written->Amount) << written->Name;
    EXPECT_EQ(match->Type, written->Type) << written->Name;
    EXPECT_EQ(match->Basis, written->Basis) << written->Name;
    // The date each is worked out from: a capital cost's own, an income cost's recurrence start.
    const auto from = [](const VCost& cost) {
      return cost.Type == TCostType::Capital ? cost.Date : cost.Recurrence.StartDate;
    };
    EXPECT_EQ(from(*match), from(*written)) << written->Name;
    EXPECT_EQ(match->IsForProperty(), written->IsForProperty()) << written->Name;
  }
}

TEST_F(PISCES15RoundTripTest, KeepsTheValuationAndTheCashFlowSettings) {
  const VValuation& copy = GetValuation(Read(0));
  const VValuation& original = GetValuation(Written(0));
  EXPECT_EQ(copy.Gross, original.Gross);
  EXPECT_EQ(copy.Net, original.Net);
  EXPECT_EQ(copy.NetNet, original.NetNet);
  EXPECT_EQ(copy.NetSay, original.NetSay);
  EXPECT_TRUE(copy.Locked);
  EXPECT_EQ(copy.InitialYield, original.InitialYield);
  EXPECT_EQ(copy.ReversionaryYield, original.ReversionaryYield);
  EXPECT_EQ(copy.EquivalentYield, original.EquivalentYield);
  ASSERT_EQ(copy.RunningYields.GetCount(), original.RunningYields.GetCount());
  for (int i = 0; i < copy.RunningYields.GetCount(); ++i) {
    const VRunningYield& a = original.RunningYields.GetItem(i);
    const VRunningYield& b = copy.RunningYields.GetItem(i);
    EXPECT_EQ(b.Date, a.Date);
    EXPECT_EQ(b.Yield, a.Yield);
    EXPECT_EQ(b.GrossIncome, a.GrossIncome);
    EXPECT_EQ(b.NetIncome, a.NetIncome);
  }
  const VValuationSettings& settings = Read(0).ValuationSettings;
  EXPECT_EQ(settings.YPMethod, TYPMethod::QuarterlyInAdvance);
  EXPECT_EQ(settings.SinkingFund, 3);
  EXPECT_EQ(settings.TaxRate, 40);
  EXPECT_TRUE(settings.Correction);
  const VValueCosts& costs = Read(0).Purchase.Costs.PurchasersCosts;
  const VValueCosts& writtenCosts = Written(0).Purchase.Costs.PurchasersCosts;
  ASSERT_EQ(costs.GetCount(), writtenCosts.GetCount());
  for (int i = 0; i < costs.GetCount(); ++i) {
    EXPECT_EQ(costs.GetCost(i).Description, writtenCosts.GetCost(i).Description);
    EXPECT_EQ(costs.GetCost(i).Type, writtenCosts.GetCost(i).Type);
    EXPECT_EQ(costs.GetCost(i).Amount, writtenCosts.GetCost(i).Amount);
    EXPECT_EQ(costs.GetCost(i).Calculated, writtenCosts.GetCost(i).Calculated);
  }
  for (int i = 0; i < 2; ++i) {
    const VCustomDCF& dcf = *Read(i).DCF;
    const VDCFSettings& written = GetDCF(Written(i)).Settings;
    EXPECT_EQ(dcf.ExitDate, written.ExitDate);
    EXPECT_EQ(dcf.DiscountRate, written.DiscountRate);
    EXPECT_EQ(dcf.IRR, written.IRR);
  }
}

}  // namespace
}  // namespace brantor
