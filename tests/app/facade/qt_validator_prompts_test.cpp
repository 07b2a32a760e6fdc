/*
 * Opens the real prompt dialogs and answers them from code. Each test first sets up a ModalScript
 * with a handler, then calls the prompt; the handler works on the open dialog, copies out what the
 * test needs and presses a button, which lets the prompt return. The checks follow on the copied
 * values.
 */
#include "app/facade/qt_validator_prompts.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "dialogs/modal_script.h"
#include "support/hover_tip.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

// The button is named by its Qt object name, not its caption; findChild gives null for a name the
// dialog lacks, so the two must match exactly.
void Press(QDialog& dialog, const char* button) {
  dialog.findChild<QPushButton*>(button)->click();
}

TEST(QtValidatorPromptsTest, ContinueAndCancelAnswerTheQuestion) {
  TQtValidatorPrompts prompts;
  for (const char* button : {"Continue", "Cancel"}) {
    QString shown;
    testing::ModalScript script({[&](QDialog& dialog) {
      shown = dialog.findChild<QLabel*>("HTMLText")->text();
      Press(dialog, button);
    }});
    EXPECT_EQ(prompts.AskContinue("Currency Conversion", "Scenario <b>Q1</b>"),
              std::string(button) == "Continue");
    EXPECT_EQ(script.captions, std::vector<QString>{"Currency Conversion"});
    EXPECT_EQ(shown, "Scenario <b>Q1</b>");
  }
}

// Nine rows below the header at least; more when more rates are missing.
TEST(QtValidatorPromptsTest, MissingRatesFillTheGridAndGrowIt) {
  TQtValidatorPrompts prompts;
  const struct {
    int missing;
    int rows;
  } cases[] = {{3, 9}, {12, 12}};
  for (const auto& c : cases) {
    std::vector<TMissingRate> rates;
    for (int i = 0; i < c.missing; ++i)
      rates.push_back({"Property " + std::to_string(i), "EUR", "GBP"});
    int rows = 0;
    QString firstTo;
    QTableWidgetItem* afterLast = nullptr;
    testing::ModalScript script({[&](QDialog& dialog) {
      auto* grid = dialog.findChild<QTableWidget*>("Grid");
      rows = grid->rowCount();
      firstTo = grid->item(0, 2)->text();
      // With 3 rates in 9 rows, row 3 is the first spare one and must hold no item. With 12 rates
      // in 12 rows there is no spare row, so the pointer is null without a lookup.
      afterLast = c.missing < rows ? grid->item(c.missing, 0) : nullptr;
      testing::SaveWindowPicture(dialog, "missing_exchange_rates.png");
      Press(dialog, "Continue");
    }});
    EXPECT_TRUE(prompts.ContinueWithoutRates(rates));
    EXPECT_EQ(script.captions, std::vector<QString>{"Missing Exchange Rates"});
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(firstTo, "GBP");
    EXPECT_EQ(afterLast, nullptr);
  }
}

// A property named at length is cut in its column and read whole on hover.
TEST(QtValidatorPromptsTest, AHoverShowsACutPropertyNameWhole) {
  TQtValidatorPrompts prompts;
  // Sixteen repeats of 31 characters make 496, the trailing space included, and the tip has to
  // match them all.
  const QString name = QString("Kestrel Parade Shopping Centre ").repeated(16);
  QString tip;
  testing::ModalScript script({[&](QDialog& dialog) {
    auto* grid = dialog.findChild<QTableWidget*>("Grid");
    tip = testing::TipOver(*grid, grid->model()->index(0, 0));
    Press(dialog, "Continue");
  }});
  EXPECT_TRUE(prompts.ContinueWithoutRates({{name.toStdString(), "EUR", "GBP"}}));
  EXPECT_EQ(tip, name);
}

}  // namespace
}  // namespace brantor
