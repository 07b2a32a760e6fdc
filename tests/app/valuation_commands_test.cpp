// Property and Portfolio > Valuation, Finance and Investment Costs open their dialogs on the
// selected property or the current portfolio, and a confirmed one marks the model changed.
#include "app/valuation_commands.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <memory>

#include "app/facade/report_application.h"
#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "dialogs/modal_script.h"
#include "support/quiet_services.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/progress/progress_factory.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::ModalScript;

class Refusing : public VPortfolioValidator {
 public:
  bool Validate(VCustomPortfolio&) override { return ++asked, false; }
  int asked = 0;
};

class ValuationCommandsTest : public ::testing::Test {
 protected:
  ValuationCommandsTest() {
    VProperty& property = model.Portfolio.Properties.AddProperty();
    property.CurrencyCode = "GBP";
    model.SetSelectedProperty(&property);
    BindValuationActions(actions, model, validator, progress, window);
  }

  int Modified() const {
    return static_cast<testing::RecordingController&>(system.Controller()).modified;
  }
  // Runs the action with its dialog closed by OK or Cancel; the captions of the dialogs shown.
  std::vector<QString> Run(TActionId id, bool ok) {
    ModalScript script({[ok](QDialog& dialog) { ok ? dialog.accept() : dialog.reject(); }});
    actions.Action(id).trigger();
    return script.captions;
  }

  VModel model;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
  Refusing validator;
  testing::SilentProgressFactory progress;
  QMainWindow window;
  TMainActions actions{window, [](const std::function<void()>& command) { command(); }};
};

TEST_F(ValuationCommandsTest, AConfirmedDialogMarksTheModelChangedACancelledOneDoesNot) {
  const struct {
    TActionId id;
    const char* caption;
  } cases[] = {
      {TActionId::PropertyFinance, "Finance"},
      {TActionId::PortfolioFinance, "Finance"},
      {TActionId::PropertyInvestmentCostsPurchase, "Property Investment Costs - Purchase"},
      {TActionId::PropertyInvestmentCostsSale, "Property Investment Costs - Sale"},
      {TActionId::PortfolioInvestmentCostsPurchase, "Portfolio Investment Costs - Purchase"},
      {TActionId::PortfolioInvestmentCostsSale, "Portfolio Investment Costs - Sale"}};
  for (const auto& c : cases) {
    const int before = Modified();
    EXPECT_EQ(Run(c.id, false), std::vector<QString>{c.caption});
    EXPECT_EQ(Modified(), before) << c.caption;
    EXPECT_EQ(Run(c.id, true), std::vector<QString>{c.caption});
    EXPECT_EQ(Modified(), before + 1) << c.caption;
  }
}

TEST_F(ValuationCommandsTest, AnUndatedPropertyOrARefusedPortfolioOpensNoValuation) {
  model.GetSelectedProperty()->Date = kEmptyDate;
  EXPECT_TRUE(Run(TActionId::PropertyValuation, true).empty());
  EXPECT_TRUE(Run(TActionId::PortfolioValuation, true).empty());
  EXPECT_EQ(validator.asked, 1);
  EXPECT_EQ(Modified(), 0);
}

}  // namespace
}  // namespace brantor
