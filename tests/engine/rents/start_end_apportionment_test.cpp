#include "engine/rents/start_end_apportionment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect_error.h"

namespace brantor {
namespace {

// A stream must run from before the start to after the end; the first failed check is
// reported and the stream is left as it was.
TEST(StartEndApportionmentTest, RefusesStreamsThatDoNotStraddleTheLease) {
  const TDateTime start = EncodeDate(2007, 1, 1);
  const TDateTime end = EncodeDate(2007, 12, 31);
  struct Case {
    std::vector<TDateTime> dates;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{}, "Not enough payments"},
      {{EncodeDate(2006, 12, 25)}, "Not enough payments"},
      {{start, EncodeDate(2008, 3, 25)}, "First payment should precede Start Date"},
      {{start, end}, "First payment should precede Start Date"},
      {{EncodeDate(2006, 12, 25), end}, "Last payment should follow End Date"},
  };
  for (const Case& c : cases) {
    for (bool advance : {true, false}) {
      VPaymentList payments;
      for (TDateTime date : c.dates) payments.AddPayment(date, 25000);
      testing::ExpectError([&] { ApportionStartAndEnd(payments, advance, start, end); }, c.message);
      ASSERT_EQ(payments.Count(), static_cast<int>(c.dates.size()));
      for (int i = 0; i < payments.Count(); ++i) {
        EXPECT_EQ(payments.GetItem(i).Date(), c.dates[static_cast<std::size_t>(i)]);
        EXPECT_EQ(payments.GetItem(i).Amount(), 25000);
        EXPECT_TRUE(payments.GetItem(i).Log().IsEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace brantor
