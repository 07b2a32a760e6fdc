/*
 * Reads cost records and tenant area rows through the whole ".val" reader and checks the costs and
 * loans that the property then holds. Type and body pairs go to the fixture, which puts a property
 * record in front, builds the bytes and returns the property read into data_. The table tests read
 * case after case into the same data_ and still expect one result, that of the latest record, so
 * they depend on a read replacing what the model held before.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "files/val/val_fixture.h"

namespace brantor {
namespace {

using testing::AreaRow;
using testing::ReadValModel;
using testing::ValBody;
using testing::ValFileBuilder;

// A cost record of kind starting on 01/04/2010 and ending on 31/03/2015.
std::string CostRecord(std::int16_t kind, std::int16_t flags) {
  // The same fields serve a cost and a loan: the double at 66 comes back as the amount of either,
  // the one at 74 as a cost's discount rate or a loan's debit rate. The 750000 at 128 is checked
  // as a loan's future amount.
  return ValBody(212)
      .Text(0, "Cost")
      .Double(66, 2000)
      .Double(74, 8)
      .Int16(82, kind)
      .Int32(84, 20100401)
      .Int32(88, 20150331)
      .Int16(124, flags)
      .Double(128, 750000)
      .Bytes();
}

// The property read from a property record valued on 15/03/2010 followed by records.
class ValCosts : public ::testing::Test {
 protected:
  // The property record goes first, and its date, 15/03/2010, supplies the day and month that
  // yearly costs recur on. The reference returned points into data_, so take a new one after
  // another call.
  VProperty& Import(const std::vector<std::pair<std::uint16_t, std::string>>& records) {
    ValFileBuilder file;
    file.Record(0, ValBody(5620).Text(0, "Alpha").Int32(92, 20100315).Bytes());
    for (const auto& [type, body] : records) file.Record(type, body);
    return ReadValModel(file.Bytes(), data_);
  }

  // Holds the model that the returned property belongs to. GoogleTest builds a new fixture for
  // each test, so nothing carries over between tests, though it does between the cases of a loop.
  VData data_;
};

TEST_F(ValCosts, EachKindOfCostRecordGivesItsCost) {
  struct Case {
    std::int16_t kind;
    TCostType type;
    TCostBasis basis;
    TCostSchedule schedule;
    bool receipt;
  };
  // Kinds 0 and 1 recur yearly on the valuation date's day and month; 2 and 3 fall once on the
  // start date; any other kind keeps the defaults of a new cost.
  const Case cases[] = {
      {0, TCostType::Income, TCostBasis::Amount, TCostSchedule::Recurring, false},
      {1, TCostType::Income, TCostBasis::PassingRent, TCostSchedule::Recurring, false},
      {2, TCostType::Capital, TCostBasis::Amount, TCostSchedule::NonRecurring, false},
      {3, TCostType::Capital, TCostBasis::Amount, TCostSchedule::NonRecurring, true},
      {7, TCostType::Income, TCostBasis::Amount, TCostSchedule::Recurring, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    VProperty& property = Import({{5, CostRecord(c.kind, 0)}});
    ASSERT_EQ(property.Costs.GetCount(), 1);
    EXPECT_EQ(property.Finance.Loans.GetCount(), 0);
    const VCost& cost = *property.Costs.GetItem(0);
    EXPECT_EQ(cost.Name, "Cost");
    EXPECT_EQ(cost.Amount, 2000);
    EXPECT_EQ(cost.DiscountRate, 8);
    EXPECT_EQ(cost.Type, c.type);
    EXPECT_EQ(cost.Basis, c.basis);
    EXPECT_EQ(cost.Schedule, c.schedule);
    EXPECT_EQ(cost.Receipt, c.receipt);
    EXPECT_FALSE(cost.ApplyInflation);
    // Two flags rather than one and its opposite, because kind 7 is neither: although its record
    // holds both dates, the cost must have no date, and its recurrence must keep day 1, month 1
    // and no start or end.
    const bool recurring = c.kind == 0 || c.kind == 1;
    const bool oneOff = c.kind == 2 || c.kind == 3;
    EXPECT_EQ(cost.Date, oneOff ? EncodeDate(2010, 4, 1) : kEmptyDate);
    const VRecurrence& recurrence = cost.Recurrence;
    EXPECT_EQ(recurrence.Type, TRecurrenceType::Yearly);
    EXPECT_EQ(recurrence.Frequency, 1);
    // For kinds 0 and 1 the day and month are those of the valuation, 15 and 3, while the start
    // date below is the record's own 01/04/2010. Mixing up the two sources would show as day 1 and
    // month 4.
    EXPECT_EQ(recurrence.DayOfMonth, recurring ? 15 : 1);
    EXPECT_EQ(recurrence.MonthOfYear, recurring ? 3 : 1);
    EXPECT_EQ(recurrence.StartDate, recurring ? EncodeDate(2010, 4, 1) : kEmptyDate);
    EXPECT_EQ(recurrence.EndDate, recurring ? EncodeDate(2015, 3, 31) : kEmptyDate);
  }
}

TEST_F(ValCosts, ACostThatInflatesGrowsWithTheInflationProfile) {
  // Flags 1 sets bit 0 on a yearly cost; flags 2 sets bit 1 alone on a one-off cost.
  VProperty& property = Import({{5, CostRecord(0, 1)}, {5, CostRecord(2, 2)}});
  VCost& inflating = *property.Costs.GetItem(0);
  EXPECT_TRUE(inflating.ApplyInflation);
  EXPECT_EQ(inflating.GetGrowthProfile().Name, "Inflation");
  // Compares addresses, so the cost must refer to the property's own second growth profile and not
  // hold a copy of the same name.
  EXPECT_EQ(&inflating.GetGrowthProfile(), property.GrowthProfiles.GetItem(1));
  // Bit 1 means nothing to a cost.
  VCost& flat = *property.Costs.GetItem(1);
  EXPECT_FALSE(flat.ApplyInflation);
  EXPECT_TRUE(flat.GrowthProfileRef.UsesLocal());
}

TEST_F(ValCosts, KindsFourAndFiveAreLoansOnTheAmountOrThePurchase) {
  struct Case {
    std::int16_t kind;
    std::int16_t flags;
    TLoanType type;
    TLoanValue value;
  };
  // Bit 1 of the flags chooses the purchase price as the loan's value, and bit 0 must not matter:
  // flags 3 still gives Purchase and flags 1 still gives Amount.
  const Case cases[] = {{4, 0, TLoanType::Interest, TLoanValue::Amount},
                        {5, 2, TLoanType::Amortised, TLoanValue::Purchase},
                        {4, 3, TLoanType::Interest, TLoanValue::Purchase},
                        {5, 1, TLoanType::Amortised, TLoanValue::Amount}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.flags));
    VProperty& property = Import({{5, CostRecord(c.kind, c.flags)}});
    // A loan record must not leave a cost behind as well.
    EXPECT_EQ(property.Costs.GetCount(), 0);
    ASSERT_EQ(property.Finance.Loans.GetCount(), 1);
    const VLoan& loan = *property.Finance.Loans.GetItem(0);
    EXPECT_EQ(loan.Name, "Cost");
    EXPECT_EQ(loan.Amount, 2000);
    EXPECT_EQ(loan.DebitRate, 8);
    EXPECT_EQ(loan.StartDate, EncodeDate(2010, 4, 1));
    EXPECT_EQ(loan.EndDate, EncodeDate(2015, 3, 31));
    EXPECT_EQ(loan.FutureAmount, 750000);
    EXPECT_EQ(loan.Compounding, TCompounding::Quarterly);
    EXPECT_EQ(loan.LoanType, c.type);
    EXPECT_EQ(loan.LoanValue, c.value);
  }
}

TEST_F(ValCosts, AreaRowsMarkedWithAHashAreTheUnitsVoidCosts) {
  // Rows 0 and 2 are void costs; row 1 has no amount; row 3 is an area line.
  const auto tenant = [](const std::string& name) {
    ValBody body(4350);
    body.Text(0, name);
    // The space before the hash must not hide the mark, and the amount of the void cost is the
    // row's ERV, 5000.
    AreaRow(body, 0, "", " # rates", 0, 0, 5000);
    AreaRow(body, 1, "", "#", 0, 0, 0);
    AreaRow(body, 2, "", "#service", 0, 0, 1200);
    AreaRow(body, 3, "", "Shop", 100, 0, 0);
    return body.Bytes();
  };
  // The second tenant has no name, so its costs must be called plain "Void Cost", without a
  // dangling dash.
  VProperty& property = Import({{1, tenant("Acme Ltd")}, {1, tenant("")}});
  ASSERT_EQ(property.Costs.GetCount(), 4);
  const char* names[] = {"Void Cost - Acme Ltd", "Void Cost - Acme Ltd", "Void Cost", "Void Cost"};
  const double amounts[] = {5000, 1200, 5000, 1200};
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    VCost& cost = *property.Costs.GetItem(index);
    EXPECT_EQ(cost.Name, names[index]);
    EXPECT_EQ(cost.Amount, amounts[index]);
    EXPECT_EQ(cost.Type, TCostType::Income);
    EXPECT_EQ(cost.Basis, TCostBasis::Amount);
    EXPECT_EQ(cost.Schedule, TCostSchedule::VoidPeriod);
    EXPECT_EQ(cost.VoidPeriod.Periods, VVoidPeriod::Mask(TVoidPeriodKind::InitialVoid) |
                                           VVoidPeriod::Mask(TVoidPeriodKind::FinalVoid));
    // Two costs per tenant in record order: indexes 0 and 1 belong to unit 0, indexes 2 and 3 to
    // unit 1.
    EXPECT_EQ(cost.GetApplyUnit(), property.Units.GetItem(index / 2));
  }
  // Rows marked with a hash, even the one without an amount, must not turn up as area lines too.
  for (const VUnit* unit : property.Units.Items()) {
    ASSERT_EQ(unit->Areas.GetCount(), 1);
    EXPECT_EQ(unit->Areas.GetArea(0).Description, "Shop");
  }
}

}  // namespace
}  // namespace brantor
