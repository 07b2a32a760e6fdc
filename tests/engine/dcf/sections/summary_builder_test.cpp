#include "engine/dcf/sections/summary_builder.h"

#include <gtest/gtest.h>

#include "../dcf_test_support.h"
#include "core/currencies/currency_converter.h"

namespace brantor {
namespace {

using dcf_testing::D;

// A section whose total holds count payments, one a quarter from 1/1/2008.
void Fill(VDCFSectionBuilder& section, int count) {
  for (int i = 0; i < count; ++i)
    section.TotalRow.Payments.AddPayment(IncMonth(D(2008, 1, 1), 3 * i), 100);
}

// The rows of a name gather every section of that name, so a row taking several names can make
// room for their payments together; a name never added counts none, and case does not matter.
TEST(DCFSummaryBuilderTest, PaymentCountAddsUpTheRowsOfTheNames) {
  const VSameCurrencyConverter converter;
  VDCFSummaryBuilder summary("Totals", converter, "GBP");
  VDCFSectionBuilder rent("Gross Rent", "GBP");
  VDCFSectionBuilder moreRent("Gross Rent", "GBP");
  VDCFSectionBuilder costs("Costs", "GBP");
  Fill(rent, 3);
  Fill(moreRent, 2);
  Fill(costs, 4);
  summary.AddSection("Gross Rent", rent);
  summary.AddSection("Gross Rent", moreRent);
  summary.AddSection("Costs", costs);
  EXPECT_EQ(summary.PaymentCount({"Gross Rent"}), 5);
  EXPECT_EQ(summary.PaymentCount({"gross rent", "COSTS"}), 9);
  EXPECT_EQ(summary.PaymentCount({"Gross Rent", "Head Rent", "Costs"}), 9);
  EXPECT_EQ(summary.PaymentCount({"Head Rent"}), 0);
  EXPECT_EQ(summary.PaymentCount({}), 0);
}

}  // namespace
}  // namespace brantor
