// The exchange-rate scenarios dialog: scenarios created, edited and deleted at once.
#include "dialogs/settings/exchange_rates/exchange_rates_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTreeWidget>
#include <filesystem>

#include "core/currencies/fx_scenario_manager.h"
#include "core/runtime/clock.h"
#include "core/runtime/text_conversions.h"
#include "dialogs/modal_script.h"
#include "dialogs/settings/exchange_rates/scenario_name.h"
#include "dialogs/settings/settings_fixture.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// An empty name has a verdict of its own, apart from a name with a wrong character. Blanks are
// allowed but a tab is not, and letters mean plain ASCII ones at least as far as the last case
// goes, whose bytes outside ASCII are refused.
TEST(ScenarioName, OnlyLettersDigitsBlanksHyphensAndUnderscoresAreTaken) {
  struct Case {
    const char* name;
    TScenarioNameCheck check;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"Base Case", TScenarioNameCheck::Good},
           {"Q1-2008_b", TScenarioNameCheck::Good},
           {"", TScenarioNameCheck::Empty},
           {"Q1/2008", TScenarioNameCheck::NotAlphanumeric},
           {"Rates 2.1", TScenarioNameCheck::NotAlphanumeric},
           {"Low]", TScenarioNameCheck::NotAlphanumeric},
           {"[High", TScenarioNameCheck::NotAlphanumeric},
           {"a=b", TScenarioNameCheck::NotAlphanumeric},
           {";note", TScenarioNameCheck::NotAlphanumeric},
           {"Tab\there", TScenarioNameCheck::NotAlphanumeric},
           {"Zu\xcc\x88rich", TScenarioNameCheck::NotAlphanumeric},
       }) {
    EXPECT_EQ(CheckNewScenarioName(test.name), test.check) << test.name;
  }
}

class ExchangeRatesDialog : public ::testing::Test {
 protected:
  // Created on first use, so a test can write ExchangeRates.ini before the manager is constructed.
  // Later calls return the same manager, which the dialog and the checks therefore share.
  VFXScenarioManager& Scenarios() {
    if (!scenarios_) {
      scenarios_ = std::make_unique<VFXScenarioManager>(folder.PathOf("Rates") + "/",
                                                        folder.PathOf("ExchangeRates.ini"));
    }
    return *scenarios_;
  }

  // The first step plays the list; each modal dialog it opens takes the next step.
  void Run(std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    // Blocks until the first step closes the list. The script dies with this method, so its counts
    // and captions are copied into the fixture for the tests to check.
    TExchangeRatesDlgForm(Scenarios()).exec();
    unscripted = script.unscripted;
    captions = script.captions;
  }

  static QTreeWidget& List(QWidget& dialog) { return *dialog.findChild<QTreeWidget*>("Scenarios"); }
  // Texts of one column in row order; column 0 holds the scenario names and column 1 their dates.
  static QStringList Column(QWidget& dialog, int column) {
    QStringList texts;
    for (int row = 0; row < List(dialog).topLevelItemCount(); ++row)
      texts << List(dialog).topLevelItem(row)->text(column);
    return texts;
  }
  // The match is exact, case included, so "default" and "Default" are different here. If no item
  // matches, value(0) gives null and no item becomes current.
  static void Select(QWidget& dialog, const QString& name) {
    List(dialog).setCurrentItem(List(dialog).findItems(name, Qt::MatchExactly).value(0));
  }
  // Answers the name box with name.
  static ModalScript::Step Name(const QString& name) {
    // The name is captured by value because the step is played later, when the argument may be
    // gone.
    return [name](QDialog& input) {
      input.findChild<QLineEdit*>()->setText(name);
      input.accept();
    };
  }

  testing::SettingsSystem prompts;
  testing::TempFolder folder;
  int unscripted = 0;
  std::vector<QString> captions;

 private:
  std::unique_ptr<VFXScenarioManager> scenarios_;
};

// Of the six names only "  Base Case  " is accepted, stored without its outer blanks. Three
// contain a refused character and give an error each, the empty one gives a warning, and "base
// case" is reported as existing because names are compared without case.
TEST_F(ExchangeRatesDialog, NamesAreTrimmedAndRefusedAsTheMessagesSay) {
  const std::vector<QString> typed{"  Base Case  ", "Q1/2008", "Rates 2.1",
                                   "Low]",          "",        "base case"};
  QStringList names;
  QStringList dates;
  std::vector<ModalScript::Step> steps{[&](QDialog& dialog) {
    // One click for each typed name; each click opens a name box that takes the next step, so the
    // clicks and the steps pushed below must match in number.
    for (size_t answer = 0; answer < typed.size(); ++answer) Click(dialog, "New");
    names = Column(dialog, 0);
    dates = Column(dialog, 1);
    testing::SaveWindowPicture(dialog, "exchange_rates_dialog.png");
    Click(dialog, "Close");
  }};
  for (const QString& name : typed) steps.push_back(Name(name));
  Run(std::move(steps));
  EXPECT_EQ(unscripted, 0);
  // Default is listed although the test creates only Base Case.
  EXPECT_EQ(names, (QStringList{"Base Case", "Default"}));
  EXPECT_EQ(dates[0].toStdString(), DateToDMYText(Today()));
  EXPECT_TRUE(Scenarios().ScenarioExists("Base Case"));
  EXPECT_TRUE(std::filesystem::exists(folder.PathOf("Rates/Base Case.xml")));
  const std::string refused = "Scenario name can only contain alpha-numeric characters";
  EXPECT_EQ(prompts.boxes.errors, (std::vector<std::string>{refused, refused, refused}));
  EXPECT_EQ(prompts.boxes.warnings, (std::vector<std::string>{"No name specified."}));
  EXPECT_EQ(prompts.boxes.informations, (std::vector<std::string>{"Scenario already exists."}));
  // Caption 0 belongs to the list dialog itself, so the first name box is caption 1.
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[1], "New Scenario");
}

TEST_F(ExchangeRatesDialog, TheDefaultScenarioCannotBeDeletedWhateverItsCase) {
  // Must come before the first call of Scenarios, which constructs the manager on this file. The
  // lower-case name checks that the protection ignores case.
  testing::WriteTextFile(folder.PathOf("ExchangeRates.ini"), "[default]\nFileName=Default.xml\n");
  ASSERT_TRUE(Scenarios().NewScenario("Old"));
  // Answers in order of the clicks: yes for default, which is refused all the same, then no and
  // yes for Old. Old stays selected after the no, so the third click needs no new selection.
  prompts.boxes.confirmAnswers = {true, false, true};
  QStringList after;
  Run({[&](QDialog& dialog) {
    Select(dialog, "default");
    Click(dialog, "Delete");
    Select(dialog, "Old");
    Click(dialog, "Delete");
    Click(dialog, "Delete");
    after = Column(dialog, 0);
    Click(dialog, "Close");
  }});
  EXPECT_EQ(prompts.boxes.questions,
            (std::vector<std::string>{"Delete scenario \"default\"?", "Delete scenario \"Old\"?",
                                      "Delete scenario \"Old\"?"}));
  EXPECT_EQ(prompts.boxes.informations,
            (std::vector<std::string>{"Cannot delete default scenario."}));
  EXPECT_EQ(after, (QStringList{"default"}));
  EXPECT_FALSE(Scenarios().ScenarioExists("Old"));
  EXPECT_FALSE(std::filesystem::exists(folder.PathOf("Rates/Old.xml")));
}

TEST_F(ExchangeRatesDialog, EditOpensTheSelectedScenarioAndSavesItOnOK) {
  Run({[](QDialog& dialog) {
         // With nothing selected, the first Edit must open no dialog. The two captions counted
         // below, the list and one scenario, confirm that only the second Edit did.
         List(dialog).clearSelection();
         Click(dialog, "Edit");
         Select(dialog, "Default");
         Click(dialog, "Edit");
         Click(dialog, "Close");
       },
       [](QDialog& scenario) {
         scenario.findChild<QLineEdit*>("Source")->setText("Central bank");
         Click(scenario, "OK");
       }});
  EXPECT_EQ(unscripted, 0);
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[1], "Exchange Rates - Default");
  // A second manager on the same paths reads the scenario back from disk, so the check does not
  // rest on the object the dialog edited.
  VFXScenarioManager reread(folder.PathOf("Rates") + "/", folder.PathOf("ExchangeRates.ini"));
  EXPECT_EQ(reread.GetScenario("Default").Source, "Central bank");
}

}  // namespace
}  // namespace brantor
