/*
 * Checks the questions asked before a portfolio is calculated: first about its exchange rate
 * scenario, then about rates that its properties need and cannot get. Scripted prompts record the
 * questions and give one preset answer, so a test sees both what was asked and how a refusal ends
 * the validation. The fixture supplies a GBP portfolio and one existing scenario, Q2; each test
 * sets the scenario name and adds the properties it needs.
 */
#include "app/facade/validator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/currencies/fx_scenario_manager.h"
#include "core/model/investment/portfolio.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScriptedValidatorPrompts : public VValidatorPrompts {
 public:
  bool AskContinue(const std::string& caption, const std::string& message) override {
    asked.push_back(caption + ": " + message);
    return answer;
  }
  bool ContinueWithoutRates(const std::vector<TMissingRate>& rates) override {
    // Replaces the previous list, whereas asked grows with each question. If no rates question
    // comes up, the old list stays, so tests that validate repeatedly clear it themselves.
    missing = rates;
    return answer;
  }

  bool answer = true;
  std::vector<std::string> asked;
  std::vector<TMissingRate> missing;
};

// Caption and message joined by a colon and a space, the form in which AskContinue records them.
const char* const kNoScenario =
    "Currency Conversion: No exchange rate scenario is specified.<br><br>Default scenario will "
    "be used.";

std::string Absent(const std::string& name) {
  return "Currency Conversion: Portfolio exchange rate scenario <b>" + name +
         "</b> does not exist.<br><br>Default scenario will be used.";
}

// The scenarios are real files in a system folder of the test's own.
class ValidatorTest : public ::testing::Test {
 protected:
  ValidatorTest()
      : scenarios_(folder_.PathOf("ExchangeRates") + "/", folder_.PathOf("ExchangeRates.ini")) {
    portfolio_.CurrencyCode = "GBP";
    EXPECT_TRUE(scenarios_.NewScenario("Q2"));
  }

  VProperty& AddProperty(const std::string& name, const std::string& currency) {
    VProperty& property = portfolio_.Properties.AddProperty();
    property.Name = name;
    property.CurrencyCode = currency;
    return property;
  }

  // Declared before the scenario manager, whose paths are taken from it during construction.
  testing::TempFolder folder_;
  VFXScenarioManager scenarios_;
  VPortfolio portfolio_;
  ScriptedValidatorPrompts prompts_;
  TbrValidator validator_{scenarios_, prompts_};
};

TEST_F(ValidatorTest, ScenarioNamesAreCheckedAsStoredAfterTheBlankCheck) {
  // Three blanks bring two questions: they count as no scenario, and are then looked up untrimmed
  // and not found. The reserved name (LOCAL) is accepted in capitals as well as in small letters.
  const struct {
    const char* name;
    std::vector<std::string> asked;
  } cases[] = {
      {"", {kNoScenario}},    {"(LOCAL)", {}}, {"Q2", {}}, {"   ", {kNoScenario, Absent("   ")}},
      {"Q1", {Absent("Q1")}},
  };
  for (const auto& c : cases) {
    prompts_.asked.clear();
    portfolio_.ExchangeRates = c.name;
    EXPECT_TRUE(validator_.Validate(portfolio_)) << c.name;
    EXPECT_EQ(prompts_.asked, c.asked) << c.name;
  }
}

// Both questions have a cause here, the empty name and a currency without rates. Refusing the
// first returns false before the second is reached.
TEST_F(ValidatorTest, CancelStopsAtTheFirstQuestion) {
  portfolio_.ExchangeRates = "";
  AddProperty("Paris", "XYZ");
  prompts_.answer = false;
  EXPECT_FALSE(validator_.Validate(portfolio_));
  EXPECT_THAT(prompts_.asked, ElementsAre(kNoScenario));
  EXPECT_THAT(prompts_.missing, IsEmpty());
}

// A GBP fund naming an absent scenario, with a property in a currency no scenario has rates
// for: the absence is asked about, then both missing directions are listed.
TEST_F(ValidatorTest, MissingRatesAreListedBothWaysPerProperty) {
  portfolio_.ExchangeRates = "Q1";
  AddProperty("Paris", "XYZ");
  // Matches GBP despite its case, and the property with no currency needs no rate either, so only
  // Paris is listed.
  AddProperty("London", "gbp");
  AddProperty("Nowhere", "");
  EXPECT_TRUE(validator_.Validate(portfolio_));
  EXPECT_THAT(prompts_.asked, ElementsAre(Absent("Q1")));
  EXPECT_THAT(prompts_.missing, ElementsAre(TMissingRate{"Paris", "XYZ", "GBP"},
                                            TMissingRate{"Paris", "GBP", "XYZ"}));

  prompts_.missing.clear();
  portfolio_.ExchangeRates = "(local)";
  // A rate in one direction does not supply the other: with XYZ to GBP at 0.5, no 2 is derived for
  // GBP to XYZ.
  portfolio_.LocalExchangeRates.SetRate("XYZ", "GBP", 0.5);
  EXPECT_TRUE(validator_.Validate(portfolio_));
  EXPECT_THAT(prompts_.missing, ElementsAre(TMissingRate{"Paris", "GBP", "XYZ"}));

  prompts_.answer = false;
  EXPECT_FALSE(validator_.Validate(portfolio_));
}

// A GBP fund with a EUR property and no rates at all: the rates are asked for only while the
// property is in the fund's figures.
TEST_F(ValidatorTest, OnlyIncludedPropertiesNeedRates) {
  portfolio_.ExchangeRates = "(local)";
  AddProperty("London", "GBP");
  VProperty& paris = AddProperty("Paris", "EUR");
  const struct {
    bool parisIncluded;
    std::vector<TMissingRate> missing;
  } cases[] = {
      {true, {{"Paris", "EUR", "GBP"}, {"Paris", "GBP", "EUR"}}},
      {false, {}},
  };
  for (const auto& c : cases) {
    // Without this the excluded case would still see the two rates listed for the included one.
    prompts_.missing.clear();
    paris.Include = c.parisIncluded;
    EXPECT_TRUE(validator_.Validate(portfolio_)) << c.parisIncluded;
    EXPECT_EQ(prompts_.missing, c.missing) << c.parisIncluded;
    EXPECT_THAT(prompts_.asked, IsEmpty()) << c.parisIncluded;
  }
}

}  // namespace
}  // namespace brantor
