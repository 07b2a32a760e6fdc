/*
 * Tests the commands on the current portfolio and the list that offers portfolios for choice. Both
 * tests build a VModel in memory and run the manager on it, while a ModalScript plays the user.
 * The model is then read back to see what a command changed.
 */
#include "app/virtual_portfolio_manager.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "core/model/container/model.h"
#include "dialogs/modal_script.h"

namespace brantor {
namespace {

TEST(VirtualPortfolioManager, LeavesTheMasterPortfolioAlone) {
  VModel model;
  TbrVirtualPortfolioManager manager(model, nullptr);
  testing::ModalScript script;
  EXPECT_FALSE(manager.EditCurrent());
  EXPECT_FALSE(manager.DeleteCurrent());
  EXPECT_TRUE(script.captions.empty());
  QComboBox list;
  manager.FillList(list);
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.itemText(0), "(All)");
  EXPECT_EQ(TbrVirtualPortfolioManager::PortfolioAt(list, 0), &model.Portfolio);
}

// A cancelled edit keeps the name and criteria, yet the portfolio selects its properties again.
TEST(VirtualPortfolioManager, ACancelledEditStillSelectsAgain) {
  VModel model;
  VProperty& shop = model.Portfolio.Properties.AddProperty();
  shop.Categories.SetValue("Sector", "Office");
  auto* retail = new VVirtualPortfolio(model.Portfolio.Properties);
  retail->Name = "Retail";
  retail->Criteria.Add("Sector", "Equals", "Retail");
  retail->Refresh();
  model.VirtualPortfolios.Add(retail);
  model.SetCurrentPortfolio(*retail);
  // Refresh ran while the property was still "Office", so "Retail" matched nothing then. The count
  // of 1 after the cancelled edit therefore shows a second selection.
  shop.Categories.SetValue("Sector", "Retail");

  TbrVirtualPortfolioManager manager(model, nullptr);
  testing::ModalScript script({testing::Answer("txtName", "Shops", "btnCancel")});
  EXPECT_FALSE(manager.EditCurrent());
  EXPECT_EQ(retail->Name, "Retail");
  EXPECT_EQ(retail->Properties.GetCount(), 1);

  // Deleting the current portfolio makes the master current again, and retail is not used after
  // this.
  EXPECT_TRUE(manager.DeleteCurrent());
  EXPECT_EQ(&model.GetCurrentPortfolio(), &model.Portfolio);
  EXPECT_EQ(model.VirtualPortfolios.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
