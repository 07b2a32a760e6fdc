// Picking a currency code from the installation's list.
#include "dialogs/currencies/currency_select_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/currencies/currency_code.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

class CurrencySelect : public ::testing::Test {
 protected:
  CurrencySelect() {
    for (const auto& [code, description] :
         {std::pair{"GBP", "Pound Sterling"}, std::pair{"USD", "US Dollar"},
          std::pair{"EUR", "Euro"}}) {
      auto currency = std::make_unique<VCurrencyCode>();
      currency->Code = code;
      currency->Description = description;
      codes.Add(std::move(currency));
    }
  }

  VCurrencyCodeList codes{"CurrencyCodes.ini"};
};

// The search strip under the list moves the selection to a row holding the text.
TEST_F(CurrencySelect, TheSearchStripFindsACurrencyByItsDescription) {
  TCurrencySelectDlgForm dialog(codes);
  auto* search = dialog.findChild<QLineEdit*>("SearchText");
  ASSERT_NE(search, nullptr);
  search->setText("euro");
  dialog.findChild<QPushButton*>("btnFindNext")->click();
  EXPECT_EQ(dialog.Selected(), "EUR");
}

// By keys alone: Tab leaves the list for the search text, "euro" typed there, Tab to Find Next
// and Space finds the Euro; Tab goes on to Find Previous.
TEST_F(CurrencySelect, TabLeavesTheListSoTheSearchIsReachedByKeys) {
  TCurrencySelectDlgForm dialog(codes);
  dialog.show();
  dialog.activateWindow();
  QApplication::processEvents();
  const auto focus = [&dialog] { return dialog.focusWidget()->objectName(); };
  const auto press = [&dialog](Qt::Key key) {
    QTest::keyClick(dialog.focusWidget(), key);
    QApplication::processEvents();
  };
  ASSERT_EQ(focus(), "Grid");
  press(Qt::Key_Tab);
  EXPECT_EQ(focus(), "SearchText");
  QTest::keyClicks(dialog.focusWidget(), "euro");
  press(Qt::Key_Tab);
  EXPECT_EQ(focus(), "btnFindNext");
  press(Qt::Key_Space);
  EXPECT_EQ(dialog.Selected(), "EUR");
  press(Qt::Key_Tab);
  EXPECT_EQ(focus(), "btnFindPrevious");
}

TEST_F(CurrencySelect, SelectsTheGivenCodeIgnoringCaseOrElseTheFirstRow) {
  const std::pair<std::string, std::string> cases[] = {
      {"usd", "USD"}, {"EUR", "EUR"}, {"XYZ", "GBP"}, {"", "GBP"}};
  for (const auto& [given, selected] : cases) {
    TCurrencySelectDlgForm dialog(codes);
    dialog.Select(given);
    EXPECT_EQ(dialog.Selected(), selected) << given;
  }
}

TEST_F(CurrencySelect, TheSelectedRowGivesItsCodeHoweverTheListIsSorted) {
  TCurrencySelectDlgForm dialog(codes);
  dialog.Select("USD");
  auto* grid = dialog.findChild<QTableWidget*>("Grid");
  grid->sortByColumn(1, Qt::AscendingOrder);
  EXPECT_EQ(grid->item(0, 0)->text(), "EUR");
  EXPECT_EQ(dialog.Selected(), "USD");
  dialog.show();
  testing::SaveWindowPicture(dialog, "currency_select_dialog.png");
}

}  // namespace
}  // namespace brantor
