/*
 * Checks how Build cuts the time between two dates into columns of a fixed number of months. Each
 * case builds a fresh set and compares the dates of its columns, read back in order, with a table.
 * A second test builds repeatedly on one set, so there the order of the calls matters: each
 * expectation rests on what the build before it left.
 */
#include "engine/dcf/dcf_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "dcf_test_support.h"

namespace brantor {
namespace {

using dcf_testing::D;
using dcf_testing::DateText;

struct ColumnsCase {
  std::string label;
  int months;
  TDateTime start;
  // In the cases that give columns, the last value date is this date and the earlier ones step
  // back from it by the interval. From 31/12/2010 by 6 months the day is cut to fit June,
  // 30/06/2010, yet returns to 31 for 31/12/2009.
  TDateTime end;
  // Start, end and value date of each column.
  std::vector<std::vector<std::string>> columns;
};

TEST(DCFColumnsTest, ColumnsStartOnTheFirstOfTheMonthAndValueDatesKeepTheEndDay) {
  const ColumnsCase cases[] = {
      {"two whole years",
       12,
       D(2008, 1, 1),
       D(2010, 1, 1),
       {{"01/01/2008", "01/01/2009", "01/01/2009"}, {"01/01/2009", "01/01/2010", "01/01/2010"}}},
      {"mid-month start adds a stub column",
       12,
       D(2008, 3, 15),
       D(2010, 3, 15),
       {{"01/03/2008", "01/03/2009", "15/03/2008"},
        {"01/03/2009", "01/03/2010", "15/03/2009"},
        {"01/03/2010", "01/03/2011", "15/03/2010"}}},
      {"half years ending on the 31st",
       6,
       D(2008, 3, 10),
       D(2010, 12, 31),
       {{"01/03/2008", "01/09/2008", "30/06/2008"},
        {"01/09/2008", "01/03/2009", "31/12/2008"},
        {"01/03/2009", "01/09/2009", "30/06/2009"},
        {"01/09/2009", "01/03/2010", "31/12/2009"},
        {"01/03/2010", "01/09/2010", "30/06/2010"},
        {"01/09/2010", "01/03/2011", "31/12/2010"}}},
      {"quarters keep month ends",
       3,
       D(2008, 11, 15),
       D(2009, 5, 31),
       {{"01/11/2008", "01/02/2009", "30/11/2008"},
        {"01/02/2009", "01/05/2009", "28/02/2009"},
        {"01/05/2009", "01/08/2009", "31/05/2009"}}},
      {"start on the last day of February",
       12,
       D(2008, 2, 29),
       D(2013, 2, 28),
       {{"01/02/2008", "01/02/2009", "28/02/2008"},
        {"01/02/2009", "01/02/2010", "28/02/2009"},
        {"01/02/2010", "01/02/2011", "28/02/2010"},
        {"01/02/2011", "01/02/2012", "28/02/2011"},
        {"01/02/2012", "01/02/2013", "28/02/2012"},
        {"01/02/2013", "01/02/2014", "28/02/2013"}}},
      {"no time between the dates", 12, D(2008, 3, 15), D(2008, 3, 1), {}},
  };
  for (const ColumnsCase& c : cases) {
    VDCFColumns columns;
    // An end before the start, as from 15/3/2008 to 1/3/2008, is no error: it leaves no columns,
    // so the loop below adds nothing.
    columns.Build(c.months, c.start, c.end);
    std::vector<std::vector<std::string>> got;
    for (int i = 0; i < columns.GetCount(); ++i) {
      const VDCFColumn& column = columns.GetItem(i);
      got.push_back(
          {DateText(column.StartDate), DateText(column.EndDate), DateText(column.ValueDate)});
    }
    EXPECT_EQ(got, c.columns) << c.label;
  }
}

TEST(DCFColumnsTest, ARebuildReplacesTheColumnsAndAColumnMustSpanAMonth) {
  VDCFColumns columns;
  columns.Build(12, D(2008, 1, 1), D(2011, 1, 1));
  columns.Build(6, D(2008, 1, 1), D(2009, 1, 1));
  // The first build makes three yearly columns and the second two half-yearly ones; a build that
  // appended would give 5.
  EXPECT_EQ(columns.GetCount(), 2);
  EXPECT_THROW(columns.Build(0, D(2008, 1, 1), D(2009, 1, 1)), EVError);
  // The refused build has still dropped the two earlier columns, so even index 0 is now out of
  // range.
  EXPECT_EQ(columns.GetCount(), 0);
  EXPECT_THROW(columns.GetItem(0), EVError);
}

}  // namespace
}  // namespace brantor
