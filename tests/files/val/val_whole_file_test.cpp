// One .val file with a bit of everything the older program wrote, imported through the loader,
// checked field by field, then saved as a model file and opened again, valued and cash-flowed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "core/model/tenures/head_lease.h"
#include "core/runtime/progress.h"
#include "files/container/container_fakes.h"
#include "files/container/file_saver.h"
#include "files/container/model_file.h"
#include "files/container/model_reader_factory.h"
#include "files/imported_property.h"
#include "files/model/full_model.h"
#include "files/val/val_fixture.h"
#include "files/val/val_loader.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::AreaRow;
using testing::EventAt;
using testing::ValBody;
using testing::ValFileBuilder;
using testing::ValueAt;

// Valued on 15/03/2010 over 10 years and 6 months in quarters, sold at a 7.25 % exit yield.
std::string AlphaHouse() {
  // Fields not set below stay zero. The tests rely on some of them, such as the region, which must
  // come out empty.
  ValBody body(5620);
  body.Text(0, "Alpha House").Text(66, "P1").Int32(92, 20100315);
  body.Text(96, "1 High St").Text(144, "Leeds").Text(192, "West Yorkshire");
  body.Text(240, "England").Text(288, "LS1 1AA");
  body.Double(576, 3).Double(584, 40);
  // The blanks around "Core" have to be trimmed, as the category is expected without them.
  body.Text(592, "  Core  ").Text(672, "Retail").Text(1152, "High street");
  // The holding period is split over two distant fields, 10 years at 1260 and 6 months at 5610.
  // The 3 at 1262 is the length of an interval in months.
  body.Int16(1232, 1).Int16(1260, 10).Int16(1262, 3).Int16(5610, 6);
  body.Double(1300, 1000000).Double(1308, 0).Int16(1324, 1).Double(1326, 7.25);
  body.Double(1334, 8.5).Double(1342, 1.5).Double(1350, 10);
  body.Text(1366, "Bought in 2005.");
  // The purchaser's costs are stored by column: the names lie 20 bytes apart, at 3416 and 3436,
  // and the amounts 8 bytes apart, at 3636 and 3644.
  body.Int16(3414, 1).Text(3416, "Stamp Duty").Int16(3616, 1).Double(3636, 4);
  body.Text(3436, "Legal").Double(3644, 5000);
  body.Int16(3716, 0).Int16(3718, 1).Int16(3720, 0).Int16(3722, 0).Int16(3724, 1);
  body.Int16(3726, 0).Double(3748, 6).Double(3756, 2.5);
  // One row of 160 bytes for each year from 2010. The last one, year 5, puts its rates at 4420 +
  // 800 = 5220 and 4540 + 800 = 5340 and stands for 2015, the year the property test asks for. The
  // two columns become two growth profiles, at 3 and 2.
  for (std::size_t year = 0; year < 6; ++year) {
    body.Double(4420 + 160 * year, 3).Double(4540 + 160 * year, 2);
  }
  body.Double(5540, 1.75);
  return body.Bytes();
}

// Let until 24/06/2020 with a mutual break on 24/06/2015 that the event table takes, stepped
// rents, zones, car spaces and a void cost.
std::string AcmeLtd() {
  ValBody body(4350);
  // The number at 4276 is left out, unlike in BetaPlc, so this unit keeps the tenant's name as its
  // own name.
  body.Text(0, "Acme Ltd").Text(100, "U1").Double(116, 15000).Int32(140, 20050625);
  body.Double(646, 2).Int16(654, 5).Int32(656, 20200624).Int32(660, 20100625);
  body.Double(664, 10000).Text(1696, "Unit 1").Double(1776, 100).Text(3974, "Shops");
  // The 2 at 4248 makes the break mutual. The date at 4260 alone would leave it inactive; the
  // "breakdate" row below makes it count.
  body.Int16(4246, 1).Int16(4248, 2).Int32(4260, 20150624).Text(4286, "A1");
  body.Text(EventAt(0), "25/12/2010").Text(ValueAt(0), "12000");
  body.Text(EventAt(1), "25/12/2015").Text(ValueAt(1), "erv");
  body.Text(EventAt(2), "breakdate").Text(ValueAt(2), "0");
  // The marks in the descriptions decide what a row becomes. "{1/2}" halves the zone A rate, so
  // zone B needs no rate of its own: 60 x 50 = 3000. "*" makes a parking line that counts spaces,
  // 10 x 500 = 5000. "#" turns the row into a void cost of 5000.
  AreaRow(body, 0, "Ground", "Zone A", 50, 100, 5000);
  AreaRow(body, 1, "Ground", "Zone B {1/2}", 60, 0, 3000);
  AreaRow(body, 2, "", "Car spaces *", 10, 500, 5000);
  AreaRow(body, 3, "", " # rates", 0, 0, 5000);
  return body.Bytes();
}

// Out on 31/01/2010, relet at the ERV on 01/03/2010: 29 days, under one month of 30.4375.
std::string BetaPlc() {
  // No rent is given at 664, and the 1 at 4276 makes the unit read "Vacant" while the tenant's
  // name is kept.
  ValBody body(4350);
  body.Text(0, "Beta plc").Text(100, "U2").Double(116, 20000).Int32(140, 20050201);
  body.Int32(656, 20100131).Text(3974, "Offices").Int16(4276, 1).Int32(4256, 20100301);
  body.Text(EventAt(0), "led").Text(ValueAt(0), "0");
  body.Text(EventAt(1), "relet").Text(ValueAt(1), "erv");
  return body.Bytes();
}

// Out on 24/06/2010, relet at the ERV on 25/12/2010: 184 days, 6.05 months of 30.4375.
std::string GammaCo() {
  // The event texts here differ from BetaPlc's in case and blanks but have to be read the same
  // way; otherwise no void would be found.
  ValBody body(4350);
  body.Text(0, "Gamma Co").Text(100, "U3").Double(116, 9000).Int32(140, 20000625);
  body.Int32(656, 20100624).Double(664, 8000).Text(3974, "Shops").Int32(4256, 20101225);
  body.Text(EventAt(0), " LED ").Text(ValueAt(0), "0");
  body.Text(EventAt(1), "Relet").Text(ValueAt(1), "ERV");
  return body.Bytes();
}

std::string HeadLease() {
  // There is no start at 158, so it is worked out from the expiry. The "1000" at 234 is the rent
  // passing now and needs no date.
  return ValBody(810)
      .Text(0, "Head lease")
      .Int16(68, 1)
      .Int16(70, 0)
      .Int32(74, 21000624)
      .Double(110, 10)
      .Text(234, "1000")
      .Bytes();
}

std::string Captype(const char* name, double initial, double reversion) {
  // The three later yields are set off from the reversion by different steps, so the five values
  // of a captype all differ and a mixed-up field shows. "Offices" with 5.5 and 6.5 gets 7, 7.5 and
  // 8.5; halves are exact in a double, so the test can compare them with EXPECT_EQ.
  return ValBody(358)
      .Text(0, name)
      .Double(66, initial)
      .Double(74, reversion)
      .Double(122, reversion + 0.5)
      .Double(130, reversion + 1)
      .Double(226, reversion + 2)
      .Bytes();
}

// The kind decides what the record becomes: 0 a recurring amount, 1 a recurring share of the
// passing rent, 2 a capital cost, 3 a capital receipt and 5 a loan, which is kept apart from the
// costs. A date of 0 means that none is given.
std::string Cost(const char* name, std::int16_t kind, double amount, std::int32_t start,
                 std::int32_t end, std::int16_t flags) {
  return ValBody(212)
      .Text(0, name)
      .Double(66, amount)
      .Double(74, kind == 5 ? 5.5 : 8)
      .Int16(82, kind)
      .Int32(84, start)
      .Int32(88, end)
      .Int16(124, flags)
      .Bytes();
}

std::string AlphaHouseFile() {
  ValFileBuilder file;
  // The types are mixed on purpose, but within one type the order counts: the tests find units,
  // tenures, captypes and costs by index in the order written here. The type 4 records are
  // skipped. The second property at the end must give no property of its own, and its date in 2011
  // must not replace that of the first.
  file.Record(0, AlphaHouse())
      .Record(4, std::string(20, 'x'))
      .Record(1, AcmeLtd())
      .Record(3, HeadLease())
      .Record(5, Cost("Insurance", 0, 2000, 20100401, 20150331, 1))
      .Record(2, Captype("Shops", 6, 7))
      .Record(1, BetaPlc())
      .Record(4, std::string(3, 'y'))
      .Record(5, Cost("Management", 1, 3, 0, 0, 0))
      .Record(3, ValBody(810).Text(0, "Freehold").Bytes())
      .Record(2, Captype("Offices", 5.5, 6.5))
      .Record(5, Cost("Refurbishment", 2, 50000, 20110601, 0, 0))
      .Record(1, GammaCo())
      .Record(5, Cost("Grant", 3, 10000, 20120101, 0, 0))
      .Record(5, Cost("Bank loan", 5, 500000, 20100315, 20200315, 2))
      .Record(0, ValBody(5620).Text(0, "Ignored").Int32(92, 20110101).Bytes());
  return file.Bytes();
}

class ValWholeFile : public ::testing::Test {
 protected:
  // A failed ASSERT in here also keeps the test body from running, so the tests can use Property()
  // without checking for an empty model.
  void SetUp() override {
    const std::string name = folder_.PathOf("Alpha House.val");
    // The stream is a temporary that is closed at the end of this statement, so the whole file is
    // on disk before the import opens it. Binary mode keeps the bytes from being changed as line
    // ends.
    std::ofstream(name, std::ios::binary) << AlphaHouseFile();
    ASSERT_TRUE(ImportValFile(name, *data_, progress_));
    ASSERT_EQ(data_->Model.Portfolio.Properties.GetCount(), 1);
  }

  // These references point into data_ and end with it, so they must not be used once a test has
  // reset it.
  VProperty& Property() { return *data_->Model.Portfolio.Properties.GetItem(0); }
  VUnit& Unit(int index) { return *Property().Units.GetItem(index); }

  testing::TempFolder folder_;
  testing::RecordingNotifier notifier_;
  VSilentProgress progress_;
  // Held by pointer so that the save test can destroy the imported model before it opens the saved
  // one.
  std::unique_ptr<VData> data_ = std::make_unique<VData>();
};

TEST_F(ValWholeFile, ThePropertyAndTheMasterPortfolio) {
  const VProperty& property = Property();
  EXPECT_EQ(property.Name, "Alpha House");
  EXPECT_EQ(property.Ref, "P1");
  EXPECT_EQ(property.Date, EncodeDate(2010, 3, 15));
  EXPECT_EQ(property.Address.County, "West Yorkshire");
  EXPECT_EQ(property.Address.Country, "England");
  EXPECT_EQ(property.Notes, "Bought in 2005.");
  EXPECT_EQ(property.Categories.GetValue("Portfolio"), "Core");
  EXPECT_EQ(property.Categories.GetValue("Type"), "Retail");
  EXPECT_EQ(property.Categories.GetValue("SubSector"), "High street");
  // Not set in the record: a category without a text reads as empty.
  EXPECT_EQ(property.Categories.GetValue("Region"), "");
  EXPECT_EQ(property.Dimensions, TAreaUnit::Metres);
  // 15/03/2010 plus 10 years, then 6 months.
  EXPECT_EQ(property.DCF->StartDate, EncodeDate(2010, 3, 15));
  EXPECT_EQ(property.DCF->ExitDate, EncodeDate(2020, 9, 15));
  EXPECT_EQ(property.DCF->Interval, 3);
  EXPECT_EQ(property.DCF->CalcInterval, 3);
  EXPECT_EQ(property.DCF->DiscountRate, 8.5);
  EXPECT_FALSE(property.UseSingleYield);

  const VValuationSettings& settings = property.ValuationSettings;
  EXPECT_TRUE(settings.OverrideParent);
  EXPECT_EQ(settings.SinkingFund, 3);
  EXPECT_EQ(settings.TaxRate, 40);
  EXPECT_TRUE(settings.UseNominalRate);
  EXPECT_FALSE(settings.DualRateOnExcess);
  EXPECT_EQ(settings.YPMethod, TYPMethod::AnnuallyInArrears);
  EXPECT_EQ(settings.PurchCostsPosition, TPurchCostsPosition::After);

  EXPECT_EQ(property.Purchase.Method, TManualAuto::Manual);
  EXPECT_EQ(property.Purchase.Gross, Money::FromDouble(1000000));
  // The two purchaser's costs of the record are used twice, for the purchase here and for the sale
  // on the next line.
  EXPECT_EQ(property.Purchase.Costs.PurchasersCosts.GetCount(), 2);
  EXPECT_EQ(property.Sale.Costs.PurchasersCosts.GetCost(1).Description, "Legal");
  EXPECT_EQ(property.Sale.Costs.SellersCost.Amount, 1.75);
  EXPECT_EQ(property.Sale.Method, TManualAuto::Auto);
  EXPECT_TRUE(property.GlobalAssumptions.ExitRates.Apply);
  EXPECT_EQ(property.GlobalAssumptions.ExitRates.ExitRate1, 7.25);
  EXPECT_TRUE(property.GlobalAssumptions.Growth.Apply);
  // This is the overall growth rate from 3756, apart from the two profiles that come from the
  // yearly rows.
  EXPECT_EQ(property.GlobalAssumptions.Growth.GrowthProfile.GetRateForYear(2010), 2.5);
  ASSERT_EQ(property.GrowthProfiles.GetCount(), 2);
  EXPECT_EQ(property.GrowthProfiles.GetItem(0)->GetRateForYear(2015), 3);
  EXPECT_EQ(property.GrowthProfiles.GetItem(1)->GetRateForYear(2015), 2);

  // The record describes a property only, so the portfolio above it has to take over the date, the
  // cash flow period and the valuation settings.
  const VPortfolio& master = data_->Model.Portfolio;
  EXPECT_EQ(master.Date, property.Date);
  EXPECT_EQ(master.DCF->StartDate, property.DCF->StartDate);
  EXPECT_EQ(master.DCF->ExitDate, EncodeDate(2020, 9, 15));
  EXPECT_EQ(master.DCF->Interval, 3);
  EXPECT_EQ(master.ValuationSettings.SinkingFund, 3);
  EXPECT_EQ(master.ValuationSettings.PurchCostsPosition, TPurchCostsPosition::After);
  EXPECT_TRUE(notifier_.errors.empty());
}

TEST_F(ValWholeFile, TenuresAndCapProfiles) {
  const VProperty& property = Property();
  ASSERT_EQ(property.Tenures.GetCount(), 2);
  const VTenure& leasehold = *property.Tenures.GetItem(0);
  EXPECT_EQ(leasehold.Name, "Head lease");
  const VHeadLease& headLease = leasehold.RequireHeadLease();
  // No start: the first day of the 100 years that end on 24/06/2100.
  EXPECT_EQ(headLease.Lease.StartDate, EncodeDate(2000, 6, 25));
  EXPECT_EQ(headLease.Lease.ExpiryDate, EncodeDate(2100, 6, 24));
  EXPECT_EQ(headLease.HeadRent, THeadRentMethod::AsWhen);
  EXPECT_EQ(headLease.HeadRentPercentage, 10);
  EXPECT_EQ(headLease.CurrentRent, Money::FromDouble(1000));
  EXPECT_EQ(property.Tenures.GetItem(1)->Name, "Freehold");
  EXPECT_FALSE(property.Tenures.GetItem(1)->HasHeadLease());

  ASSERT_EQ(property.CapProfiles.GetCount(), 2);
  // The second captype is checked, which also shows that the two were kept in file order.
  const VCapProfile& offices = *property.CapProfiles.GetItem(1);
  EXPECT_EQ(offices.Name, "Offices");
  EXPECT_EQ(offices.Rate1.Value, 5.5);
  EXPECT_EQ(offices.Rate2.Value, 6.5);
  EXPECT_EQ(offices.ExitRate1.Value, 7);
  EXPECT_EQ(offices.ExitRate2.Value, 7.5);
  EXPECT_EQ(offices.ExcessRate.Value, 8.5);
  EXPECT_EQ(offices.Method, TCapMethod::TermReversion);
}

TEST_F(ValWholeFile, TheLetUnitWithItsBreaksStepsAndAreas) {
  ASSERT_EQ(Property().Units.GetCount(), 3);
  VUnit& acme = Unit(0);
  EXPECT_EQ(acme.Name, "Acme Ltd");
  EXPECT_EQ(acme.Ref, "U1");
  EXPECT_EQ(acme.GetCapProfile().Name, "Shops");
  // The head lease comes before the freehold in the file, and the unit is linked to that first
  // tenure.
  EXPECT_EQ(acme.GetTenure(), Property().Tenures.GetItem(0));
  EXPECT_EQ(acme.CurrentRent, Money::FromDouble(10000));
  EXPECT_EQ(acme.FinalVoidPeriod, 0);

  // The dated mutual break, active as the event table reads breakdate, and four empty ones.
  ASSERT_EQ(acme.Breaks.GetCount(), 5);
  EXPECT_EQ(acme.Breaks.GetActiveBreakIndex(), 0);
  EXPECT_EQ(acme.Breaks.GetBreak(0).Date, EncodeDate(2015, 6, 24));
  EXPECT_TRUE(acme.Breaks.GetBreak(0).Tenant && acme.Breaks.GetBreak(0).Landlord);
  for (int spare = 1; spare < 5; ++spare) EXPECT_EQ(acme.Breaks.GetBreak(spare).Date, kEmptyDate);

  // A fatal failure inside the helper would only leave the helper. The wrapper ends the test as
  // well, before the areas are looked at.
  ASSERT_NO_FATAL_FAILURE(testing::ExpectAmountThenERVStep(acme.RentalProfile));

  // Zone B at half the zone A rate of 100; ten car spaces; the "#" row is a cost, not a line.
  ASSERT_EQ(acme.Areas.GetCount(), 3);
  EXPECT_EQ(acme.Areas.GetArea(0).Type, TAreaType::Retail);
  const VArea& zoneB = acme.Areas.GetArea(1);
  // Only the mark itself is cut off, so the blank in front of it stays in the description.
  EXPECT_EQ(zoneB.Description, "Zone B ");
  EXPECT_EQ(zoneB.Floor, "Ground");
  EXPECT_EQ(zoneB.Type, TAreaType::Retail);
  // The row gives a rate of 0. The line gets the full zone A rate and keeps the half as a
  // percentage, so its value is 60 x 100 x 50 % = 3000.
  EXPECT_EQ(zoneB.Rate, 100);
  EXPECT_EQ(zoneB.Percentage, 50);
  const VArea& parking = acme.Areas.GetArea(2);
  EXPECT_EQ(parking.Type, TAreaType::Parking);
  EXPECT_EQ(parking.Description, "Car spaces ");
  // The 10 of the row is a number of spaces here, not a size, so the area stays 0.
  EXPECT_EQ(parking.Units, 10);
  EXPECT_EQ(parking.Area, 0);
}

TEST_F(ValWholeFile, UnitsReletAtTheERVStandEmptyInWholeMonthsOf30Point4375Days) {
  VUnit& beta = Unit(1);
  EXPECT_EQ(beta.Name, "Vacant");
  EXPECT_EQ(beta.Tenant, "Beta plc");
  EXPECT_EQ(beta.GetCapProfile().Name, "Offices");
  EXPECT_EQ(beta.Breaks.GetCount(), 0);
  // 29 / 30.4375 = 0.95: no whole month, and one more.
  EXPECT_EQ(beta.FinalVoidPeriod, 1);
  // 184 / 30.4375 = 6.05: six whole months, and one more.
  EXPECT_EQ(Unit(2).FinalVoidPeriod, 7);
}

TEST_F(ValWholeFile, CostsAndTheLoan) {
  VProperty& property = Property();
  // The property record's costs, the area table's void cost, then the cost records in order.
  const struct {
    const char* name;
    TCostType type;
    TCostBasis basis;
    TCostSchedule schedule;
    double amount;
  } expected[] = {
      {"Review Cost", TCostType::Income, TCostBasis::PassingRent, TCostSchedule::Trigger, 1.5},
      {"Reletting Cost", TCostType::Income, TCostBasis::PassingRent, TCostSchedule::Trigger, 10},
      {"Void Cost - Acme Ltd", TCostType::Income, TCostBasis::Amount, TCostSchedule::VoidPeriod,
       5000},
      {"Insurance", TCostType::Income, TCostBasis::Amount, TCostSchedule::Recurring, 2000},
      {"Management", TCostType::Income, TCostBasis::PassingRent, TCostSchedule::Recurring, 3},
      {"Refurbishment", TCostType::Capital, TCostBasis::Amount, TCostSchedule::NonRecurring, 50000},
      {"Grant", TCostType::Capital, TCostBasis::Amount, TCostSchedule::NonRecurring, 10000}};
  // Three costs come from other records and four from the five cost records, as the loan is not
  // among them. The count must match before the loop, which uses the same index for both lists.
  ASSERT_EQ(property.Costs.GetCount(), std::ssize(expected));
  for (int index = 0; index < property.Costs.GetCount(); ++index) {
    const VCost& cost = *property.Costs.GetItem(index);
    SCOPED_TRACE(cost.Name);
    EXPECT_EQ(cost.Name, expected[index].name);
    EXPECT_EQ(cost.Type, expected[index].type);
    EXPECT_EQ(cost.Basis, expected[index].basis);
    EXPECT_EQ(cost.Schedule, expected[index].schedule);
    EXPECT_EQ(cost.Amount, expected[index].amount);
  }
  // Compared by address: the cost must point to this very unit, not to one with the same name.
  EXPECT_EQ(property.Costs.GetItem(2)->GetApplyUnit(), &Unit(0));
  // The insurance grows with the second profile, the one at 2 in each year.
  EXPECT_EQ(&property.Costs.GetItem(3)->GetGrowthProfile(), property.GrowthProfiles.GetItem(1));
  EXPECT_EQ(property.Costs.GetItem(3)->Recurrence.EndDate, EncodeDate(2015, 3, 31));
  EXPECT_EQ(property.Costs.GetItem(5)->Date, EncodeDate(2011, 6, 1));
  // The grant keeps a positive amount; only this flag tells it from a cost such as the
  // refurbishment.
  EXPECT_TRUE(property.Costs.GetItem(6)->Receipt);

  ASSERT_EQ(property.Finance.Loans.GetCount(), 1);
  const VLoan& loan = *property.Finance.Loans.GetItem(0);
  EXPECT_EQ(loan.Name, "Bank loan");
  EXPECT_EQ(loan.Amount, 500000);
  EXPECT_EQ(loan.DebitRate, 5.5);
  EXPECT_EQ(loan.StartDate, EncodeDate(2010, 3, 15));
  EXPECT_EQ(loan.EndDate, EncodeDate(2020, 3, 15));
  EXPECT_EQ(loan.LoanType, TLoanType::Amortised);
  EXPECT_EQ(loan.LoanValue, TLoanValue::Purchase);
}

TEST_F(ValWholeFile, SavedAsAModelFileItOpensTheSame) {
  const std::string fileName = folder_.PathOf("Alpha House.brx");
  // Written out as text before the save, because data_ is gone by the time the two models are
  // compared.
  const std::string expected = testing::ModelDocumentText(*data_);
  ASSERT_TRUE(VFileSaver(progress_).Save(fileName, *data_, ""));
  // Gone before opening, as in a new session, so the opened objects take the saved identities.
  data_.reset();

  testing::ScriptedPasswordPrompt prompt;
  testing::RecordingNewerVersionPrompt newer;
  VData opened;
  VModelFile file(ModelDocumentReaders(), prompt, newer);
  ASSERT_TRUE(file.Open(fileName, opened, progress_));
  // Comparing the documents as text covers the whole model, not just the fields that the other
  // tests name.
  EXPECT_EQ(testing::ModelDocumentText(opened), expected);
  // Compared with an empty list instead of asking for empty(), so that a failure prints the
  // messages.
  EXPECT_EQ(notifier_.errors, std::vector<std::string>{});
}

TEST_F(ValWholeFile, ThePropertyValuesAndCashFlows) {
  // Uses the model as imported, without a save in between, so a failure here points to the import
  // or the calculation.
  testing::ExpectValuesAndCashFlows(Property(), data_->Model.Options);
}

}  // namespace
}  // namespace brantor
