// Every amount shown for a portfolio without a currency of its own, in its reports and DCF
// windows, is in the currency its properties share.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDialog>
#include <QTreeView>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "dcf_dialog_fixture.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/dcf/grouped/dcf_grouped_dialog.h"
#include "dialogs/modal_script.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "reports/dcf/dcf_report_form.h"
#include "reports/valuation/running_yields_form.h"
#include "reports/valuation/valuation_report_fixture.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::ModalScript;

void KnowDollars() {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  if (codes.Find("USD") != nullptr) return;
  auto dollar = std::make_unique<VCurrencyCode>();
  dollar->Code = "USD";
  dollar->Symbol = "$";
  codes.Add(std::move(dollar));
}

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
    KnowDollars();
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

  testing::TwoUnitProperty model;
  testing::DCFSystem system;
};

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

std::vector<std::string> DCFWindow(VPortfolio& portfolio, const VModelOptions& options) {
  std::vector<std::string> texts;
  ModalScript script({[&](QDialog& dialog) {
    texts = TextsOf(*dialog.findChild<QAbstractItemView*>("Grid")->model());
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
    texts = TextsOf(*dialog.findChild<QTreeView*>("TreeList")->model());
    dialog.reject();
  }});
  VSilentProgress silent;
  TDCFGroupedDlgForm::ExecutePortfolio(portfolio, options, silent);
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

}  // namespace
}  // namespace brantor
