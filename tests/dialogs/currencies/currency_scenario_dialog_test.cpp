// The exchange-rate scenario dialog: the rate matrix of the listed currencies.
#include "dialogs/currencies/currency_scenario_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "core/currencies/currency_code.h"
#include "core/currencies/fx_rate_scenario.h"
#include "core/options/options.h"
#include "dialogs/leaving_ways.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

enum { kGBP, kUSD, kEUR };

class CurrencyScenario : public ::testing::Test {
 protected:
  CurrencyScenario() {
    scenario.Source = "Bank";
    scenario.SetRate("GBP", "USD", 2);
    scenario.SetRate("USD", "GBP", 0.5);
    scenario.SetRate("GBP", "JPY", 240);
  }

  bool Execute(ModalScript::Step step) {
    ModalScript script({std::move(step)});
    TCurrencyScenarioDlgForm dialog(scenario, {"GBP", "USD", "EUR"});
    dialog.setWindowTitle("Exchange Rates - Test");
    return dialog.exec() == QDialog::Accepted;
  }

  VFXRateScenario scenario;
};

QTableWidget& Grid(QDialog& dialog) {
  return *dialog.findChild<QTableWidget*>("Grid");
}

// What the user does: types text into a cell and ends the edit.
void TypeRate(QDialog& dialog, int from, int to, const QString& text) {
  Grid(dialog).item(from, to)->setText(text);
}

// The cell editor open in the grid, or null.
QLineEdit* OpenEditor(QDialog& dialog) {
  auto* editor = qobject_cast<QLineEdit*>(Grid(dialog).focusWidget());
  return editor != nullptr && editor->isVisible() ? editor : nullptr;
}

// The text in the open cell editor; empty with none open.
QString EditorText(QDialog& dialog) {
  const QLineEdit* editor = OpenEditor(dialog);
  return editor != nullptr ? editor->text() : QString();
}

TEST_F(CurrencyScenario, TheMatrixShowsEveryListedPairAndTheReverseFollowsATypedRate) {
  QStringList shown;
  QString reverse;
  bool diagonalEditable = true;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    QTableWidget& grid = Grid(dialog);
    for (int to = 0; to < grid.columnCount(); ++to) shown << grid.item(kGBP, to)->text();
    diagonalEditable = (grid.item(kUSD, kUSD)->flags() & Qt::ItemIsEditable) != 0;
    TypeRate(dialog, kGBP, kEUR, "1.5");
    reverse = grid.item(kEUR, kGBP)->text();
    testing::SaveWindowPicture(dialog, "currency_scenario_dialog.png");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(shown, (QStringList{"1", "2.0000", "0.0000"}));
  EXPECT_FALSE(diagonalEditable);
  EXPECT_EQ(reverse, "0.6667");
  EXPECT_EQ(scenario.FindRate("GBP", "EUR")->Rate, 1.5);
  EXPECT_NEAR(scenario.FindRate("EUR", "GBP")->Rate, 0.6667, 1e-12);
  EXPECT_EQ(scenario.FindRate("GBP", "JPY")->Rate, 240);
}

TEST_F(CurrencyScenario, ClearingOneCellDeletesOnlyThatDirection) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    dialog.findChild<QCheckBox*>("btnAutoInvert")->setChecked(false);
    TypeRate(dialog, kGBP, kUSD, "");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(scenario.FindRate("GBP", "USD"), nullptr);
  ASSERT_NE(scenario.FindRate("USD", "GBP"), nullptr);
  EXPECT_EQ(scenario.FindRate("USD", "GBP")->Rate, 0.5);
}

// A rate the matrix cannot take is refused with a warning and stays as typed, in the cell's
// editor again for the user to mend, while the cell keeps its figure; OK refuses it too and keeps
// the dialog. The rate mended is the one stored: never 0, never "no rate".
TEST_F(CurrencyScenario, ARateThatCannotBeReadIsRefusedAndStaysAsTyped) {
  std::vector<QString> shown;
  std::vector<QString> kept;
  std::vector<QString> warnings;
  bool editing = false;
  bool openAfterOk = false;
  const auto warned = [&](QDialog& box) {
    warnings.push_back(qobject_cast<QMessageBox*>(&box)->text());
    box.accept();
  };
  ModalScript script({[&](QDialog& dialog) {
                        QTableWidget& grid = Grid(dialog);
                        for (const char* typed : {"2,5", "-1"}) {
                          TypeRate(dialog, kGBP, kUSD, typed);
                          QApplication::processEvents();
                          shown.push_back(EditorText(dialog));
                          kept.push_back(grid.item(kGBP, kUSD)->text());
                        }
                        const auto* editor = grid.viewport()->findChild<QLineEdit*>();
                        editing = editor != nullptr && editor->isVisible() &&
                                  editor->text() == "-1" && grid.currentRow() == kGBP &&
                                  grid.currentColumn() == kUSD;
                        Click(dialog, "OK");
                        QApplication::processEvents();
                        openAfterOk = dialog.isVisible();
                        TypeRate(dialog, kGBP, kUSD, "2.5");
                        Click(dialog, "OK");
                      },
                      warned, warned, warned});
  TCurrencyScenarioDlgForm dialog(scenario, {"GBP", "USD", "EUR"});
  ASSERT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(shown, (std::vector<QString>{"2,5", "-1"}));
  EXPECT_EQ(kept, (std::vector<QString>{"2.0000", "2.0000"}));
  EXPECT_TRUE(editing);
  EXPECT_TRUE(openAfterOk);
  const QString minus =
      "'-1' is not a number the program can work with. Type a number between 0 and "
      "1,000,000,000,000.";
  EXPECT_EQ(warnings, (std::vector<QString>{"'2,5' is not a number. Type a number such as 7.5.",
                                            minus, minus}));
  EXPECT_EQ(scenario.FindRate("GBP", "USD")->Rate, 2.5);
  EXPECT_EQ(scenario.FindRate("USD", "GBP")->Rate, 0.4);
}

// "abc" typed into a cell, Down, OK on the warning, then Escape in the editor it is back in: the
// editor closes and the cell shows its rate again, as in every grid; the dialog stays.
TEST_F(CurrencyScenario, EscapeAfterARefusedRatePutsTheCellsRateBack) {
  QString typedBack;
  QString afterEscape;
  bool open = false;
  int warnings = 0;
  ModalScript script({[&](QDialog& dialog) {
                        QTableWidget& grid = Grid(dialog);
                        grid.setFocus();
                        grid.setCurrentCell(kGBP, kUSD);
                        grid.editItem(grid.item(kGBP, kUSD));
                        QLineEdit* editor = OpenEditor(dialog);
                        ASSERT_NE(editor, nullptr);
                        editor->setText("abc");
                        QTest::keyClick(editor, Qt::Key_Down);
                        QApplication::processEvents();
                        typedBack = EditorText(dialog);
                        QTest::keyClick(grid.focusWidget(), Qt::Key_Escape);
                        QApplication::processEvents();
                        afterEscape = grid.item(kGBP, kUSD)->text();
                        open = dialog.isVisible() && OpenEditor(dialog) == nullptr;
                        Click(dialog, "Cancel");
                      },
                      [&](QDialog& box) {
                        ++warnings;
                        box.accept();
                      }});
  TCurrencyScenarioDlgForm dialog(scenario, {"GBP", "USD", "EUR"});
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(typedBack, "abc");
  EXPECT_EQ(afterEscape, "2.0000");
  EXPECT_TRUE(open);
}

// A rate typed while the focus rests on Cancel stays as typed: OK refuses it once and keeps the
// dialog, on the text as typed; leaving the dialog drops it without a word.
TEST_F(CurrencyScenario, ARateTypedIsKeptUntilTheDialogIsLeft) {
  auto ways = testing::LeavingWays();
  for (const auto& [way, passCancel] : testing::PassingCancelWays()) {
    ways.emplace_back(way, [passCancel = passCancel](QDialog& dialog) {
      passCancel(dialog);
      Click(dialog, "OK");
    });
  }
  for (const auto& [way, leave] : ways) {
    std::vector<QString> warnings;
    QString kept;
    bool open = false;
    ModalScript script({[&, &leave = leave](QDialog& dialog) {
                          QTableWidget& grid = Grid(dialog);
                          grid.setFocus();
                          grid.setCurrentCell(kGBP, kUSD);
                          grid.editItem(grid.item(kGBP, kUSD));
                          auto* editor = grid.findChild<QLineEdit*>();
                          editor->setText("2,5");
                          leave(dialog);
                          QApplication::processEvents();
                          open = dialog.isVisible();
                          if (open) kept = EditorText(dialog);
                          if (open) Click(dialog, "Cancel");
                        },
                        [&](QDialog& box) {
                          warnings.push_back(qobject_cast<QMessageBox*>(&box)->text());
                          box.accept();
                        }});
    TCurrencyScenarioDlgForm dialog(scenario, {"GBP", "USD", "EUR"});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected) << way;
    const bool left = std::string(way) == "Cancel" || std::string(way) == "Escape" ||
                      std::string(way) == "its close button";
    // Escape in the cell's editor only closes the editor.
    if (!left) EXPECT_TRUE(open) << way;
    EXPECT_EQ(warnings,
              left ? std::vector<QString>{}
                   : std::vector<QString>{"'2,5' is not a number. Type a number such as 7.5."})
        << way;
    if (!left) EXPECT_EQ(kept, "2,5") << way;
    EXPECT_EQ(scenario.FindRate("GBP", "USD")->Rate, 2) << way;
  }
}

// Run over the installation's list, which the test makes sure holds two codes at least.
TEST_F(CurrencyScenario, CancelLeavesTheScenarioAsItWas) {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  for (const char* code : {"USD", "EUR"}) {
    if (codes.Find(code) != nullptr) continue;
    auto currency = std::make_unique<VCurrencyCode>();
    currency->Code = code;
    codes.Add(std::move(currency));
  }
  ModalScript script({[](QDialog& dialog) {
    QTableWidget& grid = Grid(dialog);
    for (int from = 0; from < grid.rowCount(); ++from) {
      for (int to = 0; to < grid.columnCount(); ++to)
        if (from != to) TypeRate(dialog, from, to, "3");
    }
    testing::Type(dialog, "Source", "Other");
    Click(dialog, "Cancel");
  }});
  EXPECT_FALSE(TCurrencyScenarioDlgForm::Execute(scenario, "Exchange Rates - Test"));
  EXPECT_EQ(scenario.FindRate("GBP", "USD")->Rate, 2);
  EXPECT_EQ(scenario.FindRate("USD", "GBP")->Rate, 0.5);
  EXPECT_EQ(scenario.Source, "Bank");
}

}  // namespace
}  // namespace brantor
