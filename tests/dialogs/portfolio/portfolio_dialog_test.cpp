// The portfolio dialog, driven by the user's controls.
#include "dialogs/portfolio/portfolio_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "core/currencies/fx_scenario_manager.h"
#include "core/model/container/data.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/runtime/progress.h"
#include "dialogs/modal_script.h"
#include "support/let_unit_model.h"
#include "support/model_document_text.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/editors/enum_combo.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// The master portfolio of a model, in pounds, converting with the installation's "Default"
// scenario, bought with a purchaser's cost of 5 % of the net price; the installation's scenarios
// live in a folder of the test's own.
class PortfolioDialog : public ::testing::Test {
 protected:
  PortfolioDialog()
      : system(std::make_unique<testing::RecordingController>(emptyModel),
               TSystemServices{.MessageBoxes = &boxes}) {
    testing::KnowPounds();
    portfolio.Name = "Fund Portfolio";
    portfolio.Fund = "Pension Fund";
    portfolio.CurrencyCode = "GBP";
    portfolio.ExchangeRates = "Default";
    portfolio.Purchase.Aggregate = true;
    portfolio.Purchase.Costs.PurchasersCosts.Add(
        {.Description = "Agent", .Type = TAmountType::Percentage, .Amount = 5});
    auto cost = portfolio.Costs.NewCost();
    cost->Name = "Fund Management";
    cost->Amount = 25000;
    // release() leaves the pointer empty, so the cost is filled in before it is handed to the
    // list. This is the one row the cost grid starts with.
    portfolio.Costs.Add(cost.release());
  }

  // Built on the first call and shared from then on, so a scenario that a test adds before Execute
  // is among those the dialog offers. Its two paths lie in the test's own folder.
  VFXScenarioManager& Scenarios() {
    if (!scenarios_)
      scenarios_ = std::make_unique<VFXScenarioManager>(folder.PathOf("Rates") + "/",
                                                        folder.PathOf("ExchangeRates.ini"));
    return *scenarios_;
  }

  // Runs the dialog on the fixture's portfolio and returns true for OK, false for Cancel. The
  // steps are used in the order in which dialogs open: the first drives the portfolio dialog,
  // later ones the dialogs opened from it. The script lives only for this call, so what it
  // recorded is copied to the members for the test to check.
  bool Execute(std::vector<ModalScript::Step> steps, int page = TPortfolioDlgForm::kDetails) {
    ModalScript script(std::move(steps));
    QWidget mainWindow;
    const bool confirmed =
        TPortfolioDlgForm::Execute(portfolio, data.Model.Options, page, Scenarios(), &mainWindow);
    captions = script.captions;
    unscripted = script.unscripted;
    return confirmed;
  }

  // The whole model as a model document writes it.
  std::string Document() { return testing::ModelDocumentText(data); }

  VData data;
  // A reference into data, which must therefore be declared first. What the dialog stores on OK is
  // seen here and in Document() alike.
  VPortfolio& portfolio = data.Model.Portfolio;
  VModel emptyModel;
  testing::ScriptedMessageBoxes boxes;
  // Declared after emptyModel and boxes, which it is built with, so that it is also destroyed
  // before them. Its controller holds the empty model, not the one in data.
  TBrantorSystem system;
  testing::TempFolder folder;
  std::vector<QString> captions;
  int unscripted = 0;

 private:
  // Declared after folder, so the manager is destroyed while the folder of its files still exists.
  std::unique_ptr<VFXScenarioManager> scenarios_;
};

QString Text(QWidget& dialog, const char* name) {
  return dialog.findChild<QLineEdit*>(name)->text();
}

// setText alone does not emit editingFinished, so it is emitted here as it would be when the user
// leaves the field.
void Enter(QWidget& dialog, const char* name, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(name);
  edit->setText(text);
  emit edit->editingFinished();
}

// Gives the effective state: a widget inside a disabled parent counts as disabled, whatever its
// own setting.
bool Enabled(QWidget& dialog, const char* name) {
  return dialog.findChild<QWidget*>(name)->isEnabled();
}

QComboBox& ExchangeRates(QWidget& dialog) {
  return *dialog.findChild<QComboBox*>("ExchangeRates");
}

TEST_F(PortfolioDialog, ShowsThePortfolioOnEveryPage) {
  Scenarios().NewScenario("Budget");
  std::vector<QString> shown;
  QStringList scenarios;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    for (const char* name : {"Name", "Fund", "PurchaseGross"}) shown.push_back(Text(dialog, name));
    shown.push_back(ExchangeRates(dialog).currentText());
    for (int item = 0; item < ExchangeRates(dialog).count(); ++item)
      scenarios << ExchangeRates(dialog).itemText(item);
    auto* costs = dialog.findChild<TGridView*>("tvCosts");
    // Column 1 of the grid is the amount, so the fixture's 25000 is expected below as pounds with
    // a thousands separator.
    shown.push_back(costs->model()->index(0, 1).data().toString());
    auto* pages = dialog.findChild<QTabWidget*>("Pages");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      testing::SaveWindowPicture(dialog, QString("portfolio_dialog_%1.png").arg(page));
    }
    Click(dialog, "Cancel");
  }}));
  EXPECT_EQ(captions, (std::vector<QString>{"Portfolio"}));
  // The pound sign stands in a literal of its own because a hex escape takes in every hex digit
  // that follows: written together with the 0, "\xA30" would be read as a single escape.
  EXPECT_EQ(shown, (std::vector<QString>{"Fund Portfolio", "Pension Fund",
                                         "\xC2\xA3"
                                         "0",
                                         "Default",
                                         "\xC2\xA3"
                                         "25,000"}));
  EXPECT_EQ(scenarios, (QStringList{"(local)", "Default", "Budget"}));
}

// Without a currency of its own the portfolio's prices are in the one its properties share: the
// home currency while it holds none, pounds beside a property in pounds. Beside one in dollars
// too they add up two currencies, and the page says so.
TEST_F(PortfolioDialog, PricesAreInTheCurrencyOfThePortfoliosAmounts) {
  // The properties added in the loop stay in the portfolio, so the cases build on each other and
  // their order counts: none, then one in GBP, then GBP and USD together.
  portfolio.CurrencyCode.clear();
  const struct {
    const char* added;  // the currency of a property added before the dialog opens
    const char* gross;
    bool mixed;
  } cases[] = {{nullptr, "\u00A30", false}, {"GBP", "\u00A30", false}, {"USD", "0", true}};
  QString caption;
  for (const auto& c : cases) {
    if (c.added != nullptr) portfolio.Properties.AddProperty().CurrencyCode = c.added;
    QString gross;
    bool captioned = false;
    const auto read = [&](QDialog& dialog) {
      gross = Text(dialog, "PurchaseGross");
      // The label may be absent, in which case captioned keeps its false. isVisibleTo is also
      // false for a widget on a tab page that is not the current one, which is why the dialog is
      // opened at the purchase and sale page.
      if (auto* label = dialog.findChild<QLabel*>("PricesCaption")) {
        captioned = label->isVisibleTo(&dialog);
        caption = label->text();
      }
      if (c.mixed) testing::SaveWindowPicture(dialog, "portfolio_dialog_mixed_prices.png");
      Click(dialog, "Cancel");
    };
    Execute({read}, TPortfolioDlgForm::kPurchaseSale);
    EXPECT_EQ(gross.toStdString(), c.gross) << (c.added ? c.added : "none");
    EXPECT_EQ(captioned, c.mixed) << (c.added ? c.added : "none");
  }
  EXPECT_EQ(caption.toStdString(), "Prices in mixed currencies, not converted");
}

TEST_F(PortfolioDialog, LocalisingFromDefaultCopiesItsRatesAndSelectsLocal) {
  boxes.confirmAnswers = {true};
  QString selected;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    // Item 0 is "(local)", the first entry of the list. Localising with it selected still takes
    // "Default" as its source, as the question checked below shows.
    ExchangeRates(dialog).setCurrentIndex(0);
    Click(dialog, "btnLocalise");
    selected = ExchangeRates(dialog).currentText();
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(boxes.questions,
            (std::vector<std::string>{"Localise and update exchange rates from \"Default\"?"}));
  EXPECT_EQ(selected, "(local)");
  EXPECT_EQ(portfolio.ExchangeRates, "(local)");
  // The copied rate is compared with the scenario's own, so the test does not depend on the figure
  // that "Default" holds.
  EXPECT_DOUBLE_EQ(portfolio.LocalExchangeRates.GetRate("GBP", "USD"),
                   Scenarios().GetScenario("Default").GetRate("GBP", "USD"));
}

TEST_F(PortfolioDialog, AScenarioNamedWithAnAmpersandLocalisesFromTheMenu) {
  ASSERT_TRUE(Scenarios().NewScenario("A&B"));
  Scenarios().GetScenario("A&B").SetRate("GBP", "EUR", 1.25);
  Scenarios().SaveScenario("A&B");
  boxes.confirmAnswers = {true};
  QStringList items;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    QMenu* menu = dialog.findChild<QToolButton*>("btnLocalise")->menu();
    // The menu is never popped up here, so the signal that precedes its opening is emitted by hand
    // to have the scenarios listed in it.
    emit menu->aboutToShow();
    for (QAction* item : menu->actions()) items << item->text();
    menu->actions().back()->trigger();
    Click(dialog, "OK");
  }}));
  // In the text of an action a single ampersand marks the shortcut letter, so a literal one is
  // doubled. The scenario must still be found under "A&B", which the rate of 1.25 set above
  // proves.
  EXPECT_EQ(items, (QStringList{"Default", "A&&B"}));
  EXPECT_EQ(boxes.errors, std::vector<std::string>{});
  EXPECT_EQ(portfolio.ExchangeRates, "(local)");
  EXPECT_DOUBLE_EQ(portfolio.LocalExchangeRates.GetRate("GBP", "EUR"), 1.25);
}

TEST_F(PortfolioDialog, AnUnlistedScenarioSelectsNothingAndCannotBeEdited) {
  portfolio.ExchangeRates = "Retired";
  int index = 0;
  Execute({[&](QDialog& dialog) {
    index = ExchangeRates(dialog).currentIndex();
    Click(dialog, "btnEditExchangeRates");
    Click(dialog, "Cancel");
  }});
  // -1 is a combo box without a current item. The unknown name is neither replaced by another
  // scenario nor lost from the portfolio.
  EXPECT_EQ(index, -1);
  // The edit button stops at this warning, so no second dialog opens and the script needs just one
  // step.
  EXPECT_EQ(boxes.warnings, std::vector<std::string>{"No exchange rates selected."});
  EXPECT_EQ(portfolio.ExchangeRates, "Retired");
}

TEST_F(PortfolioDialog, CancelKeepsTheDocumentButANamedScenarioEditedStaysSaved) {
  const std::string before = Document();
  // Two answers are needed, one for each question: editing the system's rates, then localising
  // them.
  boxes.confirmAnswers = {true, true};
  ASSERT_FALSE(Execute({[](QDialog& dialog) {
                          Enter(dialog, "Name", "Other");
                          // The scenario's dialog opens inside this click, so the second step has
                          // run and closed it before btnLocalise is clicked.
                          Click(dialog, "btnEditExchangeRates");
                          Click(dialog, "btnLocalise");
                          dialog.findChild<QCheckBox*>("AggregateSale")->click();
                          Enter(dialog, "PurchaseNet", "200,000");
                          Click(dialog, "Cancel");
                        },
                        [](QDialog& scenario) {
                          Enter(scenario, "Source", "Edited through a portfolio");
                          Click(scenario, "OK");
                        }}));
  EXPECT_EQ(captions, (std::vector<QString>{"Portfolio", "Exchange Rates - Default"}));
  EXPECT_EQ(Document(), before);
  // A second manager over the same files reads what was written to disk, not what the first one
  // holds in memory.
  VFXScenarioManager reread(folder.PathOf("Rates") + "/", folder.PathOf("ExchangeRates.ini"));
  EXPECT_EQ(reread.GetScenario("Default").Source, "Edited through a portfolio");
  EXPECT_EQ(boxes.questions.front(),
            "You are about to edit system exchange rates.  Any changes will affect all "
            "models.\r\n\r\nDo you wish to continue?");
}

TEST_F(PortfolioDialog, AnUntickedAggregateDisablesItsSectionButCalcKeepsItsState) {
  std::vector<bool> states;
  const auto record = [&states](QDialog& dialog) {
    // Each call adds three states in this order, and four calls give the twelve values expected
    // below, one row a call.
    for (const char* name : {"PurchaseGroup", "PurchaseGross", "btnCalcPurchase"})
      states.push_back(Enabled(dialog, name));
  };
  Execute({[&](QDialog& dialog) {
    auto* aggregate = dialog.findChild<QCheckBox*>("AggregatePurchase");
    auto* price = dialog.findChild<TEnumCombo*>("PurchasePrice");
    // Item 1 is the valued price and item 0 the typed one. Calc follows this choice alone:
    // unticking the aggregate disables the group and its price but leaves the button as it was,
    // which also means that the button cannot be a child of the group.
    price->setCurrentIndex(1);
    record(dialog);
    aggregate->click();
    record(dialog);
    aggregate->click();
    price->setCurrentIndex(0);
    record(dialog);
    aggregate->click();
    record(dialog);
    Click(dialog, "Cancel");
  }});
  EXPECT_EQ(states, (std::vector<bool>{true, false, true,       // valued: Calc on
                                       false, false, true,      // unticked: Calc stays on
                                       true, true, false,       // manual: Calc off
                                       false, false, false}));  // unticked: Calc stays off
}

TEST_F(PortfolioDialog, TypedPricesGiveTheOthersThroughThePurchasersCosts) {
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
                        Enter(dialog, "PurchaseNet", "200,000");
                        Click(dialog, "OK");
                      }},
                      TPortfolioDlgForm::kPurchaseSale));
  EXPECT_EQ(portfolio.Purchase.Net, Money::FromDouble(200000));
  // Only the net price was typed. The fixture's agent costs 5 % of it, 10,000 on 200,000, so the
  // gross becomes 210,000.
  EXPECT_EQ(portfolio.Purchase.Gross, Money::FromDouble(210000));
}

TEST_F(PortfolioDialog, ACostAddedAndThenClearedIsDroppedOnOk) {
  boxes.confirmAnswers = {true};
  int shownCosts = 0;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
                         Click(dialog, "btnAdd");
                         auto* grid = dialog.findChild<TGridView*>("tvCosts");
                         shownCosts = grid->model()->rowCount();
                         // Row 1 is the cost just added, and the double click opens it again for
                         // the third step. This comes before the deletion, after which its row
                         // number would be 0.
                         emit grid->doubleClicked(grid->model()->index(1, 0));
                         // The focus goes to the fixture's own cost, so Delete asks about and
                         // removes that one, not the cost just cleared.
                         grid->FocusRecord(0);
                         QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                         // sendEvent delivers the key before it returns and does not take the
                         // event over, so the event can live on the stack.
                         QApplication::sendEvent(grid, &press);
                         Click(dialog, "OK");
                       },
                       [](QDialog& added) {
                         Enter(added, "Name", "Audit");
                         Enter(added, "Amount", "1,000");
                         Click(added, "OK");
                       },
                       [](QDialog& edited) {
                         Enter(edited, "Name", "");
                         Enter(edited, "Amount", "0");
                         Click(edited, "OK");
                       }},
                      TPortfolioDlgForm::kCosts));
  EXPECT_EQ(captions, (std::vector<QString>{"Portfolio", "Portfolio Cost", "Portfolio Cost"}));
  EXPECT_EQ(shownCosts, 2);
  EXPECT_EQ(boxes.questions, std::vector<std::string>{"Delete cost?"});
  // Both costs are gone by different ways: the fixture's was deleted by key, and the added one,
  // left with no name and an amount of 0, was dropped when OK was clicked.
  EXPECT_EQ(portfolio.Costs.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
