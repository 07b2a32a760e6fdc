/*
 * Checks how a tenant record of a .val file becomes a unit: its names, lease, rents, breaks,
 * rental profile and final void. A test fills a 4350-byte record by offset, Import reads it
 * together with a property, a freehold and a captype into data_, and the unit that comes back is
 * compared field by field. The event table, whose texts lie at EventAt(row) and ValueAt(row),
 * steers the later tests: it decides whether a break is active, which rent steps exist and whether
 * a void is read. Tests that import more than once clear data_ first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "files/val/val_fixture.h"

namespace brantor {
namespace {

using testing::EventAt;
using testing::ValBody;
using testing::ValFileBuilder;
using testing::ValueAt;

// The first unit of a model read from a property valued on 15/03/2010 with a freehold, a
// captype "Shops" and the tenant record tenantBody.
class ValUnits : public ::testing::Test {
 protected:
  VUnit& Import(const std::string& tenantBody) {
    ValFileBuilder file;
    // The tenant comes before the freehold and the captype that its unit is linked to, so the
    // links must not depend on the order of the records.
    file.Record(0, ValBody(5620).Text(0, "Alpha").Int32(92, 20100315).Bytes())
        .Record(1, tenantBody)
        .Record(3, ValBody(810).Text(0, "Freehold").Bytes())
        .Record(2, ValBody(358).Text(0, "Shops").Bytes());
    VProperty& property = testing::ReadValModel(file.Bytes(), data_);
    // This cannot be an ASSERT, which needs a function that returns void; a wrong count is
    // reported and the function goes on.
    EXPECT_EQ(property.Units.GetCount(), 1);
    return *property.Units.GetItem(0);
  }

  VData data_;
};

TEST_F(ValUnits, ATenantRecordGivesAUnitWithItsLeaseAndRents) {
  VUnit& unit = Import(ValBody(4350)
                           .Text(0, "Acme Ltd")
                           .Text(100, "U1")
                           .Text(1696, "Unit 1, Mall")
                           .Double(116, 15000)
                           .Int32(140, 20050625)
                           .Int32(656, 20200624)
                           .Int32(660, 20100625)
                           .Double(646, 2.5)
                           .Int16(654, 5)
                           .Double(664, 12000)
                           .Double(1776, 100)
                           .Int16(4246, 1)
                           .Text(3974, " Shops ")
                           .Text(4286, "A1")
                           .Int16(4276, 1)
                           .Bytes());
  // The 1 at 4276 goes with the name "Vacant"; the tenant's own name is kept in Tenant.
  EXPECT_EQ(unit.Name, "Vacant");
  EXPECT_EQ(unit.Tenant, "Acme Ltd");
  EXPECT_EQ(unit.Ref, "U1");
  EXPECT_EQ(unit.Address, "Unit 1, Mall");
  EXPECT_EQ(unit.Lease.StartDate, EncodeDate(2005, 6, 25));
  EXPECT_EQ(unit.Lease.ExpiryDate, EncodeDate(2020, 6, 24));
  EXPECT_EQ(unit.Lease.ReviewFrequency, 5);
  EXPECT_TRUE(unit.Lease.UpwardOnly);
  EXPECT_EQ(unit.NextReviewDate, EncodeDate(2010, 6, 25));
  EXPECT_EQ(unit.CurrentRent, Money::FromDouble(12000));
  EXPECT_EQ(unit.ERV.Value, 15000);
  EXPECT_EQ(unit.Gearing, 100);
  EXPECT_EQ(unit.ActivityCode, "A1");
  // The growth rate at 646 carries no year, so its profile starts in the year of the valuation,
  // 15/03/2010.
  EXPECT_EQ(unit.LocalGrowthProfile.StartYear, 2010);
  EXPECT_EQ(unit.LocalGrowthProfile.GetRate(0), 2.5);
  // The record names its captype as " Shops " with blanks around it, which must be trimmed before
  // the name is looked up.
  EXPECT_EQ(unit.GetCapProfile().Name, "Shops");
  ASSERT_NE(unit.GetTenure(), nullptr);
  EXPECT_EQ(unit.GetTenure()->Name, "Freehold");
  // There are no dated event rows here, so the profile stays automatic; the test with dated rows
  // gets a manual one.
  EXPECT_TRUE(unit.RentalProfile.Auto);
  EXPECT_EQ(unit.FinalVoidPeriod, 0);
}

TEST_F(ValUnits, ABreakDateGivesADatedBreakAndFourEmptyOnes) {
  struct Case {
    // Who may break: 0 the tenant, 1 the landlord, 2 both, 3 neither.
    std::int16_t holder;
    const char* lastEvent;
    bool tenant;
    bool landlord;
    // The index of the active break, or -1 when none is. It follows the event text alone: a break
    // held by both is inactive with "led".
    int active;
  };
  // The dated break is active only when an event row reads breakdate.
  const Case cases[] = {{0, "BreakDate", true, false, 0},
                        {1, "breakdate", false, true, 0},
                        {2, "led", true, true, -1},
                        {3, "led", false, false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.holder) + " " + c.lastEvent);
    // Takes away the model of the case before, so that Import finds one unit again. References
    // into the old model end here.
    data_.Clear();
    const VUnit& unit = Import(ValBody(4350)
                                   .Int32(140, 20050625)
                                   .Int32(656, 20200624)
                                   .Int32(4260, 20150624)
                                   .Int16(4248, c.holder)
                                   .Text(EventAt(0), c.lastEvent)
                                   .Text(ValueAt(0), "0")
                                   .Bytes());
    ASSERT_EQ(unit.Breaks.GetCount(), 5);
    EXPECT_EQ(unit.Breaks.GetBreak(0).Date, EncodeDate(2015, 6, 24));
    EXPECT_EQ(unit.Breaks.GetBreak(0).Tenant, c.tenant);
    EXPECT_EQ(unit.Breaks.GetBreak(0).Landlord, c.landlord);
    EXPECT_EQ(unit.Breaks.GetActiveBreakIndex(), c.active);
    for (int spare = 1; spare < 5; ++spare) {
      EXPECT_EQ(unit.Breaks.GetBreak(spare).Date, kEmptyDate);
      EXPECT_FALSE(unit.Breaks.GetBreak(spare).Tenant || unit.Breaks.GetBreak(spare).Landlord);
    }
  }
}

TEST_F(ValUnits, AUnitWithoutABreakDateHasNoBreaks) {
  EXPECT_EQ(Import(ValBody(4350).Int32(656, 20200624).Bytes()).Breaks.GetCount(), 0);
}

TEST_F(ValUnits, DatedEventRowsGiveStepsInAManualProfile) {
  // The first two rows start with a date and give the steps, to 12000 and then to the ERV; the
  // third names an event and gives none. The lease dates, the rent and both steps match those of
  // AcmeLtd in the whole-file test, because both profiles go through the same check. Change them
  // together.
  const VUnit& unit = Import(ValBody(4350)
                                 .Int32(140, 20050625)
                                 .Int32(656, 20200624)
                                 .Double(664, 10000)
                                 .Text(EventAt(0), "25/12/2010")
                                 .Text(ValueAt(0), " 12000 ")
                                 .Text(EventAt(1), "25/12/2015")
                                 .Text(ValueAt(1), "ERV")
                                 .Text(EventAt(2), "review")
                                 .Text(ValueAt(2), "13000")
                                 .Bytes());
  testing::ExpectAmountThenERVStep(unit.RentalProfile);
}

TEST_F(ValUnits, AReletAtTheERVAfterTheLeaseEndGivesAFinalVoidInMonthsOf30Point4375Days) {
  struct Case {
    // Dates are yyyymmdd numbers, and 0 stands for no date.
    std::int32_t expiry;
    std::int32_t breakDate;
    std::int32_t relet;
    const char* endEvent;
    const char* endValue;
    int finalVoid;
  };
  // 31/01/2010 to 01/03/2010 is 29 days, 0.95 of a month: 0 whole months, void 1 (a calendar
  // count would say 1 month, void 2). 24/06/2010 to 25/12/2010 is 184 days, 6.05: void 7.
  // An active break before the relet counts from the break instead of the expiry. Without the
  // lease-end row before the relet, or with rent left at the end, no void is read.
  // clang-format off
  const Case cases[] = {
      {20100131, 0, 20100301, "led", "0", 1},
      {20100624, 0, 20101225, "LED", "0", 7},
      {20200624, 20100624, 20101225, "breakdate", "0", 7},
      {20100624, 0, 20101225, "led", "5000", 0},
      {20100624, 0, 20101225, "review", "0", 0},
      {20100624, 0, 0, "led", "0", 0},
      {20100624, 0, 20100601, "led", "0", 0}};
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.expiry) + " " + std::to_string(c.relet) + " " + c.endEvent + " " +
                 c.endValue);
    data_.Clear();
    // The record has no break holder, which reads as 0, a tenant's break. In the third case
    // 24/06/2010 is therefore an active break, and the 184 days run from it although the lease
    // lasts until 2020.
    const VUnit& unit = Import(ValBody(4350)
                                   .Int32(140, 20050625)
                                   .Int32(656, c.expiry)
                                   .Int32(4260, c.breakDate)
                                   .Int32(4256, c.relet)
                                   .Text(EventAt(0), c.endEvent)
                                   .Text(ValueAt(0), c.endValue)
                                   .Text(EventAt(1), " relet ")
                                   .Text(ValueAt(1), "erv")
                                   .Bytes());
    EXPECT_EQ(unit.FinalVoidPeriod, c.finalVoid);
  }
}

}  // namespace
}  // namespace brantor
