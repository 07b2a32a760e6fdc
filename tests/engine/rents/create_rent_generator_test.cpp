#include "engine/rents/create_rent_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/settings/model_options.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/dates.h"
#include "engine/rents/rent_fixture.h"
#include "engine/rents/rent_generator.h"
#include "engine/rents/rent_generator2.h"

namespace brantor {
namespace {

TEST(CreateRentGeneratorTest, TheModelOptionsChooseTheMethod) {
  VModelOptions options;
  const VRentalProfile profile;
  EXPECT_NE(dynamic_cast<VRentGenerator2*>(CreateRentGenerator(options, profile).get()), nullptr);
  options.UseOldRentGenerator = true;
  EXPECT_NE(dynamic_cast<VRentGenerator*>(CreateRentGenerator(options, profile).get()), nullptr);
}

class RentWorkingTest : public testing::RentFixture {};

// A review inside a quarter and an exit on 1/11 exercise every explained step: the same
// payments to the bit come without the working. The older method's start and exit are
// explained by the payment list itself, so only the standard method's payments are bare.
TEST_F(RentWorkingTest, WithoutTheWorkingThePaymentsAreTheSameToTheBit) {
  AddReview();
  for (const bool older : {false, true}) {
    for (const bool advance : {true, false}) {
      for (const bool reviews : {true, false}) {
        for (const bool startExit : {true, false}) {
          const std::string label =
              std::string(older ? "older" : "standard") + (advance ? ", advance" : ", arrears") +
              (reviews ? ", reviews" : "") + (startExit ? ", start/exit" : "");
          VModelOptions options;
          options.UseOldRentGenerator = older;
          rentReceived.Advance = advance;
          VPaymentList explained;
          VPaymentList bare;
          CreateRentGenerator(options, profile, TWorking::Written)
              ->Generate(rentReceived, explained, jan1, Date(1, 11), reviews, startExit);
          CreateRentGenerator(options, profile, TWorking::Skipped)
              ->Generate(rentReceived, bare, jan1, Date(1, 11), reviews, startExit);
          ASSERT_EQ(bare.Count(), explained.Count()) << label;
          for (int i = 0; i < bare.Count(); ++i) {
            EXPECT_EQ(bare.GetItem(i).Date(), explained.GetItem(i).Date()) << label << " " << i;
            EXPECT_EQ(bare.GetItem(i).Amount(), explained.GetItem(i).Amount()) << label << " " << i;
            if (older) continue;
            EXPECT_FALSE(explained.GetItem(i).Log().IsEmpty()) << label << " " << i;
            EXPECT_TRUE(bare.GetItem(i).Log().IsEmpty()) << label << " " << i;
          }
        }
      }
    }
  }
}

// Generators handed the same room for their payment dates, as a sheet's unit rows are, one after
// another over periods of different lengths and in advance or in arrears, come out with the
// payments of generators that keep their own, to the bit.
TEST_F(RentWorkingTest, PaymentDatesKeptFromOneGeneratorToTheNextGiveTheSamePayments) {
  AddReview();
  struct Period {
    TDateTime End;
    bool Advance;
  };
  const Period periods[] = {{Date(1, 11), true}, {EncodeDate(2009, 3, 1), false},
                            {Date(1, 2), true}, {Date(1, 11), false}};
  for (const bool older : {false, true}) {
    VModelOptions options;
    options.UseOldRentGenerator = older;
    VDates kept;
    for (const Period& period : periods) {
      const std::string label = std::string(older ? "older" : "standard") + " to " +
                                std::to_string(period.End) + (period.Advance ? ", advance" : "");
      rentReceived.Advance = period.Advance;
      VPaymentList own;
      VPaymentList shared;
      CreateRentGenerator(options, profile, TWorking::Skipped)
          ->Generate(rentReceived, own, jan1, period.End, true, true);
      CreateRentGenerator(options, profile, TWorking::Skipped, &kept)
          ->Generate(rentReceived, shared, jan1, period.End, true, true);
      ASSERT_GT(own.Count(), 0) << label;
      ASSERT_EQ(shared.Count(), own.Count()) << label;
      for (int i = 0; i < own.Count(); ++i) {
        EXPECT_EQ(shared.GetItem(i).Date(), own.GetItem(i).Date()) << label << " " << i;
        EXPECT_EQ(shared.GetItem(i).Amount(), own.GetItem(i).Amount()) << label << " " << i;
      }
    }
  }
}

}  // namespace
}  // namespace brantor
