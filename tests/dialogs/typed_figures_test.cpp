// The windows that act on figures typed into them read what was typed before they act, on the
// dialog base or not: a figure is used, text that is no figure is refused once and the window
// stays on it, and leaving the window drops it without a word.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/investment/investment_results.h"
#include "core/runtime/progress.h"
#include "dialogs/dcf/dcf_dialog_fixture.h"
#include "dialogs/dcf/dialog/dcf_controller.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/formulas/tables_dialog.h"
#include "dialogs/investment_costs/investment_costs_dialog.h"
#include "dialogs/leaving_ways.h"
#include "dialogs/modal_script.h"
#include "dialogs/sensitivity/sa_main_form.h"
#include "dialogs/sensitivity/two_let_units.h"
#include "dialogs/valuation/running_yield_source.h"
#include "dialogs/valuation/valuation_dialog.h"
#include "dialogs/valuation/valuation_fixture.h"
#include "dialogs/valuation/valuation_work.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/sensitivity/property/sa_property_model.h"
#include "engine/sensitivity/sa_model.h"
#include "support/every_act.h"
#include "support/sheet_keys.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/grid/grid_view.h"

namespace brantor {
namespace {

using testing::ModalScript;

// A click on the window's button, as the user clicks it.
void ClickButton(QDialog& window, const char* name) {
  auto* button = window.findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

// A window that acts on a figure typed into one of its fields.
class ActingWindow {
 public:
  virtual ~ActingWindow() = default;
  // Shows the window modally, playing step in it.
  virtual void Run(const std::function<void(QDialog&)>& step) = 0;
  // The button or command by which the window acts, as the user works it.
  virtual void Act(QDialog& window) = 0;
  // The figure the window acted with, once it has acted; none when it did not.
  virtual std::optional<double> Outcome(QDialog& window) = 0;
  // Brings the field into sight.
  virtual void Prepare(QDialog&) {}

  const char* Field = "";
  // A button of the window the focus may be moved to; none in a window without buttons.
  const char* Button = nullptr;
  // Another field of the window.
  const char* Other = "";
  // A figure typed into the field, and the one the window then acts with, worked out by hand.
  QString Readable;
  double Expected = 0;
};

// Property > Valuation: the equivalent yield typed, then Close, which stores the valuation.
class ValuationWindow : public ActingWindow, testing::LetUnitValuation {
 public:
  ValuationWindow() : work_(Property, Property.GetValuationSettings(), Builder, Options) {
    Field = "EquivalentYield";
    Other = "InitialYield";
    Button = "btnClose";
    Readable = "6";
    // 100,000 x YP(3 years, 6 %) + 120,000 / 6 % x 1.06^-3.
    Expected = TermAndReversionAt(6, 3);
  }
  void Run(const std::function<void(QDialog&)>& step) override {
    ASSERT_TRUE(work_.Open());
    TValuationDlgForm form;
    form.Bind(work_);
    ModalScript script({step});
    if (form.exec() == QDialog::Accepted) closed_ = true;
  }
  void Act(QDialog& window) override { ClickButton(window, "btnClose"); }
  std::optional<double> Outcome(QDialog& window) override {
    if (window.isVisible()) return std::nullopt;
    return work_.Valuation.Gross;
  }

 private:
  TValuationWork work_;
  bool closed_ = false;
};

// The DCF window of the two-unit property or its portfolio.
class DCFWindow : public ActingWindow, testing::TwoUnitProperty {
 public:
  explicit DCFWindow(bool portfolio)
      : dcf_(portfolio ? GetDCF(Portfolio) : GetDCF(Property)),
        builder_(portfolio ? std::unique_ptr<VCustomDCFBuilder>(
                                 std::make_unique<VPortfolioDCFBuilder>(Portfolio, Options, dcf_))
                           : std::make_unique<VPropertyDCFBuilder>(Property, Options, dcf_)),
        controller_(
            portfolio ? std::unique_ptr<TDCFController>(std::make_unique<TPortfolioDCFController>())
                      : std::make_unique<TPropertyDCFController>(Property, nullptr)) {
    if (portfolio)
      testing::YearlyDCF(*Portfolio.DCF, testing::Day(1, 1, 2008), testing::Day(1, 1, 2010));
  }
  void Run(const std::function<void(QDialog&)>& step) override {
    VSilentProgress progress;
    ASSERT_TRUE(dcf_.Build(*builder_, progress));
    TDCFDlgForm form;
    form.Bind(dcf_, *builder_, *controller_, "GBP", Options);
    ModalScript script({step});
    form.exec();
  }

 protected:
  VDCF& dcf_;
  std::unique_ptr<VCustomDCFBuilder> builder_;
  std::unique_ptr<TDCFController> controller_;
};

// Property > DCF: the discount rate typed, then the Close link, which stores the inputs.
class DCFCloseWindow : public DCFWindow {
 public:
  DCFCloseWindow() : DCFWindow(false) {
    Field = "DiscountRate";
    Other = "FinanceRate";
    Button = "btnExcel";
    Readable = "9";
    Expected = 9;
  }
  void Act(QDialog& window) override {
    QMetaObject::invokeMethod(window.findChild<QLabel*>("pnlTop"), "linkActivated",
                              Q_ARG(QString, "Close"));
  }
  std::optional<double> Outcome(QDialog& window) override {
    if (window.isVisible()) return std::nullopt;
    static_cast<TDCFDlgForm&>(window).StoreInputs();
    return dcf_.Settings.DiscountRate;
  }
};

// Portfolio > DCF: the discount rate typed, then F9, which stores it and works the DCF out.
class PortfolioDCFWindow : public DCFWindow {
 public:
  PortfolioDCFWindow() : DCFWindow(true) {
    Field = "DiscountRate";
    Other = "ReinvestRate";
    Button = "btnExcel";
    Readable = "9";
    Expected = 9;
  }
  void Act(QDialog& window) override {
    // Unset, the present value shows whether the DCF was worked out.
    dcf_.Settings.NPV = -1;
    window.findChild<QAction*>("FileRecalc")->trigger();
  }
  std::optional<double> Outcome(QDialog&) override {
    if (dcf_.Settings.NPV == -1) return std::nullopt;
    return dcf_.Settings.DiscountRate;
  }
};

// The DCF's Goal Seek page: a purchase price typed, then Find IRR.
class FindIRRWindow : public DCFWindow {
 public:
  FindIRRWindow() : DCFWindow(false) {
    Field = "GSPurchasePrice";
    Other = "GSIRR";
    Button = "btnUpdate";
    Readable = "900000";
    Expected = 900000;
  }
  void Prepare(QDialog& window) override {
    window.findChild<QTabWidget*>("cxPageControl1")->setCurrentIndex(1);
  }
  void Act(QDialog& window) override {
    irrShown_ = window.findChild<QLineEdit*>("GSIRR")->text();
    ClickButton(window, "btnFindIRR");
  }
  // The price the IRR was found at: a lower price than the 1,000,000 paid gives a higher IRR.
  std::optional<double> Outcome(QDialog& window) override {
    auto& irr = *window.findChild<TPercentEdit*>("GSIRR");
    if (irr.text() == irrShown_) return std::nullopt;
    EXPECT_GT(irr.Value(), dcf_.Settings.IRR);
    return window.findChild<TMoneyEdit*>("GSPurchasePrice")->Value().ToDouble();
  }

 private:
  QString irrShown_;
};

// Property > Sensitivity: the ERV's step typed, then Results, which works the matrix out with it.
class SensitivityWindow : public ActingWindow, testing::TwoLetUnits {
 public:
  SensitivityWindow() {
    Field = "Step";
    Other = "StepCount";
    Button = "btnReport";
    Readable = "12";
    Expected = 12;
  }
  void Run(const std::function<void(QDialog&)>& step) override {
    TSAMainForm form(model_, nullptr);
    ModalScript script({step});
    form.exec();
  }
  // One category against the gross value.
  void Prepare(QDialog& window) override {
    window.findChild<QListWidget*>("Categories")->item(2)->setCheckState(Qt::Unchecked);
  }
  void Act(QDialog& window) override { ClickButton(window, "mnuResults"); }
  std::optional<double> Outcome(QDialog& window) override {
    if (window.findChild<QStackedWidget*>("Pages")->currentIndex() != 1) return std::nullopt;
    return model_.Categories[0]->Step;
  }

 private:
  VSAPropertyModel model_{Property, Options};
};

// Tools > Formula Tables: the rate typed, then a line down on the rates' bar.
class TablesWindow : public ActingWindow {
 public:
  TablesWindow() {
    Field = "Rate";
    Other = "Years";
    Readable = "12";
    // The rate typed and a step of the rate interval, 0.25.
    Expected = 12.25;
  }
  void Run(const std::function<void(QDialog&)>& step) override {
    TTablesDlgForm form;
    ModalScript script({step});
    form.exec();
  }
  void Act(QDialog& window) override {
    window.findChild<QScrollBar*>("sbRate")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  // The rate the table starts at, from its first heading.
  std::optional<double> Outcome(QDialog& window) override {
    const QString first =
        window.findChild<QTableView*>("Grid")->model()->headerData(0, Qt::Horizontal).toString();
    const double rate = first.chopped(1).toDouble();
    if (rate == 10) return std::nullopt;
    return rate;
  }
};

// The purchase costs: the seller's costs typed, then Insert Row, or OK for the dialog base.
class CostsWindow : public ActingWindow, testing::LetUnitModel {
 public:
  explicit CostsWindow(const char* button) : button_(button) {
    Field = "SellersCosts";
    Other = "VATRate";
    Button = "Cancel";
    Readable = "2.5";
    Expected = 2.5;
    Property.CurrencyCode = "GBP";
  }
  void Run(const std::function<void(QDialog&)>& step) override {
    TInvestmentCostsDlgForm form(Property, Property.Purchase.Costs, true);
    ModalScript script({step});
    form.exec();
  }
  void Act(QDialog& window) override {
    rows_ = window.findChild<TGridView*>("tvCosts")->model()->rowCount();
    ClickButton(window, button_);
  }
  std::optional<double> Outcome(QDialog& window) override {
    if (std::string(button_) == "OK") {
      if (window.isVisible()) return std::nullopt;
      return Property.Purchase.Costs.SellersCost.Amount;
    }
    if (window.findChild<TGridView*>("tvCosts")->model()->rowCount() == rows_) return std::nullopt;
    return window.findChild<TPercentEdit*>(Field)->Value();
  }

 private:
  const char* button_;
  int rows_ = 0;
};

struct WindowCase {
  const char* Name;
  std::function<std::unique_ptr<ActingWindow>()> Open;
};

std::vector<WindowCase> Windows() {
  return {
      {"valuation, Close", [] { return std::make_unique<ValuationWindow>(); }},
      {"property DCF, Close", [] { return std::make_unique<DCFCloseWindow>(); }},
      {"portfolio DCF, F9", [] { return std::make_unique<PortfolioDCFWindow>(); }},
      {"DCF Find IRR", [] { return std::make_unique<FindIRRWindow>(); }},
      {"sensitivity, Results", [] { return std::make_unique<SensitivityWindow>(); }},
      {"Formula Tables, scrolled", [] { return std::make_unique<TablesWindow>(); }},
      {"Investment Costs, Insert Row",
       [] { return std::make_unique<CostsWindow>("btnInsertRow"); }},
      {"Investment Costs, OK", [] { return std::make_unique<CostsWindow>("OK"); }},
  };
}

class TypedFigures : public ::testing::Test {
 protected:
  // Types text into the window's field as the user does: the field has the focus.
  static QLineEdit& TypeInto(QDialog& window, ActingWindow& acting, const QString& text) {
    acting.Prepare(window);
    auto* edit = window.findChild<QLineEdit*>(acting.Field);
    EXPECT_NE(edit, nullptr) << acting.Field;
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    edit->insert(text);
    return *edit;
  }
  // The focus moves to the widget as a click on it moves it.
  static void ClickOn(QDialog& window, const char* name) {
    auto* widget = window.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    widget->setFocus(Qt::MouseFocusReason);
  }
  static void CloseIfOpen(QDialog& window) {
    QApplication::processEvents();
    if (window.isVisible()) window.reject();
  }
  static bool OneWarningAbout(const std::vector<std::string>& warnings, const QString& typed) {
    return warnings.size() == 1 && warnings[0].starts_with("'" + typed.toStdString() + "' is not");
  }

  testing::DCFSystem system;
};

// A figure typed is stored and the window acts with it, the field left for the button first or
// acted from in place, without a word.
TEST_F(TypedFigures, AFigureTypedIsUsedByTheWindowsAct) {
  for (const WindowCase& window : Windows()) {
    std::unique_ptr<ActingWindow> acting = window.Open();
    std::optional<double> outcome;
    acting->Run([&](QDialog& dialog) {
      TypeInto(dialog, *acting, acting->Readable);
      acting->Act(dialog);
      QApplication::processEvents();
      outcome = acting->Outcome(dialog);
      CloseIfOpen(dialog);
    });
    ASSERT_TRUE(outcome.has_value()) << window.Name;
    EXPECT_NEAR(*outcome, acting->Expected, 0.005) << window.Name;
    EXPECT_EQ(system.boxes.warnings, std::vector<std::string>{}) << window.Name;
    system.boxes.warnings.clear();
  }
}

// Text that is no figure is refused once, naming it, when the window is to act: the window stays,
// does not act, and the field keeps the text as typed with the focus.
TEST_F(TypedFigures, TextThatIsNoFigureStopsTheActWithOneWarning) {
  for (const WindowCase& window : Windows()) {
    std::unique_ptr<ActingWindow> acting = window.Open();
    std::optional<double> outcome;
    bool open = false;
    QString kept;
    bool focused = false;
    acting->Run([&](QDialog& dialog) {
      QLineEdit& edit = TypeInto(dialog, *acting, "abc");
      acting->Act(dialog);
      QApplication::processEvents();
      open = dialog.isVisible();
      outcome = acting->Outcome(dialog);
      kept = edit.text();
      focused = edit.hasFocus();
      CloseIfOpen(dialog);
    });
    EXPECT_TRUE(open) << window.Name;
    EXPECT_FALSE(outcome.has_value()) << window.Name;
    EXPECT_EQ(kept, "abc") << window.Name;
    EXPECT_TRUE(focused) << window.Name;
    EXPECT_TRUE(OneWarningAbout(system.boxes.warnings, "abc")) << window.Name;
    system.boxes.warnings.clear();
  }
}

// Leaving the window by Escape or its close button drops what was typed without a word.
TEST_F(TypedFigures, LeavingTheWindowDropsTheTextSilently) {
  for (const WindowCase& window : Windows()) {
    for (const auto& [way, leave] : testing::LeavingWays()) {
      if (std::string(way) == "Cancel") continue;
      std::unique_ptr<ActingWindow> acting = window.Open();
      bool left = false;
      acting->Run([&, &leave = leave](QDialog& dialog) {
        TypeInto(dialog, *acting, "abc");
        leave(dialog);
        QApplication::processEvents();
        left = !dialog.isVisible();
        CloseIfOpen(dialog);
      });
      QApplication::processEvents();
      EXPECT_TRUE(left) << window.Name << ", " << way;
      EXPECT_EQ(system.boxes.warnings, std::vector<std::string>{}) << window.Name << ", " << way;
      system.boxes.warnings.clear();
    }
  }
}

// Text left for another window, or for a button the focus was moved to, is read the moment the
// focus reaches another field of the window, however it got there: one warning then.
TEST_F(TypedFigures, TextLeftAwayIsReadWhenTheFocusReachesAnotherField) {
  const std::vector<std::pair<const char*, std::function<void(QDialog&, const char*)>>> aways = {
      {"another window, back, then a click on another field",
       [](QDialog& dialog, const char*) { testing::VisitAnotherWindow(dialog); }},
      {"Tab to a button, then Tab to another field",
       [](QDialog& dialog, const char* name) {
         dialog.findChild<QAbstractButton*>(name)->setFocus(Qt::TabFocusReason);
       }},
  };
  for (const WindowCase& window : Windows()) {
    for (const auto& [way, goAway] : aways) {
      std::unique_ptr<ActingWindow> acting = window.Open();
      const bool tab = std::string(way).ends_with("Tab to another field");
      if (tab && acting->Button == nullptr) continue;
      std::vector<std::string> whileAway;
      bool open = false;
      QString kept;
      acting->Run([&, &goAway = goAway](QDialog& dialog) {
        QLineEdit& edit = TypeInto(dialog, *acting, "abc");
        goAway(dialog, acting->Button);
        QApplication::processEvents();
        whileAway = system.boxes.warnings;
        dialog.findChild<QWidget*>(acting->Other)
            ->setFocus(tab ? Qt::TabFocusReason : Qt::MouseFocusReason);
        QApplication::processEvents();
        open = dialog.isVisible();
        kept = edit.text();
        CloseIfOpen(dialog);
      });
      EXPECT_EQ(whileAway, std::vector<std::string>{}) << window.Name << ", " << way;
      EXPECT_TRUE(open) << window.Name << ", " << way;
      // Refused, the text stays as typed for the user to mend.
      EXPECT_EQ(kept, "abc") << window.Name << ", " << way;
      EXPECT_TRUE(OneWarningAbout(system.boxes.warnings, "abc")) << window.Name << ", " << way;
      system.boxes.warnings.clear();
    }
  }
}

// Every act of the window, found among its own widgets and started as the user starts it, is
// stopped by text that is no figure: a warning each time, the text as typed, nothing opened,
// asked, reported or stored, no page or list changed.
TEST_F(TypedFigures, EveryActOfTheWindowIsStoppedByTextThatIsNoFigure) {
  const auto state = [this] {
    const testing::RecordingController& controller = system.Controller();
    return std::to_string(system.boxes.questions.size()) + " questions, " +
           std::to_string(system.boxes.errors.size()) + " errors, " +
           std::to_string(system.boxes.informations.size()) + " messages, " +
           std::to_string(system.opener.opened.size()) + " opened, " +
           std::to_string(system.reports.requests.size()) + " reports, " +
           std::to_string(controller.modified) + " changes, " +
           std::to_string(controller.calls.size()) + " calls";
  };
  for (const WindowCase& window : Windows()) {
    SCOPED_TRACE(window.Name);
    std::unique_ptr<ActingWindow> acting = window.Open();
    acting->Run([&](QDialog& dialog) {
      QLineEdit& edit = TypeInto(dialog, *acting, "abc");
      testing::ExpectEveryActRefusesTheText(window.Name, dialog, testing::InField(edit),
                                            system.boxes.warnings, state);
      CloseIfOpen(dialog);
    });
    for (const std::string& warning : system.boxes.warnings)
      EXPECT_TRUE(warning.starts_with("'abc' is not")) << warning;
    system.boxes.warnings.clear();
  }
}

// A running yield typed into its cell, then a click on Close: a figure values the investment at
// it before the window closes; "abc" is refused once, the window kept with the cell's editor open
// on it.
TEST_F(TypedFigures, CloseReadsARunningYieldStillInItsEditor) {
  for (const char* typed : {"8", "abc"}) {
    ValuationWindow acting;
    bool open = false;
    QString kept;
    std::optional<double> outcome;
    acting.Run([&](QDialog& dialog) {
      dialog.findChild<QTabWidget*>("PageControl")->setCurrentIndex(1);
      auto& grid = *dialog.findChild<TGridView*>("tvYields");
      grid.setFocus();
      grid.setCurrentIndex(grid.model()->index(1, TdsRunningYield::kYield));
      testing::TypeIn(dialog, typed);
      QTest::mouseClick(dialog.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
      QApplication::processEvents();
      open = dialog.isVisible();
      const QLineEdit* editor = EditorLine(grid.Delegate().OpenEditor());
      kept = editor != nullptr ? editor->text() : QString();
      outcome = acting.Outcome(dialog);
      CloseIfOpen(dialog);
    });
    const bool figure = std::string(typed) == "8";
    EXPECT_EQ(open, !figure) << typed;
    EXPECT_EQ(kept, figure ? QString() : QString(typed)) << typed;
    // The reversion to the ERV of 120,000 from 2010 at 8 %: 120,000 / 0.08.
    if (figure) EXPECT_NEAR(outcome.value_or(0), 1500000, 0.005);
    EXPECT_EQ(
        system.boxes.warnings,
        figure ? std::vector<std::string>{}
               : std::vector<std::string>{"'abc' is not a number. Type a percentage such as 7.5."})
        << typed;
    system.boxes.warnings.clear();
  }
}

}  // namespace
}  // namespace brantor
