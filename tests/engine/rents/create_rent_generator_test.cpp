#include "engine/rents/create_rent_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/settings/model_options.h"
#include "core/profiles/rental_profile.h"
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

}  // namespace
}  // namespace brantor
