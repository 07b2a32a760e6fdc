/*
 * Checks a tenure and its optional head lease within a property: captions, copying, and where the
 * head lease finds its rates and settings. Those lookups reach up to the property and the
 * portfolio, so the fixture builds that chain before each test. Rates come from the linked cap
 * profile, or from the head lease's local one when there is no link, until the property's global
 * rates are applied.
 */
#include "core/model/tenures/tenure.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/investment/portfolio.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

class TenureTest : public ::testing::Test {
 protected:
  TenureTest() : property_(portfolio_.Properties.AddProperty()) {
    std::unique_ptr<VTenure> tenure = property_.Tenures.NewTenure();
    tenure_ = tenure.get();
    // Release hands the tenure to the property's list and empties the unique_ptr, which is why
    // tenure_ has to be taken first.
    property_.Tenures.Add(tenure.release());
    tenure_->Name = "Leasehold";
  }

  // Declared first because property_ refers to a property inside it.
  VPortfolio portfolio_;
  VProperty& property_;
  VTenure* tenure_;
};

TEST_F(TenureTest, CaptionNamesTheSuperiorLandlord) {
  EXPECT_EQ(tenure_->GetCaption(), "Leasehold");
  VHeadLease& head = tenure_->CreateHeadLease();
  EXPECT_EQ(tenure_->GetCaption(), "Leasehold");
  head.Landlord = "Crown Estate";
  EXPECT_EQ(tenure_->GetCaption(), "Leasehold (Crown Estate)");
  // GetCaptions appends, so an entry already in the list must stay in front.
  TNamedObjects captions{{"kept", nullptr}};
  property_.Tenures.GetCaptions(captions);
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[1], (std::pair<std::string, VObject*>{"Leasehold (Crown Estate)", tenure_}));
}

TEST_F(TenureTest, ACopyKeepsItsSourceAndCopiesTheHeadLease) {
  VHeadLease& head = tenure_->CreateHeadLease();
  head.Landlord = "Crown Estate";
  head.HeadRentPercentage = 10;
  head.MinimumRent.Minimum = Money::FromDouble(5000);
  head.LocalCapProfile.Rate1.Value = 9;

  std::unique_ptr<VTenure> copy = property_.Tenures.NewTenureCopy(*tenure_);
  EXPECT_EQ(copy->Name, "Leasehold");
  EXPECT_EQ(copy->SourceID, tenure_->GetID());
  ASSERT_TRUE(copy->HasHeadLease());
  // The copied head lease must point to the copy and not to the original tenure, and use its own
  // local cap profile.
  EXPECT_EQ(&copy->HeadLease->Tenure, copy.get());
  EXPECT_EQ(copy->HeadLease->Landlord, "Crown Estate");
  EXPECT_EQ(copy->HeadLease->HeadRentPercentage, 10);
  EXPECT_EQ(copy->HeadLease->MinimumRent.Minimum, Money::FromDouble(5000));
  EXPECT_EQ(&copy->HeadLease->GetCapProfile(), &copy->HeadLease->LocalCapProfile);
  EXPECT_EQ(copy->HeadLease->GetCapProfile().Rate1.Value, 9);

  VTenure freehold;
  copy->Assign(freehold);  // a head lease of its own stays
  EXPECT_TRUE(copy->HasHeadLease());
  copy->FreeHeadLease();
  EXPECT_FALSE(copy->HasHeadLease());
}

TEST_F(TenureTest, RatesComeFromTheCapProfileUnlessThePropertysAreApplied) {
  VHeadLease& head = tenure_->CreateHeadLease();
  auto* shared = new VCapProfile(&property_.CapProfiles);
  property_.CapProfiles.Add(shared);
  shared->Method = TCapMethod::Hardcore;
  shared->Rate1.Value = 6;
  shared->Rate2.Value = 7;
  shared->ExcessRate.Value = 12;
  head.CapProfileRef.SetObject(*shared);

  const VRateAssumptions& own = head.GetRateAssumptions();
  EXPECT_EQ(own.GetMethod(), TCapMethod::Hardcore);
  EXPECT_EQ(own.GetRate1(), 6);
  EXPECT_EQ(own.GetRate2(), 7);
  EXPECT_EQ(own.GetExcessRate(), 12);
  const VExitRateAssumptions& exit = head.GetExitRateAssumptions();
  EXPECT_EQ(exit.GetExitRate1(), 6);  // no exit rates of its own: the rates
  EXPECT_EQ(exit.GetExitRate2(), 7);
  // One exit rate is enough to end the fallback for both: the second becomes 8, and the first,
  // which was not set, reads 0 instead of 6.
  shared->ExitRate2.Value = 8;
  EXPECT_EQ(exit.GetExitRate1(), 0);
  EXPECT_EQ(exit.GetExitRate2(), 8);

  property_.GlobalAssumptions.Rates.Apply = true;
  // Only the running rates switch to the property's 5; exit rates still come from the same object
  // as before.
  property_.GlobalAssumptions.Rates.Rate1 = 5;
  EXPECT_EQ(head.GetRateAssumptions().GetRate1(), 5);
  EXPECT_EQ(&head.GetExitRateAssumptions(), &exit);

  // The pointer must not be used after this call, and the head lease's link has to let go of the
  // profile as well.
  property_.CapProfiles.Remove(shared);  // freed: back to the local profile
  EXPECT_EQ(&head.GetCapProfile(), &head.LocalCapProfile);
}

TEST_F(TenureTest, SettingsAreThePortfoliosUnlessThePropertyOverridesThem) {
  VHeadLease& head = tenure_->CreateHeadLease();
  // Comparing addresses shows which settings object is in use, where equal values would not.
  EXPECT_EQ(&head.GetValuationSettings(), &portfolio_.ValuationSettings);
  property_.ValuationSettings.OverrideParent = true;
  EXPECT_EQ(&head.GetValuationSettings(), &property_.ValuationSettings);

  // This tenure is not added to a property, so asking for its rates raises an error instead of
  // giving a default.
  VTenure orphan;
  EXPECT_THROW(orphan.CreateHeadLease().GetRateAssumptions(), EVError);
}

}  // namespace
}  // namespace brantor
