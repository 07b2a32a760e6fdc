/*
 * Applies the rules built from a head lease, first for its running term and then for its exit, to
 * a flow of two layers and checks what the flow ends up with. Running and exit rates are four
 * different numbers, so each expected rate shows which field it was read from. The sinking fund
 * and tax come from the portfolio's settings.
 */
#include "engine/rules/head_lease_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/investment/portfolio.h"
#include "engine/income/income_flow.h"

namespace brantor {
namespace {

TDateTime D(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

// A leasehold tenure whose head lease expires on 24/3/2050, in a property of a portfolio whose
// settings value leaseholds dual rate.
class HeadLeaseRulesTest : public ::testing::Test {
 protected:
  HeadLeaseRulesTest() : property_(portfolio_.Properties.AddProperty()) {
    std::unique_ptr<VTenure> tenure = property_.Tenures.NewTenure();
    // Taken before the tenure is released to the property's list; it stays valid because the
    // tenure itself does not move.
    head_ = &tenure->CreateHeadLease();
    property_.Tenures.Add(tenure.release());
    head_->Lease.ExpiryDate = D(24, 3, 2050);
    head_->LocalCapProfile.Method = TCapMethod::TermReversion;
    head_->LocalCapProfile.Rate1.Value = 8;
    head_->LocalCapProfile.Rate2.Value = 9;
    head_->LocalCapProfile.ExitRate1.Value = 10;
    head_->LocalCapProfile.ExitRate2.Value = 11;
    head_->LocalCapProfile.ExitMethod = TCapMethod::Hardcore;
    portfolio_.ValuationSettings.SinkingFund = 3;
    portfolio_.ValuationSettings.TaxRate = 40;
    for (TDateTime date : {D(1, 1, 2008), D(25, 3, 2010)}) {
      VIncome& layer = flow_.AddLayer();
      layer.Date = date;
      layer.Rent = 150000;
    }
  }

  // Declared before property_, which refers to a property inside it, since members are initialised
  // in this order.
  VPortfolio portfolio_;
  VProperty& property_;
  VHeadLease* head_ = nullptr;
  VIncomeFlow flow_{""};
};

TEST_F(HeadLeaseRulesTest, AHeadRentRunsToTheExpiryDualRateWithoutOverRent) {
  head_->ERV.Value = 1;  // would put every layer over rent, were over-rent split off
  CreateHeadLeaseRules(*head_)->Apply(flow_, false, D(1, 1, 2008));
  EXPECT_EQ(flow_.Method, TCapMethod::TermReversion);
  EXPECT_EQ(flow_.EndDate, D(24, 3, 2050));
  EXPECT_EQ(flow_.SinkingFund, 3);
  EXPECT_EQ(flow_.TaxRate, 40);
  EXPECT_EQ(flow_.ExcessFlow, nullptr);
  EXPECT_EQ(flow_.GetItem(0).YPRate, 8);
  EXPECT_EQ(flow_.GetItem(1).YPRate, 9);
}

TEST_F(HeadLeaseRulesTest, ExitRulesTakeTheExitMethodAndRates) {
  // With a single hardcore rate both layers would take the first exit rate, 10, and the second
  // would go unseen.
  portfolio_.ValuationSettings.HardcoreMethod = THardcoreMethod::LayerRate;
  CreateHeadLeaseExitRules(*head_)->Apply(flow_, false, D(1, 1, 2008));
  EXPECT_EQ(flow_.Method, TCapMethod::Hardcore);
  EXPECT_EQ(flow_.GetItem(0).PVRate, 10);
  EXPECT_EQ(flow_.GetItem(1).PVRate, 11);
}

}  // namespace
}  // namespace brantor
