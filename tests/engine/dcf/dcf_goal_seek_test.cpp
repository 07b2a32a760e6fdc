#include "engine/dcf/dcf_goal_seek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "dcf_test_support.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using dcf_testing::D;
using testing::RecordingProgress;

// Every field of the purchase and the discount rate as the model document keeps them. The
// engine's tests cannot write the document itself, so the fields are written out one by one.
std::string PurchaseAndRate(const VTransaction& purchase, const VDCFSettings& settings) {
  std::ostringstream text;
  text.precision(17);
  text << "date " << purchase.Date << " method " << static_cast<int>(purchase.Method) << " gross "
       << purchase.Gross.Raw() << " net " << purchase.Net.Raw() << " netnet "
       << purchase.NetNet.Raw() << " aggregate " << purchase.Aggregate;
  for (const VValueCost& cost : purchase.Costs.PurchasersCosts.Costs()) {
    text << " cost [" << cost.Description << " " << static_cast<int>(cost.Type) << " "
         << cost.Amount << " " << cost.Calculated << "]";
  }
  const VValueCost& seller = purchase.Costs.SellersCost;
  text << " total " << purchase.Costs.PurchasersCosts.Total << " seller [" << seller.Description
       << " " << static_cast<int>(seller.Type) << " " << seller.Amount << " " << seller.Calculated
       << "] discount " << settings.DiscountRate;
  return text.str();
}

// A property builder that raises on a given build, as a damaged model would.
class RaisingBuilder : public VPropertyDCFBuilder {
 public:
  RaisingBuilder(VProperty& property, const VModelOptions& options, VDCF& dcf, int raiseAt)
      : VPropertyDCFBuilder(property, options, dcf), raiseAt_(raiseAt) {}

  bool Build(VProgress& progress, TDateTime startDate, TDateTime endDate) override {
    if (++builds_ == raiseAt_) RaiseError("Unknown VCost.Schedule in VCostRow.CreateCalcDates");
    return VPropertyDCFBuilder::Build(progress, startDate, endDate);
  }

 private:
  int raiseAt_;
  int builds_ = 0;
};

// A property without units sold for 1,100,000 net on the exit of a one-year DCF from
// 1/1/2008: bought for P on the start, its IRR is 1,100,000 / P - 1. Its purchase as entered is
// a manual one of 750,000 on 15/3/2008 with a 5.75 % purchaser's cost and an empty cost line,
// in a sterling portfolio; the DCF discounts at 7.5 %.
class GoalSeekTest : public ::testing::Test {
 protected:
  GoalSeekTest() : property_(portfolio_.Properties.AddProperty()) {
    dcf_testing::KnowCurrency("GBP", "\xC2\xA3");
    portfolio_.CurrencyCode = "GBP";
    portfolio_.ExchangeRates = "(local)";
    property_.Name = "Empty";
    property_.CurrencyCode = "GBP";
    property_.Sale.Method = TManualAuto::Manual;
    property_.Sale.NetNet = Money::FromDouble(1100000);
    for (VTransaction* purchase : {&property_.Purchase, &portfolio_.Purchase}) {
      purchase->Method = TManualAuto::Manual;
      purchase->Gross = Money::FromDouble(750000);
      purchase->Date = D(2008, 3, 15);
      purchase->Costs.PurchasersCosts.Add({.Description = "Agent", .Amount = 5.75});
      purchase->Costs.PurchasersCosts.Add({});
    }
    settings_.StartDate = D(2008, 1, 1);
    settings_.ExitDate = D(2009, 1, 1);
    settings_.Interval = 12;
    settings_.DiscountRate = 7.5;
  }

  // The IRR the DCF shows for the model as it stands.
  double BuiltIRR(VCustomDCFBuilder& builder) {
    VSilentProgress silent;
    EXPECT_TRUE(dcf_.Build(builder, silent));
    return settings_.IRR;
  }

  VPortfolio portfolio_;
  VProperty& property_;
  VModelOptions options_;
  VDCFSettings settings_;
  VDCF dcf_{settings_};
};

struct SeekCase {
  double target;
  double price;  // 1,100,000 / (1 + target)
};

// The price for each target, found for the property and for the portfolio bought whole, to
// whole ten-thousandths; the model and the sheet are as before.
TEST_F(GoalSeekTest, FindsThePriceOfATargetIRRAndPutsThePurchaseBack) {
  VPropertyDCFBuilder propertyBuilder(property_, options_, dcf_);
  VPortfolioDCFBuilder portfolioBuilder(portfolio_, options_, dcf_);
  const SeekCase cases[] = {{10, 1000000}, {8, 1018518.52}};
  for (VCustomDCFBuilder* builder : {static_cast<VCustomDCFBuilder*>(&propertyBuilder),
                                     static_cast<VCustomDCFBuilder*>(&portfolioBuilder)}) {
    const VTransaction& purchase = builder->GetPurchase();
    const std::string before = PurchaseAndRate(purchase, settings_);
    const double irrBefore = BuiltIRR(*builder);
    for (const SeekCase& c : cases) {
      SCOPED_TRACE(c.target);
      VDCFGoalSeek seek(dcf_, *builder);
      RecordingProgress progress;
      double price = 0;
      ASSERT_TRUE(seek.SeekPurchasePrice(progress, c.target, price));
      EXPECT_NEAR(price, c.price, 1);
      EXPECT_EQ(std::round(price * 10000), price * 10000);
      EXPECT_EQ(PurchaseAndRate(purchase, settings_), before);
      EXPECT_EQ(settings_.IRR, irrBefore);
      EXPECT_GT(dcf_.GetColCount(), 0);
      EXPECT_EQ(progress.calls.back(), "Finish");
      // The IRR at the price found is the target's.
      double irr = 0;
      ASSERT_TRUE(seek.EvaluateAtPrice(progress, price, irr));
      EXPECT_NEAR(irr, c.target, 1e-4);
      EXPECT_EQ(PurchaseAndRate(purchase, settings_), before);
    }
  }
}

TEST_F(GoalSeekTest, ACancelledSeekFailsAndPutsThePurchaseBack) {
  VPropertyDCFBuilder builder(property_, options_, dcf_);
  const std::string before = PurchaseAndRate(property_.Purchase, settings_);
  const double irrBefore = BuiltIRR(builder);
  RecordingProgress progress(1);
  double price = -1;
  EXPECT_FALSE(VDCFGoalSeek(dcf_, builder).SeekPurchasePrice(progress, 10, price));
  EXPECT_EQ(price, -1);
  EXPECT_EQ(PurchaseAndRate(property_.Purchase, settings_), before);
  EXPECT_EQ(settings_.IRR, irrBefore);
  EXPECT_GT(dcf_.GetColCount(), 0);
}

// However the search ends, found, cancelled, out of reach or raised, the progress it started
// under its caption is finished once, last.
TEST_F(GoalSeekTest, EverySeekFinishesTheProgressItStarted) {
  struct Case {
    const char* name;
    double target;
    int cancelAfter;  // -1: never
    int raiseAt;      // the build that raises; 0: none
    bool found;
  };
  const Case cases[] = {
      {"found", 10, -1, 0, true},
      {"cancelled", 10, 1, 0, false},
      // No price of whole ten-thousandths pays that much.
      {"out of reach", 1e12, -1, 0, false},
      {"raised", 10, -1, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaisingBuilder builder(property_, options_, dcf_, c.raiseAt);
    RecordingProgress progress(c.cancelAfter);
    double price = 0;
    bool found = false;
    if (c.raiseAt > 0) {
      EXPECT_THROW(VDCFGoalSeek(dcf_, builder).SeekPurchasePrice(progress, c.target, price),
                   EVError);
    } else {
      found = VDCFGoalSeek(dcf_, builder).SeekPurchasePrice(progress, c.target, price);
    }
    EXPECT_EQ(found, c.found);
    const auto start = std::find(progress.calls.begin(), progress.calls.end(), "Start");
    ASSERT_NE(start, progress.calls.end());
    EXPECT_NE(std::find(progress.calls.begin(), start, "Caption Seeking Purchase Price"), start);
    EXPECT_EQ(std::count(progress.calls.begin(), progress.calls.end(), "Start"), 1);
    EXPECT_EQ(std::count(progress.calls.begin(), progress.calls.end(), "Finish"), 1);
    EXPECT_EQ(progress.calls.back(), "Finish");
  }
}

// The stale IRR the sheet keeps from its last build is the very target sought: a seek that
// took it for a trial's would report success.
TEST_F(GoalSeekTest, ASeekOverDatesOutOfOrderFails) {
  VPropertyDCFBuilder builder(property_, options_, dcf_);
  const double shown = BuiltIRR(builder);
  settings_.ExitDate = settings_.StartDate;
  const std::string before = PurchaseAndRate(property_.Purchase, settings_);
  VSilentProgress progress;
  double price = -1;
  EXPECT_FALSE(VDCFGoalSeek(dcf_, builder).SeekPurchasePrice(progress, shown, price));
  EXPECT_EQ(price, -1);
  EXPECT_EQ(PurchaseAndRate(property_.Purchase, settings_), before);
  double irr = -1;
  EXPECT_FALSE(VDCFGoalSeek(dcf_, builder).EvaluateAtPrice(progress, 1000000, irr));
  EXPECT_EQ(irr, -1);
}

// Raised at the first build, at the first trial and in the middle of the search, the stored
// results stay those of the model: 750,000 paid t = 2/12 + 14/365 years in (15/3/2008),
// 1,100,000 received after one year. IRR: (1 + r)^(1 - t) = 1,100,000 / 750,000, r = 61.8929 %;
// NPV at 7.5 %: 1,100,000 / 1.075 - 750,000 / 1.075^t = 284,294.32; MIRR over the whole year
// at rates of 0: 1,100,000 / 750,000 - 1 = 46.6667 %.
TEST_F(GoalSeekTest, ASeekThatRaisesPutsThePurchaseAndResultsBackAndLeavesNoTrialOnTheSheet) {
  VPropertyDCFBuilder plain(property_, options_, dcf_);
  BuiltIRR(plain);
  const std::string before = PurchaseAndRate(property_.Purchase, settings_);
  for (int raiseAt : {1, 2, 10}) {
    SCOPED_TRACE(raiseAt);
    RaisingBuilder builder(property_, options_, dcf_, raiseAt);
    VSilentProgress progress;
    double price = -1;
    EXPECT_THROW(VDCFGoalSeek(dcf_, builder).SeekPurchasePrice(progress, 10, price), EVError);
    EXPECT_EQ(price, -1);
    EXPECT_EQ(PurchaseAndRate(property_.Purchase, settings_), before);
    EXPECT_EQ(dcf_.GetRowCount(), 0);
    const double t = 2.0 / 12 + 14.0 / 365;
    EXPECT_NEAR(settings_.IRR, (std::pow(1100000.0 / 750000, 1 / (1 - t)) - 1) * 100, 1e-4);
    EXPECT_NEAR(settings_.MIRR, (1100000.0 / 750000 - 1) * 100, 1e-4);
    EXPECT_NEAR(settings_.NPV, 1100000 / 1.075 - 750000 / std::pow(1.075, t), 0.01);
    EXPECT_NEAR(settings_.CompoundedInflows, 1100000, 0.01);
    EXPECT_NEAR(settings_.DiscountedOutflows, 750000, 0.01);
  }
}

// Bought for nothing, the property pays nothing out: no rate makes 1,100,000 received worth
// nothing today, so there is no IRR, not one of 0 %.
TEST_F(GoalSeekTest, APriceOfNothingHasNoIRR) {
  VPropertyDCFBuilder propertyBuilder(property_, options_, dcf_);
  VPortfolioDCFBuilder portfolioBuilder(portfolio_, options_, dcf_);
  for (VCustomDCFBuilder* builder : {static_cast<VCustomDCFBuilder*>(&propertyBuilder),
                                     static_cast<VCustomDCFBuilder*>(&portfolioBuilder)}) {
    const double irrBefore = BuiltIRR(*builder);
    VSilentProgress progress;
    double irr = -1;
    ASSERT_TRUE(VDCFGoalSeek(dcf_, *builder).EvaluateAtPrice(progress, 0, irr));
    EXPECT_TRUE(std::isnan(irr)) << irr;
    EXPECT_EQ(settings_.IRR, irrBefore);
  }
}

// A portfolio build heeds the cancel: the IRR it would give is not the trial's, and the sheet
// is still rebuilt with the purchase as it was.
TEST_F(GoalSeekTest, AnEvaluationCancelledFailsAndRebuildsTheSheet) {
  VPortfolioDCFBuilder builder(portfolio_, options_, dcf_);
  const std::string before = PurchaseAndRate(portfolio_.Purchase, settings_);
  RecordingProgress progress(0);
  double irr = -1;
  EXPECT_FALSE(VDCFGoalSeek(dcf_, builder).EvaluateAtPrice(progress, 1000000, irr));
  EXPECT_EQ(irr, -1);
  EXPECT_EQ(PurchaseAndRate(portfolio_.Purchase, settings_), before);
  EXPECT_GT(dcf_.GetColCount(), 0);
}

}  // namespace
}  // namespace brantor
