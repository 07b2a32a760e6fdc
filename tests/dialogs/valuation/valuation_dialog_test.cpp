#include "dialogs/valuation/valuation_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <vector>

#include "core/model/container/model.h"
#include "core/runtime/progress.h"
#include "dialogs/modal_script.h"
#include "dialogs/valuation/running_yield_source.h"
#include "dialogs/valuation/valuation_fixture.h"
#include "dialogs/valuation/valuation_work.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "support/recording_controller.h"
#include "support/recording_report_driver.h"
#include "support/repainting_progress.h"
#include "support/scripted_message_boxes.h"
#include "support/sheet_keys.h"
#include "support/window_picture.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Day;

class ValuationDialogTest : public ::testing::Test, protected testing::LetUnitValuation {
 protected:
  ValuationDialogTest()
      : system_(std::make_unique<testing::RecordingController>(model_),
                TSystemServices{
                    .MessageBoxes = &boxes_, .FileDialogs = &files_, .ReportDriver = &driver_}),
        work_(Property, Property.GetValuationSettings(), Builder, Options) {
    EXPECT_TRUE(work_.Open());
    dialog_.Bind(work_);
  }

  QLineEdit& Edit(const char* name) {
    auto* edit = dialog_.findChild<QLineEdit*>(name);
    EXPECT_NE(edit, nullptr) << name;
    return *edit;
  }
  // As the user types text into the edit and leaves it.
  void TypeAndLeave(const char* name, const QString& text) {
    QLineEdit& edit = Edit(name);
    edit.setText(text);
    emit edit.textEdited(text);
    emit edit.editingFinished();
  }
  QString Shown(const char* name) { return Edit(name).text(); }
  QCheckBox& Box(const char* name) { return *dialog_.findChild<QCheckBox*>(name); }
  testing::RecordingController& Controller() const {
    return static_cast<testing::RecordingController&>(system_.Controller());
  }

  VModel model_;
  testing::ScriptedMessageBoxes boxes_;
  testing::CancelledFileDialogs files_;
  testing::RecordingReportDriver driver_;
  TBrantorSystem system_;
  TValuationWork work_;
  TValuationDlgForm dialog_;
};

TEST_F(ValuationDialogTest, ShowsTheValuationAndItsRunningYields) {
  EXPECT_EQ(Shown("Gross"),
            "\xC2\xA3"
            "1,666,669");
  EXPECT_EQ(Shown("Net"),
            "\xC2\xA3"
            "1,576,046");
  EXPECT_EQ(Shown("EquivalentYield"), "6.980%");
  EXPECT_EQ(Shown("ValuationDate"), "01/01/2007");
  EXPECT_TRUE(Edit("Gross").isReadOnly());
  EXPECT_FALSE(Edit("Say").isEnabled());
  EXPECT_FALSE(Edit("PurchasersCosts").isEnabled());
  auto& grid = *dialog_.findChild<TGridView*>("tvYields");
  EXPECT_EQ(grid.model()->rowCount(), 2);
  EXPECT_EQ(grid.model()->index(1, TdsRunningYield::kDate).data().toString(), "01/01/2010");
  EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, TdsRunningYield::kYield)) &
              Qt::ItemIsEditable);
  EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, TdsRunningYield::kNetIncome)) &
               Qt::ItemIsEditable);
  dialog_.resize(dialog_.sizeHint());
  EXPECT_TRUE(testing::SaveWindowPicture(dialog_, "valuation_dialog.png"));
  dialog_.findChild<QTabWidget*>()->setCurrentIndex(1);
  EXPECT_TRUE(testing::SaveWindowPicture(dialog_, "valuation_dialog_running_yields.png"));
}

TEST_F(ValuationDialogTest, TypingAnEquivalentYieldOfSixChangesTheGrossAndTheRunningYields) {
  TypeAndLeave("EquivalentYield", "6");
  // 100,000 x YP(3 y, 6 %) + 2,000,000 x 1.06^-3.
  EXPECT_EQ(Shown("Gross"),
            "\xC2\xA3"
            "1,946,540");
  EXPECT_EQ(Shown("Net"),
            "\xC2\xA3"
            "1,840,700");
  EXPECT_EQ(Shown("InitialYield"), "5.137%");
  EXPECT_EQ(Shown("ReversionaryYield"), "6.165%");
  EXPECT_EQ(Shown("EquivalentYield"), "6.000%");
  const QAbstractItemModel& yields = *dialog_.findChild<TGridView*>("tvYields")->model();
  EXPECT_NEAR(yields.index(0, TdsRunningYield::kYield).data(Qt::EditRole).toDouble(), 5.137321,
              1e-6);
}

// Shown to three decimals, the yields held are 6.980094636 % and 7.286425624 %: the figure shown
// typed again means them, not 6.98 % or 7.286 %, which would move the gross by some pounds.
TEST_F(ValuationDialogTest, TypingTheYieldShownChangesNothing) {
  const double gross = work_.Valuation.Gross;
  const QString grossShown = Shown("Gross");
  for (const auto& [name, typed] :
       {std::pair{"EquivalentYield", "6.980"}, std::pair{"TrueEquivalentYield", "7.286"}}) {
    SCOPED_TRACE(name);
    TypeAndLeave(name, typed);
    EXPECT_EQ(work_.Valuation.Gross, gross);
    EXPECT_EQ(Shown("Gross"), grossShown);
    EXPECT_NEAR(work_.Valuation.EquivalentYield, 6.980094636, 1e-7);
    EXPECT_EQ(Shown(name), QString(typed) + "%");
  }
}

// Beside the let unit, a rent-free unit, both valued by an initial yield: at 9.5 % their income
// converted to term and reversion is worth 1,693,633.45 (worked out in typed_yield_test.cpp),
// and 9.5 % comes back.
TEST_F(ValuationDialogTest, ATypedEquivalentYieldComesBackOnARentFreeUnit) {
  VUnit& second = AddRentFreeUnit();
  for (VUnit* unit : {&Unit, &second}) unit->LocalCapProfile.Method = TCapMethod::InitialYield;
  TValuationWork work(Property, Property.GetValuationSettings(), Builder, Options);
  ASSERT_TRUE(work.Open());
  TValuationDlgForm dialog;
  dialog.Bind(work);
  QLineEdit& equivalent = *dialog.findChild<QLineEdit*>("EquivalentYield");
  equivalent.setText("9.5");
  emit equivalent.textEdited("9.5");
  emit equivalent.editingFinished();
  EXPECT_EQ(equivalent.text(), "9.500%");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Gross")->text(),
            "\xC2\xA3"
            "1,693,633");
}

// The let unit left out, the rent-free unit brings nothing in before 1/1/2008: a yield typed on
// that period is refused with the reason, the figures as they were.
TEST_F(ValuationDialogTest, AYieldTypedOnAPeriodWithoutIncomeIsRefused) {
  AddRentFreeUnit();
  Unit.Include = false;
  TValuationWork work(Property, Property.GetValuationSettings(), Builder, Options);
  ASSERT_TRUE(work.Open());
  TValuationDlgForm dialog;
  dialog.Bind(work);
  const QString gross = dialog.findChild<QLineEdit*>("Gross")->text();
  auto& grid = *dialog.findChild<TGridView*>("tvYields");
  const QModelIndex first = grid.model()->index(0, TdsRunningYield::kYield);
  grid.FocusRecord(0);
  grid.model()->setData(first, 7.0, Qt::EditRole);
  QCoreApplication::processEvents();
  QLineEdit& initial = *dialog.findChild<QLineEdit*>("InitialYield");
  initial.setText("7");
  emit initial.textEdited("7");
  emit initial.editingFinished();
  const std::string warning =
      "There is no net income from 01/01/2007: no value gives it a yield. The valuation is left "
      "as it was.";
  EXPECT_EQ(boxes_.warnings, std::vector<std::string>(2, warning));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Gross")->text(), gross);
  EXPECT_EQ(initial.text(), "0.000%");
  EXPECT_EQ(first.data().toString(), "0.000%");
}

TEST_F(ValuationDialogTest, LeavingAYieldUntypedRecalculatesNothing) {
  work_.Valuation.Gross = 1;
  emit Edit("EquivalentYield").editingFinished();
  EXPECT_EQ(work_.Valuation.Gross, 1);
}

TEST_F(ValuationDialogTest, ATypedRunningYieldRevaluesFromItsRent) {
  auto& grid = *dialog_.findChild<TGridView*>("tvYields");
  grid.FocusRecord(1);
  grid.model()->setData(grid.model()->index(1, TdsRunningYield::kYield), 8.0, Qt::EditRole);
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown("Gross"),
            "\xC2\xA3"
            "1,500,000");
  EXPECT_EQ(Shown("InitialYield"), "6.667%");
  // Nought is stored by the grid but values nothing.
  grid.model()->setData(grid.model()->index(0, TdsRunningYield::kYield), 0.0, Qt::EditRole);
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown("Gross"),
            "\xC2\xA3"
            "1,500,000");
}

// The Running Yields grid takes the keys as every grid edited in place does, and shows a yield in
// its editor as the cell does, to three decimals; left untouched, the yield keeps every decimal
// and nothing is valued again.
TEST_F(ValuationDialogTest, TheRunningYieldsMoveByKeysAndShowAYieldAsItsCellDoes) {
  work_.Valuation.RunningYields.GetItem(0).Yield = 6.844724623;
  dialog_.Bind(work_);
  dialog_.show();
  dialog_.findChild<QTabWidget*>()->setCurrentIndex(1);
  auto& grid = *dialog_.findChild<TGridView*>("tvYields");
  const QModelIndex yield = grid.model()->index(0, TdsRunningYield::kYield);
  EXPECT_EQ(yield.data().toString(), "6.845%");
  const QString gross = Shown("Gross");
  grid.setFocus();
  grid.setCurrentIndex(yield);
  testing::PressIn(dialog_, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(grid.Delegate().OpenEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "6.845");
  testing::PressIn(dialog_, Qt::Key_Down);
  EXPECT_EQ(grid.Delegate().OpenEditor(), nullptr);
  EXPECT_EQ(work_.Valuation.RunningYields.GetItem(0).Yield, 6.844724623);
  EXPECT_EQ(Shown("Gross"), gross);
  testing::ExpectSheetKeys(dialog_, grid, yield, true);
}

TEST_F(ValuationDialogTest, ResetValuesYesThenCancelLeavesTheSingleYieldOff) {
  Property.UseSingleYield = true;
  Property.SingleYield.Value = 7;
  TValuationDlgForm dialog;
  TValuationWork work(Property, Property.GetValuationSettings(), Builder, Options);
  ASSERT_TRUE(work.Open());
  dialog.Bind(work);
  QCheckBox& box = *dialog.findChild<QCheckBox*>("UpdateValuation");
  ASSERT_TRUE(box.isChecked());
  boxes_.confirmAnswers = {true};
  box.click();
  EXPECT_EQ(boxes_.questions, std::vector<std::string>{"Reset values?"});
  EXPECT_EQ(dialog.findChild<QLineEdit*>("Gross")->text(),
            "\xC2\xA3"
            "1,666,669");
  dialog.reject();
  EXPECT_FALSE(Property.UseSingleYield);
  EXPECT_EQ(Property.SingleYield.Value, 0);
  EXPECT_EQ(Controller().modified, 1) << "the reset kept is a change of the model";
}

TEST_F(ValuationDialogTest, ResetValuesNoLeavesTheBoxUntickedAndCloseStoresItOff) {
  Property.UseSingleYield = true;
  Box("UpdateValuation").setChecked(true);
  boxes_.confirmAnswers = {false};
  Box("UpdateValuation").click();
  EXPECT_FALSE(Box("UpdateValuation").isChecked());
  EXPECT_TRUE(Property.UseSingleYield);
  EXPECT_EQ(Controller().modified, 0);
  dialog_.Store();
  EXPECT_FALSE(Property.UseSingleYield);
}

TEST_F(ValuationDialogTest, CloseStoresTheWorkingEquivalentYieldAsTheSingleYield) {
  TypeAndLeave("EquivalentYield", "6");
  dialog_.Store();
  EXPECT_FALSE(Property.UseSingleYield);
  EXPECT_NEAR(Property.SingleYield.Value, 6, 1e-5);
  EXPECT_NEAR(GetValuation(Property).Gross, 1946539.76, 0.005);
}

// 5.5 % typed as the True Equivalent, then as the Equivalent yield, stays exactly 5.5 %, not the
// yield solved back from the value it gave; Close stores that figure as the single yield. By hand,
// d = 1 / 1.055, d^3 = 0.8516137, annually in arrears 100,000 x (1 - d^3) / 5.5 % + 120,000 x
// d^3 / 5.5 % = 269,793.338 + 1,858,066.176 = 2,127,859.51; quarterly in advance the divisor
// 4 (1 - 1.055^-1/4) = 0.0531840 in place of 5.5 % gives 2,200,515.18.
TEST_F(ValuationDialogTest, AYieldTypedIsStoredAsTyped) {
  const struct {
    const char* field;
    double VValuation::*yield;
    double gross;
  } cases[] = {{"TrueEquivalentYield", &VValuation::TrueEquivalentYield, 2200515.18},
               {"EquivalentYield", &VValuation::EquivalentYield, 2127859.51}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    TypeAndLeave(c.field, "5.5");
    EXPECT_EQ(work_.Valuation.*c.yield, 5.5);
    EXPECT_NEAR(work_.Valuation.Gross, c.gross, 0.005);
    EXPECT_EQ(Shown(c.field), "5.500%");
  }
  dialog_.Store();
  EXPECT_EQ(Property.SingleYield.Value, 5.5);
  EXPECT_EQ(GetValuation(Property).EquivalentYield, 5.5);
}

// The window destroyed while shown, 6 typed as the Equivalent yield: as it goes it values
// nothing, and the work keeps the yield it had.
TEST_F(ValuationDialogTest, DestroyedWhileShownItValuesNothingTyped) {
  const double before = work_.Valuation.EquivalentYield;
  auto* window = new TValuationDlgForm;
  window->Bind(work_);
  window->show();
  window->activateWindow();
  QCoreApplication::processEvents();
  auto* equivalent = window->findChild<QLineEdit*>("EquivalentYield");
  equivalent->setFocus();
  equivalent->setText("6");
  delete window;
  QCoreApplication::processEvents();
  EXPECT_EQ(work_.Valuation.EquivalentYield, before);
}

// The single yield of 5.654 % held and ticked, 5 typed as the Equivalent yield and, still in the
// field, Recalc pressed, or F9: every layer at 5 %, 100,000 x YP(3 y, 5 %) + 120,000 / 5 % x
// 1.05^-3 = 272,324.80 + 2,073,210.24 = 2,345,535.04, and 5 % stays; Close stores it ticked. With
// the box unticked (the reset answered No, the investment still holding the mode) Recalc values
// the let unit's own 6 % and 7 % again, 1,666,668.98, as Close would store the mode off.
TEST_F(ValuationDialogTest, RecalcValuesAsTheWindowShowsTheYieldAndTheTick) {
  const struct {
    const char* name;
    bool ticked;
    bool byKey;
    double gross;
    const char* shown;
  } cases[] = {
      {"Recalc, ticked", true, false, 2345535.04, "5.000%"},
      {"F9, ticked", true, true, 2345535.04, "5.000%"},
      {"Recalc, unticked", false, false, 1666668.98, "6.980%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Property.UseSingleYield = true;
    Property.SingleYield.Value = 5.654;
    TValuationWork work(Property, Property.GetValuationSettings(), Builder, Options);
    ASSERT_TRUE(work.Open());
    EXPECT_NEAR(work.Valuation.EquivalentYield, 5.654, 1e-6);
    TValuationDlgForm dialog;
    dialog.Bind(work);
    dialog.show();
    QCheckBox& tick = *dialog.findChild<QCheckBox*>("UpdateValuation");
    ASSERT_TRUE(tick.isChecked());
    if (!c.ticked) {
      boxes_.confirmAnswers = {false};
      tick.click();
    }
    QLineEdit& equivalent = *dialog.findChild<QLineEdit*>("EquivalentYield");
    equivalent.setFocus();
    equivalent.setText("5");
    emit equivalent.textEdited("5");
    if (c.byKey) {
      auto& f9 = *dialog.findChild<QShortcut*>();
      EXPECT_EQ(f9.key(), QKeySequence(Qt::Key_F9));
      emit f9.activated();
    } else
      dialog.findChild<QPushButton*>("btnRecalc")->click();
    EXPECT_NEAR(work.Valuation.Gross, c.gross, 0.005);
    EXPECT_EQ(equivalent.text(), c.shown);
    EXPECT_EQ(tick.isChecked(), c.ticked);
    if (c.byKey) {
      EXPECT_TRUE(testing::SaveWindowPicture(dialog, "valuation_dialog_recalc.png"));
    }
    dialog.Store();
    EXPECT_EQ(Property.UseSingleYield, c.ticked);
    EXPECT_NEAR(GetValuation(Property).Gross, c.gross, 0.005);
    if (c.ticked) {
      EXPECT_NEAR(Property.SingleYield.Value, 5, 1e-6);
    }
  }
  EXPECT_TRUE(boxes_.warnings.empty());
}

// A running yield typed on the Running Yields page values the investment from its record, and the
// current cell stays where the keys left it: Enter keeps it on the yield typed, refused or not,
// and Tab takes the next yield while the one typed is the one valued. The let unit left out, the
// rent-free unit's first period has no income, so 7 there is refused.
TEST_F(ValuationDialogTest, ARunningYieldTypedKeepsTheCurrentCellWhereTheKeysLeftIt) {
  const struct {
    const char* name;
    bool rentFreeOnly;
    int row;
    const char* typed;
    int key;
    int reached;   // the row whose Yield is current after
    double gross;  // 0: as before
  } cases[] = {
      // 120,000 / 8 % = 1,500,000.
      {"Enter", false, 1, "8", Qt::Key_Return, 1, 1500000},
      {"Tab", false, 1, "8", Qt::Key_Tab, 0, 1500000},
      {"Enter on a period without income", true, 0, "7", Qt::Key_Return, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.warnings.clear();
    if (c.rentFreeOnly) {
      AddRentFreeUnit();
      Unit.Include = false;
    }
    TValuationWork work(Property, Property.GetValuationSettings(), Builder, Options);
    ASSERT_TRUE(work.Open());
    const double before = work.Valuation.Gross;
    TValuationDlgForm dialog;
    dialog.Bind(work);
    dialog.show();
    dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
    auto& grid = *dialog.findChild<TGridView*>("tvYields");
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(c.row, TdsRunningYield::kYield));
    testing::TypeIn(dialog, c.typed);
    testing::PressIn(dialog, c.key);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(c.reached, TdsRunningYield::kYield));
    if (c.rentFreeOnly) {
      EXPECT_TRUE(testing::SaveWindowPicture(dialog, "valuation_dialog_yield_refused.png"));
    }
    EXPECT_NEAR(work.Valuation.Gross, c.gross == 0 ? before : c.gross, 0.005);
    EXPECT_EQ(boxes_.warnings.size(), c.gross == 0 ? 1u : 0u);
  }
}

TEST_F(ValuationDialogTest, ANewDateRevaluesAtTheEquivalentYieldAndAnEmptyOneIsRefused) {
  const double equivalent = work_.Valuation.EquivalentYield;
  TypeAndLeave("ValuationDate", "01/01/2008");
  EXPECT_NEAR(work_.Valuation.Gross, TermAndReversionAt(equivalent, 2), 0.005);
  TypeAndLeave("ValuationDate", "");
  EXPECT_EQ(Shown("ValuationDate"), "01/01/2008");
  dialog_.Store();
  EXPECT_EQ(Property.Date, Day(1, 1, 2008));
}

TEST_F(ValuationDialogTest, LockingTheSayValueKeepsItUntilUnlocked) {
  Box("btnLocked").click();
  EXPECT_TRUE(Edit("Say").isEnabled());
  TypeAndLeave("Say",
               "\xC2\xA3"
               "1,500,000");
  TypeAndLeave("EquivalentYield", "6");
  EXPECT_EQ(Shown("Say"),
            "\xC2\xA3"
            "1,500,000");
  Box("btnLocked").click();
  EXPECT_FALSE(Edit("Say").isEnabled());
  EXPECT_EQ(work_.Valuation.NetSay, work_.Valuation.GetSayValue());
}

TEST_F(ValuationDialogTest, TheEllipsesReportTheIncomeBehindEachEquivalentYield) {
  testing::Click(dialog_, "btnEqYield");
  testing::Click(dialog_, "btnTrueEqYield");
  ASSERT_EQ(driver_.requests.size(), 2u);
  EXPECT_EQ(driver_.requests[0].Report, "IncomeDetailedValuation");
  EXPECT_EQ(driver_.requests[0].Caption, "Equivalent Yield");
  EXPECT_EQ(driver_.requests[0].Date, Day(1, 1, 2007));
  EXPECT_EQ(driver_.requests[1].Caption, "True Equivalent Yield");
}

// The portfolio's progress, painting every shown window at each step, and noting the rows the
// running yields grid then shows and whether each can be read.
class WatchingProgress : public testing::RepaintingProgress {
 public:
  void Step() override {
    RepaintingProgress::Step();
    if (grid == nullptr || !grid->isVisible()) return;
    rows.push_back(grid->model()->rowCount());
    for (int row = 0; row < rows.back(); ++row)
      unreadable += !grid->model()->index(row, TdsRunningYield::kDate).data().isValid();
  }
  const QTableView* grid = nullptr;
  std::vector<int> rows;
  int unreadable = 0;
};

// Recalc revalues the portfolio under its progress window, which lets the window repaint: the
// running yields grid reads nothing of the yields being rebuilt, then shows the new ones.
TEST(PortfolioValuationWindow, RecalcShowsNoHalfBuiltRunningYields) {
  testing::LetUnitValuation model;
  model.Portfolio.Name = "Fund";
  model.Portfolio.CurrencyCode = "GBP";
  model.Portfolio.ExchangeRates = "Default";
  model.Portfolio.Date = Day(1, 1, 2007);
  VModel shown;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system(std::make_unique<testing::RecordingController>(shown),
                        TSystemServices{.MessageBoxes = &boxes});
  WatchingProgress progress;
  VPortfolioValuationBuilder builder(model.Portfolio, progress);
  TValuationWork work(model.Portfolio, model.Portfolio.ValuationSettings, builder, model.Options);
  ASSERT_TRUE(work.Open());
  TValuationDlgForm dialog;
  dialog.Bind(work);
  dialog.show();
  dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
  progress.grid = dialog.findChild<TGridView*>("tvYields");
  ASSERT_EQ(progress.grid->model()->rowCount(), 2);
  dialog.findChild<QPushButton*>("btnRecalc")->click();
  EXPECT_GT(progress.repaints, 0);
  EXPECT_FALSE(progress.rows.empty());
  for (int rows : progress.rows) EXPECT_EQ(rows, 0);
  EXPECT_EQ(progress.unreadable, 0);
  EXPECT_TRUE(boxes.errors.empty());
  ASSERT_EQ(progress.grid->model()->rowCount(), 2);
  EXPECT_EQ(progress.grid->model()->index(1, TdsRunningYield::kDate).data().toString(),
            "01/01/2010");
}

// File > New: a portfolio of no currency of its own holding one unlet property in pounds. Its
// values are nothing, in pounds.
TEST(PortfolioValuationWindow, ANewModelShowsItsValuesInTheHomeCurrency) {
  testing::KnowPounds();
  VModel model;
  model.Clear();
  model.Portfolio.Properties.AddProperty();
  ASSERT_TRUE(model.Portfolio.CurrencyCode.empty());
  VSilentProgress silent;
  VPortfolioValuationBuilder builder(model.Portfolio, silent);
  TValuationWork work(model.Portfolio, model.Portfolio.ValuationSettings, builder, model.Options);
  ASSERT_TRUE(work.Open());
  TValuationDlgForm dialog;
  dialog.Bind(work);
  for (const char* name : {"Gross", "Net", "NetNet"}) {
    EXPECT_EQ(dialog.findChild<QLineEdit*>(name)->text(),
              "\xC2\xA3"
              "0")
        << name;
  }
}

TEST(ValuationDialog, AnUndatedPropertyOpensNothing) {
  testing::LetUnitValuation model;
  model.Property.Date = kEmptyDate;
  EXPECT_FALSE(TValuationDlgForm::ExecuteProperty(model.Property, model.Options));
}

}  // namespace
}  // namespace brantor
