/*
 * Checks what the property record itself and the captype records turn into: DCF dates, sale,
 * transaction costs, event costs, growth and cap profiles. Tests start from a minimal body dated
 * 15/03/2010, set the fields in question by offset and read the result through the fixture. Table
 * tests reuse data_ from case to case, so they rely on each read replacing the property before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "files/val/val_fixture.h"

namespace brantor {
namespace {

using testing::ReadValModel;
using testing::ValBody;
using testing::ValFileBuilder;

// A property record valued on 15/03/2010.
ValBody PropertyBody() {
  // The setters return a reference to the temporary body, so the result is moved out and returned
  // by value; returning the reference itself would leave it dangling.
  return std::move(ValBody(5620).Text(0, "Alpha").Int32(92, 20100315));
}

class ValProperty : public ::testing::Test {
 protected:
  // Wraps the body as a file with that one record. The property returned lives in data_, and a
  // later call reads over it.
  VProperty& Import(const ValBody& body) {
    return ReadValModel(ValFileBuilder().Record(0, body.Bytes()).Bytes(), data_);
  }

  VData data_;
};

// The exit is the valuation date plus the DCF's whole years, then plus its months, each step
// ending on the month's last day when the day is not in it.
TEST_F(ValProperty, TheDCFExitAddsTheYearsThenTheMonthsToTheValuationDate) {
  struct Case {
    std::int32_t valued;
    std::int16_t years;
    std::int16_t months;
    TDateTime exit;
  };
  const Case cases[] = {
      // February has no 31st.
      {20100831, 0, 6, EncodeDate(2011, 2, 28)},
      // 28/02/2009 a year on, then a month; thirteen months at once would reach 29/03/2009.
      {20080229, 1, 1, EncodeDate(2009, 3, 28)},
  };
  // The date set here overwrites the default one at the same offset, while the name stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.valued);
    const VProperty& property =
        Import(PropertyBody().Int32(92, c.valued).Int16(1260, c.years).Int16(5610, c.months));
    EXPECT_EQ(property.DCF->StartDate, property.Date);
    EXPECT_EQ(property.DCF->ExitDate, c.exit);
  }
}

TEST_F(ValProperty, TheSaleMethodDecidesWhetherTheSaleIsValuedAndAtWhichYield) {
  struct Case {
    std::int16_t method;
    TManualAuto sale;
    bool exitApplied;
  };
  // Only method 1 sells at the exit yield; 2 sells at a valuation under the units' own rates.
  const Case cases[] = {{0, TManualAuto::Manual, false},
                        {1, TManualAuto::Auto, true},
                        {2, TManualAuto::Auto, false},
                        {3, TManualAuto::Manual, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const VProperty& property =
        Import(PropertyBody().Int16(1324, c.method).Double(1326, 7.25).Double(1308, 900000));
    EXPECT_EQ(property.Sale.Method, c.sale);
    EXPECT_EQ(property.Sale.Gross, Money::FromDouble(900000));
    const VGlobalExitRateAssumptions& exit = property.GlobalAssumptions.ExitRates;
    EXPECT_EQ(exit.Apply, c.exitApplied);
    if (c.exitApplied) {
      EXPECT_EQ(exit.ExitMethod, TCapMethod::InitialYield);
      EXPECT_EQ(exit.ExitRate1, 7.25);
      EXPECT_EQ(exit.ExitRate2, 0);
    } else {
      EXPECT_EQ(exit.ExitRate1, 0);
    }
  }
}

TEST_F(ValProperty, PurchasersCostLinesWithAnAmountAndTheSellersCostGoToPurchaseAndSale) {
  const VProperty& property = Import(PropertyBody()
                                         .Text(3416, " Stamp Duty ")
                                         .Int16(3616, 1)
                                         .Double(3636, 4)
                                         .Double(3644, 5000)
                                         .Text(3456, "Unused")
                                         .Text(3596, "Legal")
                                         .Double(3708, 1500)
                                         .Double(5540, 1.75));
  // The record holds one set of costs, and both transactions must receive it in full.
  for (const VTransaction* transaction : {&property.Purchase, &property.Sale}) {
    const VTransactionCost& costs = transaction->Costs;
    // Lines 0, 1 and 9; line 2 has a description but no amount.
    ASSERT_EQ(costs.PurchasersCosts.GetCount(), 3);
    const VValueCost& stampDuty = costs.PurchasersCosts.GetCost(0);
    EXPECT_EQ(stampDuty.Description, "Stamp Duty");
    EXPECT_EQ(stampDuty.Type, TAmountType::Percentage);
    EXPECT_EQ(stampDuty.Amount, 4);
    const VValueCost& unnamed = costs.PurchasersCosts.GetCost(1);
    EXPECT_EQ(unnamed.Description, "Purchasers Costs");
    EXPECT_EQ(unnamed.Type, TAmountType::Amount);
    EXPECT_EQ(unnamed.Amount, 5000);
    EXPECT_EQ(costs.PurchasersCosts.GetCost(2).Description, "Legal");
    EXPECT_EQ(costs.PurchasersCosts.GetCost(2).Amount, 1500);
    EXPECT_EQ(costs.SellersCost.Type, TAmountType::Percentage);
    EXPECT_EQ(costs.SellersCost.Amount, 1.75);
  }
}

TEST_F(ValProperty, ReviewAndReletCostsAreChargedOnThePassingRentAtThoseEvents) {
  struct Case {
    double reviewCost;
    double reletCost;
    int count;
  };
  // A cost of zero must give no entry at all, so the count follows the number of rates set.
  const Case cases[] = {{1.5, 2.5, 2}, {0, 2.5, 1}, {1.5, 0, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.reviewCost) + " " + std::to_string(c.reletCost));
    const VProperty& property =
        Import(PropertyBody().Double(1342, c.reviewCost).Double(1350, c.reletCost));
    ASSERT_EQ(property.Costs.GetCount(), c.count);
    for (const VCost* cost : property.Costs.Items()) {
      // The name tells which event the cost should be tied to. The check after it keeps a cost of
      // some other name from passing as a reletting cost.
      const bool review = cost->Name == "Review Cost";
      EXPECT_TRUE(review || cost->Name == "Reletting Cost") << cost->Name;
      EXPECT_EQ(cost->Amount, review ? c.reviewCost : c.reletCost);
      EXPECT_EQ(cost->Type, TCostType::Income);
      EXPECT_EQ(cost->Basis, TCostBasis::PassingRent);
      EXPECT_EQ(cost->Schedule, TCostSchedule::Trigger);
      EXPECT_EQ(cost->Trigger.Events,
                VTrigger::Mask(review ? TTriggerEvent::Review : TTriggerEvent::Relet));
    }
  }
}

TEST_F(ValProperty, GrowthAppliesFromTheValuationYearAndTheYearlyRatesBecomeProfiles) {
  ValBody body = PropertyBody().Double(3756, 3);
  // Rental growth and inflation rates for 2010 to 2015 lie 160 bytes apart.
  const double rentalGrowth[] = {2, 2.5, 3, 3.5, 4, 4.5};
  const double inflation[] = {1, 1.25, 1.5, 1.75, 2, 2.25};
  for (std::size_t year = 0; year < 6; ++year) {
    // Within a year's block the inflation rate lies 120 bytes after the rental growth: 2010 uses
    // 4420 and 4540, 2011 uses 4580 and 4700.
    body.Double(4420 + 160 * year, rentalGrowth[year]).Double(4540 + 160 * year, inflation[year]);
  }
  const VProperty& property = Import(body);
  const VGlobalGrowthAssumptions& growth = property.GlobalAssumptions.Growth;
  EXPECT_TRUE(growth.Apply);
  // The single rate at 3756 holds from the valuation year on without an end, so 2030 gives 3 as
  // well, independent of the yearly rates.
  EXPECT_EQ(growth.GrowthProfile.GetRateForYear(2010), 3);
  EXPECT_EQ(growth.GrowthProfile.GetRateForYear(2030), 3);

  ASSERT_EQ(property.GrowthProfiles.GetCount(), 2);
  // The order matters: costs that inflate refer to the second profile.
  const VRateProfile& rental = *property.GrowthProfiles.GetItem(0);
  const VRateProfile& inflating = *property.GrowthProfiles.GetItem(1);
  EXPECT_EQ(rental.Name, "Rental Growth");
  EXPECT_EQ(inflating.Name, "Inflation");
  for (int year = 0; year < 6; ++year) {
    EXPECT_EQ(rental.GetRateForYear(2010 + year), rentalGrowth[year]);
    EXPECT_EQ(inflating.GetRateForYear(2010 + year), inflation[year]);
  }
  // The year before the valuation lies outside the stored rates and must give 0, not the first
  // rate carried back.
  EXPECT_EQ(rental.GetRateForYear(2009), 0);

  // The rate is still 3 here, so it is the 1 at 3720 that turns the growth off. This reads into
  // data_ again, so property is not used after it.
  EXPECT_FALSE(
      Import(PropertyBody().Double(3756, 3).Int16(3720, 1)).GlobalAssumptions.Growth.Apply);
}

TEST_F(ValProperty, CaptypesBecomeCapProfilesNamedWithoutPaddingForTheUnitsToFind) {
  ValFileBuilder file;
  // The tenants name their captype at offset 3974. "Shops" must find the profile stored as "
  // Shops  ", which works because the padding is gone by the time the names are compared.
  file.Record(0, PropertyBody().Int16(3716, 1).Bytes())
      .Record(2, ValBody(358)
                     .Text(0, "  Shops  ")
                     .Double(66, 6)
                     .Double(74, 7)
                     .Double(122, 7.5)
                     .Double(130, 8)
                     .Double(226, 9)
                     .Bytes())
      .Record(2, ValBody(358).Text(0, "Offices").Bytes())
      .Record(1, ValBody(4350).Text(0, "Acme").Text(3974, "Shops").Bytes())
      .Record(1, ValBody(4350).Text(0, "Beta").Text(3974, "offices").Bytes());
  const VProperty& property = ReadValModel(file.Bytes(), data_);
  ASSERT_EQ(property.CapProfiles.GetCount(), 2);
  const VCapProfile& shops = *property.CapProfiles.GetItem(0);
  EXPECT_EQ(shops.Name, "Shops");
  // The rates come from 66, 74, 122, 130 and 226 of the captype record; five different values make
  // a swapped pair show.
  EXPECT_EQ(shops.Rate1.Value, 6);
  EXPECT_EQ(shops.Rate2.Value, 7);
  EXPECT_EQ(shops.ExitRate1.Value, 7.5);
  EXPECT_EQ(shops.ExitRate2.Value, 8);
  EXPECT_EQ(shops.ExcessRate.Value, 9);
  // Capitalisation method 1 of the property record holds for every profile.
  EXPECT_EQ(shops.Method, TCapMethod::Hardcore);
  EXPECT_EQ(property.CapProfiles.GetItem(1)->Method, TCapMethod::Hardcore);
  // Compares addresses: the unit must use the property's shared profile, not a local one with
  // equal rates.
  EXPECT_EQ(&property.Units.GetItem(0)->GetCapProfile(), &shops);
  // Names match exactly once trimmed: case still tells them apart.
  EXPECT_TRUE(property.Units.GetItem(1)->CapProfileRef.UsesLocal());
}

}  // namespace
}  // namespace brantor
