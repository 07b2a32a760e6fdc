#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/profiles/rent_received.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/date_format.h"
#include "core/runtime/format_settings.h"
#include "core/runtime/money.h"
#include "core/schedules/quarter_days_profile.h"
#include "engine/payments/payment_list.h"

namespace brantor::testing {

// A payment's date, amount and first explanation line, for comparing whole streams.
struct PaymentFacts {
  TDateTime Date = kEmptyDate;
  double Amount = 0;
  std::string FirstLine;
};

inline void PrintTo(const PaymentFacts& payment, std::ostream* os) {
  *os << FormatDateTime("dd/mm/yyyy", payment.Date, FileFormatSettings()) << " " << payment.Amount
      << " \"" << payment.FirstLine << "\"";
}

// Amounts are expected to the penny, as worked out by hand.
inline void ExpectPayments(const VPaymentList& payments, const std::vector<PaymentFacts>& expected,
                           const std::string& label) {
  ASSERT_EQ(payments.Count(), static_cast<int>(expected.size())) << label;
  for (int i = 0; i < payments.Count(); ++i) {
    const VPayment& payment = payments.GetItem(i);
    const PaymentFacts& want = expected[static_cast<std::size_t>(i)];
    const std::vector<std::string>& lines = payment.Log().Lines();
    EXPECT_EQ(payment.Date(), want.Date) << label << ", payment " << i;
    EXPECT_NEAR(payment.Amount(), want.Amount, 0.005) << label << ", payment " << i;
    EXPECT_EQ(lines.empty() ? std::string() : lines.front(), want.FirstLine)
        << label << ", payment " << i;
  }
}

// Rent on the English Traditional quarter days from a profile of 100,000 a year since 2000,
// with further rent changes as a test needs them.
class RentFixture : public ::testing::Test {
 protected:
  RentFixture() {
    rentReceived.QuarterDaysProfileName = "English Traditional";
    profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, EncodeDate(2000, 1, 1),
                   Money::FromDouble(100000));
  }

  void AddChange(TRentEvent event, TDateTime date, double amount) {
    profile.AddRow(event, TRentBasis::Current, date, Money::FromDouble(amount));
  }
  // The fixture's review to 120,000 a year on 1/5/2007.
  void AddReview() { AddChange(TRentEvent::Review, may1, 120000); }

  static TDateTime Date(int day, int month, int year = 2007) {
    return EncodeDate(year, month, day);
  }

  VQuarterDaysProfile quarterDays;
  VRentReceived rentReceived{&quarterDays};
  VRentalProfile profile;
  VPaymentList payments;

  const TDateTime jan1 = Date(1, 1);
  const TDateTime may1 = Date(1, 5);
  const TDateTime dec31 = Date(31, 12);
};

}  // namespace brantor::testing
