/*
 * Checks the container that holds the data files and the model together: its single global
 * instance, clearing, resetting the valuation settings and renewing identities. Most tests use a
 * local VData, but the user's defaults and the register of object IDs are shared by the whole
 * process.
 */
#include <gtest/gtest.h>

#include "core/model/container/data.h"
#include "core/options/options.h"

namespace brantor {
namespace {

TEST(VDataTest, TheGlobalObjectIsOneAndStartsFromTheNormalTemplate) {
  VData& data = VData::Instance();
  EXPECT_EQ(&VData::Instance(), &data);
  EXPECT_EQ(data.Model.TemplateFileName, "Normal.brt");
  EXPECT_EQ(data.Source.Model, &data.Model);
  EXPECT_EQ(&data.Model.GetCurrentPortfolio(), &data.Model.Portfolio);
}

TEST(VDataTest, ClearEmptiesTheDataFilesAndTheModel) {
  VData data;
  data.Source.AddFile("Estate.pie", "");
  VProperty& property = data.Model.Portfolio.Properties.AddProperty();
  data.Model.SetSelectedProperty(&property);

  data.Clear();

  EXPECT_EQ(data.Source.GetCount(), 0);
  EXPECT_EQ(data.Model.Portfolio.Properties.GetCount(), 0);
  EXPECT_EQ(data.Model.GetSelectedProperty(), nullptr);
  EXPECT_EQ(data.Model.TemplateFileName, "Normal.brt");
}

TEST(VDataTest, ResetValuationSettingsTakesTheUsersDefaults) {
  // These defaults belong to the one VOptions instance, so the value set here lasts beyond this
  // test.
  VDefaults& defaults = *VOptions::Instance().Defaults;
  defaults.YPMethod = TYPMethod::QuarterlyInAdvance;
  VData data;
  VValuationSettings& settings = data.Model.Portfolio.ValuationSettings;
  // A value other than the expected 0, so the reset can be seen.
  settings.TaxRate = 40;

  data.ResetValuationSettings();

  EXPECT_EQ(settings.YPMethod, TYPMethod::QuarterlyInAdvance);
  EXPECT_EQ(settings.TaxRate, 0);
}

TEST(VDataTest, RenewAllIDsGivesTheModelsObjectsNewIdentities) {
  VData data;
  VProperty& property = data.Model.Portfolio.Properties.AddProperty();
  const TGUID portfolioID = data.Model.Portfolio.GetID();
  const TGUID propertyID = property.GetID();

  // Called without an object, yet it must reach the local model too, because objects are found
  // through the shared register. The old ID then finds nothing, while the property stays at the
  // same address.
  VData::RenewAllIDs();

  EXPECT_NE(data.Model.Portfolio.GetID(), portfolioID);
  EXPECT_NE(property.GetID(), propertyID);
  EXPECT_EQ(VObject::FindByID(propertyID), nullptr);
  EXPECT_EQ(VObject::FindByID(property.GetID()), &property);
}

}  // namespace
}  // namespace brantor
