/*
 * Pins down the state a rent producer starts in and what Assign carries from one producer to
 * another. The second test fills a source, assigns it to a fresh producer and reads the copy back.
 * Several of its values, such as monthly rent and the disabled overage, are the opposite of the
 * defaults checked in the first test, so a field that Assign skipped would show.
 */
#include "core/model/producers/rent_producer.h"

#include <gtest/gtest.h>

#include "core/runtime/date_time.h"

namespace brantor {
namespace {

TEST(VRentProducerTest, NewProducersReviewFiveYearlyAndAreReceivedQuarterlyInAdvance) {
  const VRentProducer producer;
  EXPECT_EQ(producer.Lease.ReviewFrequency, 5);
  EXPECT_TRUE(producer.RentalProfile.Auto);
  EXPECT_TRUE(producer.Overage.Enabled);
  EXPECT_EQ(producer.RentReceived.Recurrence, TRentRecurrence::QuarterDays);
  EXPECT_EQ(producer.RentReceived.QuarterDaysProfileName, "English Traditional");
  EXPECT_TRUE(producer.RentReceived.Advance);
  EXPECT_EQ(producer.RentReceived.GetDescription(), "English Traditional Qtr Days");
}

TEST(VRentProducerTest, AssignCopiesEverythingAndTheCopyRestoresToTheSameERVBase) {
  VRentProducer source;
  source.Name = "Unit 1";
  source.Lease.StartDate = EncodeDate(2005, 3, 25);
  source.Lease.ExpiryDate = EncodeDate(2020, 3, 24);
  source.Lease.UpwardOnly = true;
  source.RentReceived.Recurrence = TRentRecurrence::Monthly;
  source.RentalProfile.Auto = false;
  source.RentalProfile.AddRow(TRentEvent::Review, TRentBasis::ERV, EncodeDate(2010, 3, 25),
                              Money::FromDouble(120000));
  source.Overage = {false, TOverageEvent::Date, EncodeDate(2012, 1, 1)};
  source.CurrentRent = Money::FromDouble(100000);
  source.NextReviewDate = EncodeDate(2010, 3, 25);
  source.ERV.Value = 110000;
  // Save sits between the two assignments, so the ERV holds a base of 110,000 under a working
  // value of 121,000.
  source.ERV.Save();
  source.ERV.Value = 121000;  // stepped by a sensitivity run

  VRentProducer copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Name, "Unit 1");
  // The ID belongs to the object and not to its contents, so the copy must keep its own.
  EXPECT_NE(copy.GetID(), source.GetID());
  EXPECT_EQ(copy.Lease.StartDate, source.Lease.StartDate);
  EXPECT_EQ(copy.Lease.ExpiryDate, source.Lease.ExpiryDate);
  EXPECT_TRUE(copy.Lease.UpwardOnly);
  EXPECT_EQ(copy.RentReceived.Recurrence, TRentRecurrence::Monthly);
  EXPECT_FALSE(copy.RentalProfile.Auto);
  ASSERT_EQ(copy.RentalProfile.GetCount(), 1);
  EXPECT_EQ(copy.RentalProfile.GetAmountAtDate(EncodeDate(2011, 1, 1)), 120000);
  EXPECT_FALSE(copy.Overage.Enabled);
  EXPECT_EQ(copy.Overage.Event, TOverageEvent::Date);
  EXPECT_EQ(copy.Overage.EndDate, EncodeDate(2012, 1, 1));
  EXPECT_EQ(copy.CurrentRent, Money::FromDouble(100000));
  EXPECT_EQ(copy.NextReviewDate, EncodeDate(2010, 3, 25));
  EXPECT_EQ(copy.ERV.Value, 121000);
  // Nothing was saved on the copy itself, so getting 110,000 back shows that Assign brought the
  // saved base across along with the working value.
  copy.ERV.Restore();
  EXPECT_EQ(copy.ERV.Value, 110000);
}

}  // namespace
}  // namespace brantor
