/*
 * Checks the text of a change log, which turns a label with a new and an old value into one line,
 * and adds nothing when the two are equal. Amounts are rounded to whole units with thousands
 * separators, and dates are written day first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/data_source/change_log.h"
#include "core/runtime/date_time.h"

namespace brantor {
namespace {

TEST(VChangeLogTest, AmountChangesAreLoggedInWholeUnitsOnlyWhenTheyDiffer) {
  const std::string head = "Property Name: Mill House -- Ref: MH1, Unit Name: Shop 1 -- Ref: S1";
  VChangeLog log;
  // The new value is passed before the old one, although the text names the old one first.
  log.AddAmountChange(head + " Current Rent", 12500, 10000);
  log.AddAmountChange(head + " ERV ", 15000, 15000);
  // Rounding goes to the nearest unit: 999.4 reads as 999 and 1234567.5 as 1,234,568.
  log.AddAmountChange(head + " ERV ", 1234567.5, 999.4);
  // The label is joined to " changed from " untouched, so a label that ends in a space gives two
  // spaces.
  EXPECT_EQ(log.Lines, (std::vector<std::string>{
                           head + " Current Rent changed from 10,000 to 12,500",
                           head + " ERV  changed from 999 to 1,234,568",
                       }));
}

TEST(VChangeLogTest, DateChangesUseTheShortDateFormat) {
  VChangeLog log;
  log.AddDateChange("Unit Rent Review Date ", EncodeDate(2011, 6, 24), EncodeDate(2010, 3, 25));
  log.AddDateChange("Unit Rent Review Date ", EncodeDate(2011, 6, 24), EncodeDate(2011, 6, 24));
  log.Add("New Unit Added");
  EXPECT_EQ(log.Lines, (std::vector<std::string>{
                           "Unit Rent Review Date  changed from 25/03/2010 to 24/06/2011",
                           "New Unit Added",
                       }));
  log.Clear();
  EXPECT_TRUE(log.Lines.empty());
}

// A unit without a review date has the empty date, which reads as nothing rather than the day
// the date count starts from.
TEST(VChangeLogTest, AnEmptyDateReadsAsNothing) {
  VChangeLog log;
  log.AddDateChange("Review ", EncodeDate(2012, 1, 1), kEmptyDate);
  // An empty new date leaves the line ending in a space after "to".
  log.AddDateChange("Review ", kEmptyDate, EncodeDate(2011, 1, 1));
  EXPECT_EQ(log.Lines, (std::vector<std::string>{
                           "Review  changed from  to 01/01/2012",
                           "Review  changed from 01/01/2011 to ",
                       }));
}

}  // namespace
}  // namespace brantor
