#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "core/model/costs/custom_cost.h"
#include "dialogs/modal_script.h"
#include "support/scripted_message_boxes.h"
#include "ui/editors/formatted_edit.h"
#include "ui/editors/typed_figure.h"

namespace brantor::testing {

// A cost's amount confirmed by OK after the cost was renamed and buttons were clicked.
struct AmountOnOK {
  TCostBasis loaded;
  double amount;
  std::vector<const char*> clicks;
  std::vector<std::string> warnings;  // given on OK, which then stays on the amount
};

// An amount switched to a basis that cannot take it is refused on OK; one it can take closes as
// before, however large. An amount loaded beyond its own basis's bounds is kept as it is,
// whatever else is clicked, so long as its basis is the one it was loaded under.
inline std::vector<AmountOnOK> AmountsOnOK() {
  return {
      {TCostBasis::Amount,
       5000,
       {"btnPassingRent"},
       {"'5000.000%' is not a rate the program can work with. Type a percentage between -1000 "
        "and 1000."}},
      {TCostBasis::Amount, -1000, {"btnERV"}, {}},
      {TCostBasis::Amount, 5000, {"btnAreaRate"}, {}},
      {TCostBasis::Amount, 999999999999, {"btnAmount"}, {}},
      {TCostBasis::PassingRent, 1500, {}, {}},
      {TCostBasis::ERV, -2000, {"btnReceipt", "InflationApplies", "btnNonRecurring"}, {}},
      {TCostBasis::Amount, 2 * kMaxAmount, {"btnAmount", "btnRecurring"}, {}},
      {TCostBasis::PassingRent, 1500, {"btnAmount", "btnPassingRent"}, {}},
  };
}

// Runs each case through the dialog execute shows on cost; a dialog left open by OK is given an
// amount of 12 and confirmed again.
inline void ExpectAmountsOnOK(VCustomCost& cost,
                              const std::function<bool(std::vector<ModalScript::Step>)>& execute) {
  for (const AmountOnOK& c : AmountsOnOK()) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.loaded)) + " " + std::to_string(c.amount) +
                 (c.clicks.empty() ? "" : std::string(" ") + c.clicks.back()));
    cost.Name = "Service Charge";
    cost.Basis = c.loaded;
    cost.Amount = c.amount;
    ScriptedMessageBoxes boxes;
    bool openAfterOK = false;
    bool onTheAmount = false;
    ASSERT_TRUE(execute({[&](QDialog& dialog) {
      auto* amount = dialog.findChild<TFormattedEdit*>("Amount");
      amount->SetMessageBoxes(boxes);
      Type(dialog, "Name", "Shortfall");
      for (const char* button : c.clicks) Click(dialog, button);
      Click(dialog, "OK");
      QApplication::processEvents();
      openAfterOK = dialog.isVisible();
      onTheAmount = dialog.focusWidget() == amount;
      if (openAfterOK) {
        amount->setText("12");
        emit amount->editingFinished();
        Click(dialog, "OK");
      }
    }}));
    EXPECT_EQ(openAfterOK, !c.warnings.empty());
    EXPECT_TRUE(!openAfterOK || onTheAmount);
    EXPECT_EQ(boxes.warnings, c.warnings);
    EXPECT_EQ(cost.Name, "Shortfall");
    EXPECT_DOUBLE_EQ(cost.Amount, c.warnings.empty() ? c.amount : 12);
  }
}

}  // namespace brantor::testing
