// Every amount shown for a portfolio without a currency of its own, in its reports and DCF
// windows, is in the currency its properties share.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "dcf_dialog_fixture.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/dcf/grouped/dcf_grouped_dialog.h"
#include "dialogs/modal_script.h"
#include "dialogs/valuation/valuation_dialog.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "reports/analysis/age_profile_form.h"
#include "reports/analysis/unit_analysis_form.h"
#include "reports/dcf/dcf_report_form.h"
#include "reports/valuation/running_yields_form.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::ModalScript;
using ::testing::Not;

void Know(const char* code, const char* symbol) {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  if (codes.Find(code) != nullptr) return;
  auto currency = std::make_unique<VCurrencyCode>();
  currency->Code = code;
  currency->Symbol = symbol;
  codes.Add(std::move(currency));
}

constexpr const char* kMixedTotals = "Totals in mixed currencies, not converted";

// An amount shown without its currency: digits and thousands separators alone.
bool IsBareAmount(const std::string& text) {
  static const std::regex bare("-?[0-9]{1,3}(,[0-9]{3})*");
  return std::regex_match(text, bare);
}

// The texts of every cell of an item model, its children's after each row's.
void AddTexts(const QAbstractItemModel& model, const QModelIndex& parent,
              std::vector<std::string>& texts) {
  for (int r = 0; r < model.rowCount(parent); ++r) {
    for (int c = 0; c < model.columnCount(parent); ++c)
      texts.push_back(model.index(r, c, parent).data().toString().toStdString());
    AddTexts(model, model.index(r, 0, parent), texts);
  }
}

std::vector<std::string> TextsOf(const QAbstractItemModel& model) {
  std::vector<std::string> texts;
  AddTexts(model, {}, texts);
  return texts;
}

// Alpha's two units pay 30,000 a year and its costs take 3,000 (see TwoUnitProperty), each unit
// valued at 7 %, in a portfolio of its own on 1/1/2008 with the same yearly DCF.
class PortfolioAmountCurrency : public ::testing::Test {
 protected:
  PortfolioAmountCurrency() {
    Know("USD", "$");
    Know("EUR", "\xE2\x82\xAC");
    VPortfolio& portfolio = model.Portfolio;
    portfolio.Name = "Fund";
    portfolio.Date = model.Property.Date = testing::Day(1, 1, 2008);
    for (VUnit* unit : model.Property.Units.Items()) {
      unit->LocalCapProfile.Method = TCapMethod::TermReversion;
      unit->LocalCapProfile.Rate1.Value = 7;
      unit->LocalCapProfile.Rate2.Value = 7;
    }
    const VCustomDCF& own = *model.Property.DCF;
    testing::YearlyDCF(*portfolio.DCF, own.StartDate, own.ExitDate);
  }

  using Shown = std::function<std::vector<std::string>(VPortfolio&, const VModelOptions&)>;

  // What shown shows of the portfolio, its property in dollars, with the currency code given.
  std::vector<std::string> ShownIn(const std::string& code, const Shown& shown) {
    model.Property.CurrencyCode = "USD";
    model.Portfolio.CurrencyCode = code;
    return shown(model.Portfolio, model.Options);
  }

  // Beta beside Alpha, in currency: one unit let at 5,000 a year in advance, valued at 7 %, bought
  // for 500,000 on the DCF's start and sold for 500,000 on its exit.
  VProperty& AddBeta(const std::string& currency) {
    VProperty& beta = model.Portfolio.Properties.AddProperty();
    beta.Name = "Beta";
    beta.CurrencyCode = currency;
    beta.Date = model.Portfolio.Date;
    std::unique_ptr<VUnit> made = beta.Units.NewUnit();
    VUnit& unit = *made;
    beta.Units.Add(made.release());
    unit.Name = "B1";
    testing::LetUnitModel::LetYearlyInAdvance(unit, "Crane", 5000);
    unit.LocalCapProfile.Method = TCapMethod::TermReversion;
    unit.LocalCapProfile.Rate1.Value = 7;
    unit.LocalCapProfile.Rate2.Value = 7;
    beta.Purchase.Method = TManualAuto::Manual;
    beta.Purchase.Gross = Money::FromDouble(500000);
    beta.Sale.Method = TManualAuto::Manual;
    beta.Sale.NetNet = Money::FromDouble(500000);
    return beta;
  }

  testing::TwoUnitProperty model;
  testing::DCFSystem system;
};

// The caption a window shows above its figures, where it shows one.
void AddCaption(QDialog& dialog, const char* name, std::vector<std::string>& texts) {
  auto* caption = dialog.findChild<QLabel*>(name);
  if (caption != nullptr && caption->isVisibleTo(&dialog))
    texts.push_back(caption->text().toStdString());
}

std::vector<std::string> RunningYields(VPortfolio& portfolio, const VModelOptions& options) {
  VSilentProgress silent;
  VValuation valuation;
  EXPECT_TRUE(
      VPortfolioValuationBuilder(portfolio, silent).Calculate(valuation, options, portfolio.Date));
  testing::CapturingCommand command;
  TRunningYieldsForm(testing::SourceTreeReports())
      .ShowPortfolioRunningYields(portfolio, valuation, command, portfolio.Date);
  return command.texts;
}

std::vector<std::string> SummaryDCF(VPortfolio& portfolio, const VModelOptions& options) {
  VSilentProgress silent;
  VPortfolioDCFBuilder builder(portfolio, options, GetDCF(portfolio));
  EXPECT_TRUE(GetDCF(portfolio).Build(builder, silent));
  testing::CapturingCommand command;
  TDCFReportForm(testing::SourceTreeReports()).ShowPortfolioSummaryDCF(portfolio, command);
  return command.texts;
}

std::vector<std::string> UnitAnalysis(VPortfolio& portfolio, const VModelOptions& options) {
  const VCurrency currency(portfolio.GetAmountCurrencyCode(),
                           &portfolio.RequireCurrencyConverter());
  portfolio.CalcTotals(currency, portfolio.Date, options);
  testing::CapturingCommand command;
  TUnitAnalysisForm(testing::SourceTreeReports()).ShowPortfolioUnitAnalysis(portfolio, command);
  return command.texts;
}

std::vector<std::string> AgeProfile(VPortfolio& portfolio, const VModelOptions& /*options*/) {
  testing::CapturingCommand command;
  TAgeProfileForm(testing::SourceTreeReports()).ShowPortfolioAgeProfile(portfolio, command);
  return command.texts;
}

std::vector<std::string> DCFWindow(VPortfolio& portfolio, const VModelOptions& options) {
  std::vector<std::string> texts;
  ModalScript script({[&](QDialog& dialog) {
    AddCaption(dialog, "TotalsCaption", texts);
    const std::vector<std::string> grid =
        TextsOf(*dialog.findChild<QAbstractItemView*>("Grid")->model());
    texts.insert(texts.end(), grid.begin(), grid.end());
    for (const char* name : {"NPV", "CIF", "COF"})
      texts.push_back(dialog.findChild<QLineEdit*>(name)->text().toStdString());
    dialog.reject();
  }});
  VSilentProgress silent;
  TDCFDlgForm::ExecutePortfolio(portfolio, options, silent);
  return texts;
}

std::vector<std::string> GroupedDCFWindow(VPortfolio& portfolio, const VModelOptions& options) {
  std::vector<std::string> texts;
  ModalScript script({[&](QDialog& dialog) {
    AddCaption(dialog, "TotalsCaption", texts);
    const std::vector<std::string> tree =
        TextsOf(*dialog.findChild<QTreeView*>("TreeList")->model());
    texts.insert(texts.end(), tree.begin(), tree.end());
    dialog.reject();
  }});
  VSilentProgress silent;
  TDCFGroupedDlgForm::ExecutePortfolio(portfolio, options, silent);
  return texts;
}

std::vector<std::string> GoalSeek(VPortfolio& portfolio, const VModelOptions& options) {
  std::vector<std::string> texts;
  ModalScript script({[&](QDialog& dialog) {
    dialog.findChild<QTabWidget*>("cxPageControl1")->setCurrentIndex(1);
    AddCaption(dialog, "GSTotalsCaption", texts);
    texts.push_back(dialog.findChild<QLineEdit*>("GSPurchasePrice")->text().toStdString());
    dialog.reject();
  }});
  VSilentProgress silent;
  TDCFDlgForm::ExecutePortfolio(portfolio, options, silent);
  return texts;
}

std::vector<std::string> ValuationWindow(VPortfolio& portfolio, const VModelOptions& options) {
  std::vector<std::string> texts;
  ModalScript script({[&](QDialog& dialog) {
    AddCaption(dialog, "TotalsCaption", texts);
    texts.push_back(dialog.findChild<QLineEdit*>("Gross")->text().toStdString());
    dialog.reject();
  }});
  VSilentProgress silent;
  TValuationDlgForm::ExecutePortfolio(portfolio, options, silent);
  return texts;
}

// Without a code of its own the portfolio shows what it shows in the dollars of its code: "$" on
// every amount, the same figures, among them the year's net income of 30,000 - 3,000.
TEST_F(PortfolioAmountCurrency, APortfolioWithoutACodeShowsItsPropertiesCurrencyOnEveryAmount) {
  const struct {
    const char* name;
    Shown shown;
  } cases[] = {{"Running Yields report", RunningYields},
               {"Summary DCF report", SummaryDCF},
               {"DCF window", DCFWindow},
               {"grouped DCF window", GroupedDCFWindow}};
  for (const auto& c : cases) {
    const std::vector<std::string> withoutCode = ShownIn("", c.shown);
    EXPECT_EQ(withoutCode, ShownIn("USD", c.shown)) << c.name;
    EXPECT_THAT(withoutCode, Contains("$27,000")) << c.name;
    for (const std::string& text : withoutCode)
      EXPECT_FALSE(IsBareAmount(text)) << c.name << ": " << text;
  }
}

// Alone in dollars, the portfolio's sums are in dollars: Alpha's units let at 10,000 and 20,000
// total $30,000, and the goal seek starts from Alpha's price of $1,000,000. Beside Beta in euros,
// Alpha's dollars are added up unconverted: every report and window that shows the portfolio's
// sums says so, while each unit's rent keeps its property's currency.
TEST_F(PortfolioAmountCurrency, APortfolioOfSeveralCurrenciesSaysItsTotalsAreMixed) {
  const struct {
    const char* name;
    Shown shown;
    const char* inDollars;  // a sum shown while Alpha is alone, or null
    const char* unitRent;   // a unit's rent shown beside Beta, or null
  } cases[] = {{"Running Yields report", RunningYields, nullptr, nullptr},
               {"Unit Analysis report", UnitAnalysis, "$30,000", "$10,000"},
               {"Age Profile report", AgeProfile, nullptr, nullptr},
               {"Summary DCF report", SummaryDCF, nullptr, nullptr},
               {"DCF window", DCFWindow, nullptr, nullptr},
               {"grouped DCF window", GroupedDCFWindow, nullptr, nullptr},
               {"Goal Seek", GoalSeek, "$1,000,000", nullptr},
               {"valuation window", ValuationWindow, nullptr, nullptr}};
  for (const auto& c : cases) {
    const std::vector<std::string> single = ShownIn("", c.shown);
    EXPECT_THAT(single, Not(Contains(kMixedTotals))) << c.name;
    if (c.inDollars != nullptr) EXPECT_THAT(single, Contains(c.inDollars)) << c.name;
  }
  AddBeta("EUR");
  for (const auto& c : cases) {
    const std::vector<std::string> mixed = ShownIn("", c.shown);
    EXPECT_THAT(mixed, Contains(kMixedTotals)) << c.name;
    if (c.unitRent != nullptr) EXPECT_THAT(mixed, Contains(c.unitRent)) << c.name;
  }
  EXPECT_THAT(DCFWindow(model.Portfolio, model.Options),
              Contains("Portfolio Totals in mixed currencies, not converted"));
}

// A step that keeps a picture of the window, each of its pages named, and closes it.
ModalScript::Step Picture(const QString& file, const char* pagesName = nullptr) {
  return [file, pagesName](QDialog& dialog) {
    dialog.resize(1100, 620);
    QApplication::processEvents();
    auto* pages = pagesName != nullptr ? dialog.findChild<QTabWidget*>(pagesName) : nullptr;
    for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
      if (pages != nullptr) pages->setCurrentIndex(page);
      QApplication::processEvents();
      EXPECT_TRUE(testing::SaveWindowPicture(dialog, file.arg(page)));
    }
    dialog.reject();
  };
}

TEST_F(PortfolioAmountCurrency, PicturesOfTheWindowsOfAPortfolioOfSeveralCurrencies) {
  AddBeta("EUR");
  model.Property.CurrencyCode = "USD";
  model.Portfolio.CurrencyCode.clear();
  VSilentProgress silent;
  {
    ModalScript script({Picture("dcf_dialog_mixed_currencies_%1.png", "cxPageControl1")});
    TDCFDlgForm::ExecutePortfolio(model.Portfolio, model.Options, silent);
  }
  {
    ModalScript script({Picture("dcf_grouped_mixed_currencies_%1.png")});
    TDCFGroupedDlgForm::ExecutePortfolio(model.Portfolio, model.Options, silent);
  }
  {
    ModalScript script({Picture("valuation_dialog_mixed_currencies_%1.png")});
    TValuationDlgForm::ExecutePortfolio(model.Portfolio, model.Options, silent);
  }
}

// Alpha and Beta are bought one by one for 1,000,000 and 500,000 (manual gross prices, without
// purchaser's costs): the DCF pays 1,000,000 + 500,000 = 1,500,000 for the portfolio, the price
// its goal seek starts from, which the page says includes the purchaser's costs.
TEST_F(PortfolioAmountCurrency, ThePortfolioGoalSeekStartsFromThePriceItsDCFPays) {
  AddBeta("GBP");
  model.Portfolio.Purchase.Aggregate = false;
  std::string price;
  std::string label;
  ModalScript script({[&](QDialog& dialog) {
    dialog.findChild<QTabWidget*>("cxPageControl1")->setCurrentIndex(1);
    auto* edit = dialog.findChild<QLineEdit*>("GSPurchasePrice");
    price = edit->text().toStdString();
    for (const QLabel* caption : dialog.findChildren<QLabel*>())
      if (caption->buddy() == edit) label = caption->text().toStdString();
    dialog.reject();
  }});
  VSilentProgress silent;
  TDCFDlgForm::ExecutePortfolio(model.Portfolio, model.Options, silent);
  EXPECT_EQ(price,
            "\xC2\xA3"
            "1,500,000");
  EXPECT_EQ(label, "Purchase Price, purchaser's costs included:");
}

}  // namespace
}  // namespace brantor
