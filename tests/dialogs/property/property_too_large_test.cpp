// A property whose totals pass what money holds cannot be valued, but its dialog still opens
// so that it can be mended.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "dialogs/modal_script.h"
#include "dialogs/property/property_dialog.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/won_tower.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// Eleven units let at ₩90,000,000,000,000 a year each sum to ₩990,000,000,000,000 of rent,
// beyond the 922,337,203,685,477 money holds. Priced from a valuation and an exit valuation,
// neither price can be worked out: the dialog opens on the Purchase/Sale page all the same, says
// so once naming the property, leaves the six valued prices empty, and OK keeps a new name and
// the prices the property held, never 0 for a price it could not work out.
TEST(PropertyTooLarge, TheDialogOpensWithItsValuedPricesEmptyAndOneMessage) {
  testing::WonTower tower;
  tower.LetElevenUnitsAt(9e13);
  tower.Property.Purchase.Method = TManualAuto::Auto;
  tower.Property.Sale.Method = TManualAuto::Auto;
  VTransaction& purchase = tower.Property.Purchase;
  VTransaction& sale = tower.Property.Sale;
  purchase.Gross = Money::FromDouble(1'000'000);
  purchase.Net = Money::FromDouble(900'000);
  purchase.NetNet = Money::FromDouble(800'000);
  sale.Gross = Money::FromDouble(2'000'000);
  sale.Net = Money::FromDouble(1'900'000);
  sale.NetNet = Money::FromDouble(1'800'000);
  VModel model;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system(std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes});
  std::vector<std::string> errorsOnOpening;
  std::vector<QString> prices;
  ModalScript script({[&](QDialog& dialog) {
    errorsOnOpening = boxes.errors;
    for (const char* price :
         {"PurchaseGross", "PurchaseNet", "PurchaseNetNet", "SaleGross", "SaleNet", "SaleNetNet"})
      prices.push_back(dialog.findChild<QLineEdit*>(price)->text());
    dialog.findChild<QLineEdit*>("Name")->setText("Seoul Tower East");
    Click(dialog, "OK");
  }});
  ASSERT_TRUE(
      TPropertyDlgForm::Execute(tower.Property, TPropertyDlgForm::kPurchaseSale, tower.Options));
  EXPECT_EQ(script.unscripted, 0);
  EXPECT_EQ(errorsOnOpening,
            std::vector<std::string>{"The figures of Seoul Tower are too large to work out: a sum "
                                     "or its growth passes what an amount can hold."});
  EXPECT_EQ(prices, std::vector<QString>(6));
  EXPECT_EQ(tower.Property.Name, "Seoul Tower East");
  const auto held = [](const VTransaction& transaction) {
    return std::vector<double>{transaction.Gross.ToDouble(), transaction.Net.ToDouble(),
                               transaction.NetNet.ToDouble()};
  };
  EXPECT_EQ(held(purchase), (std::vector<double>{1'000'000, 900'000, 800'000}));
  EXPECT_EQ(held(sale), (std::vector<double>{2'000'000, 1'900'000, 1'800'000}));
}

}  // namespace
}  // namespace brantor
