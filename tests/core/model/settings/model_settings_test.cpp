/*
 * Checks which settings survive when a settings object is assigned, reset to its defaults or
 * cleared. Assign and SetDefaults both leave certain fields alone, so the tests first move fields
 * away from their defaults and then look at which ones came back. Valuation timing is reset from
 * the user's defaults held by the shared VOptions instance.
 */
#include <gtest/gtest.h>

#include "core/model/settings/excel_options.h"
#include "core/model/settings/model_options.h"
#include "core/model/settings/valuation_settings.h"
#include "core/options/options.h"

namespace brantor {
namespace {

TEST(VValuationSettingsTest, AssignKeepsTheTargetsOverride) {
  VValuationSettings source;
  source.YPMethod = TYPMethod::MonthlyInAdvance;
  source.SinkingFund = 3;
  source.TaxRate = 40;
  source.DualRateOnExcess = true;
  source.ReversionEvent = TReversionEvent::Relet;
  source.RunningYieldsBasis = TRunningYieldsBasis::NetSay;
  source.OverrideParent = true;

  // The override is off in a new target and on in the source, so a kept flag can be told from a
  // copied one.
  VValuationSettings target;
  target.Assign(source);
  EXPECT_FALSE(target.OverrideParent);
  EXPECT_EQ(target.YPMethod, TYPMethod::MonthlyInAdvance);
  EXPECT_EQ(target.SinkingFund, 3);
  EXPECT_EQ(target.TaxRate, 40);
  EXPECT_TRUE(target.DualRateOnExcess);
  EXPECT_EQ(target.ReversionEvent, TReversionEvent::Relet);
  EXPECT_EQ(target.RunningYieldsBasis, TRunningYieldsBasis::NetSay);
}

TEST(VValuationSettingsTest, SetDefaultsTakesTimingFromTheUsersDefaults) {
  // A reference into the shared options, not a copy: the values set through it are the ones
  // SetDefaults picks up.
  VDefaults& defaults = *VOptions::Instance().Defaults;
  defaults.YPMethod = TYPMethod::QuarterlyInAdvance;
  defaults.UseNominalRate = true;
  VValuationSettings settings;
  settings.SinkingFund = 3;
  settings.HardcoreMethod = THardcoreMethod::LayerRate;
  settings.OverrideParent = true;
  settings.SetDefaults();
  EXPECT_EQ(settings.YPMethod, TYPMethod::QuarterlyInAdvance);
  EXPECT_TRUE(settings.UseNominalRate);
  EXPECT_EQ(settings.SinkingFund, 0);
  EXPECT_EQ(settings.HardcoreMethod, THardcoreMethod::SingleRate);
  EXPECT_TRUE(settings.OverrideParent);
}

TEST(VModelOptionsTest, SetDefaultsKeepsTheGeneratorChoiceConsolidationAndReports) {
  VModelOptions options;
  EXPECT_EQ(options.YPPerpThreshold, 150);
  EXPECT_EQ(options.UnitSort, TUnitField::Tenant);
  // The first three fields set here must outlast SetDefaults; the four after them must go back to
  // their defaults.
  options.UseOldRentGenerator = true;
  options.ConsolidateSale = TGrossNet::Net;
  options.ReportOptions.ValuationCostDetail = true;
  options.YPPerpThreshold = 99;
  options.UnitSort = TUnitField::Ref;
  options.ApportionRentReviews = false;
  options.ApportionMethod = TApportionMethod::Area;
  options.SetDefaults();
  EXPECT_EQ(options.YPPerpThreshold, 150);
  EXPECT_EQ(options.UnitSort, TUnitField::Tenant);
  EXPECT_TRUE(options.ApportionRentReviews);
  EXPECT_EQ(options.ApportionMethod, TApportionMethod::ERV);
  EXPECT_TRUE(options.UseOldRentGenerator);
  EXPECT_EQ(options.ConsolidateSale, TGrossNet::Net);
  EXPECT_TRUE(options.ReportOptions.ValuationCostDetail);
}

TEST(VExcelOptionsTest, ClearEmptiesEverything) {
  // Each value differs from its cleared state, so a field that Clear missed would show up.
  VExcelOptions options{"book.xlsx", 39000, 42000, 3, true, true};
  options.Clear();
  EXPECT_EQ(options.FileName, "");
  EXPECT_EQ(options.StartDate, 0);
  EXPECT_EQ(options.ExitDate, 0);
  EXPECT_EQ(options.Interval, 0);
  EXPECT_FALSE(options.Projections);
  EXPECT_FALSE(options.SelectedProperty);
}

}  // namespace
}  // namespace brantor
