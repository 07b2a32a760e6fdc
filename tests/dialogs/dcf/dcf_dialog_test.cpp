// The DCF window, driven by its controls over a built property DCF.
#include "dialogs/dcf/dialog/dcf_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <cmath>

#include "dcf_dialog_fixture.h"
#include "dialogs/dcf/dialog/dcf_controller.h"
#include "dialogs/dcf/grid/dcf_grid_model.h"
#include "dialogs/dcf/grid/dcf_grid_view.h"
#include "dialogs/modal_script.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "support/window_picture.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/percent_edit.h"

namespace brantor {
namespace {

using testing::ModalScript;

// The texts of every grid cell, header included.
std::vector<QString> GridTexts(const QAbstractItemModel& model) {
  // Header texts come first, then the body row by row, so comparing two of these lists checks the
  // wording and the order of the cells together.
  std::vector<QString> texts;
  for (int c = 0; c < model.columnCount(); ++c)
    texts.push_back(model.headerData(c, Qt::Horizontal).toString());
  for (int r = 0; r < model.rowCount(); ++r)
    for (int c = 0; c < model.columnCount(); ++c)
      texts.push_back(model.data(model.index(r, c)).toString());
  return texts;
}

// Nothing is built until a test calls Open, so a test can first change the model, such as its
// interval, level of detail or price, and the build takes the change in. The form is driven
// without a modal loop; the entry routines that run one have their own fixture below.
class DCFDialog : public ::testing::Test {
 protected:
  // The builder takes the DCF reference set just before it. Members are initialised in the order
  // they are declared, not in the order of this list, so model must stay declared above both.
  DCFDialog() : dcf(GetDCF(model.Property)), builder(model.Property, model.Options, dcf) {}

  // The dialog over the DCF built as the model stands.
  void Open() {
    VSilentProgress progress;
    // ASSERT_TRUE needs a function that returns void, and a failed build returns here before the
    // form is bound.
    ASSERT_TRUE(dcf.Build(builder, progress));
    form.Bind(dcf, builder, controller, "GBP", model.Options);
  }

  template <typename T>
  T& Child(const char* name) {
    // Controls are looked up by object name and type, so a renamed control still compiles here and
    // shows up only when the test runs. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    T* child = form.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
  }
  QString Text(const char* edit) { return Child<QLineEdit>(edit).text(); }

  // The order of these members matters: dcf is taken from model, builder from both, and form is
  // bound to dcf, builder and controller. Destruction runs backwards, so the form goes while all
  // it was bound to still exists.
  testing::TwoUnitProperty model;
  testing::DCFSystem system;
  VDCF& dcf;
  VPropertyDCFBuilder builder;
  TPropertyDCFController controller{model.Property, nullptr};
  TDCFDlgForm form;
};

TEST_F(DCFDialog, ShowsTheInputsAndResultsOfTheDCF) {
  Open();
  EXPECT_EQ(Text("StartDate"), "01/01/2008");
  EXPECT_EQ(Text("ExitDate"), "01/01/2010");
  EXPECT_EQ(Child<QComboBox>("Interval").currentText(), "Annual");
  EXPECT_EQ(Text("DiscountRate"), "8.000%");
  EXPECT_EQ(Text("FinanceRate"), "7.000%");
  EXPECT_EQ(Text("ReinvestRate"), "5.000%");
  // The sign of the NPV is left open: a positive figure starts with the pound sign, here in its
  // two UTF-8 bytes, and a negative one with a minus. The symbol comes from the "GBP" passed in
  // Open.
  EXPECT_TRUE(Text("NPV").startsWith("\xC2\xA3") || Text("NPV").startsWith("-"));
  EXPECT_TRUE(Child<QLineEdit>("NPV").isReadOnly());
  // The form is not shown in this test, so isVisible would be false for every child. isVisibleTo
  // asks instead whether the button would appear once the form did.
  EXPECT_FALSE(Child<QPushButton>("btnGlobalAssumptions").isVisibleTo(&form));
}

TEST_F(DCFDialog, TheGridReadsTheEngineGridUnderItsHeaderRow) {
  Open();
  const TDCFGridModel& grid = form.GridModel();
  ASSERT_EQ(grid.columnCount(), dcf.GetColCount());
  // Row 0 of the engine grid is the header, which the model serves through headerData. Model row r
  // is therefore engine row r + 1 throughout the loop.
  ASSERT_EQ(grid.rowCount(), dcf.Grid.GetRowCount() - 1);
  // Keeps the colour check below from passing on a grid that has no negative figure at all.
  bool sawNegative = false;
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columnCount(); ++c) {
      const QModelIndex cell = grid.index(r, c);
      EXPECT_EQ(grid.data(cell, Qt::DisplayRole).toString().toStdString(),
                dcf.Grid.GetText(c, r + 1));
      const bool negative = dcf.Grid.IsNegative(c, r + 1);
      sawNegative |= negative;
      // Checked both ways: a negative figure must be red, and a figure that is not negative must
      // not be.
      EXPECT_EQ(grid.data(cell, Qt::ForegroundRole).value<QColor>() == QColor(Qt::red), negative);
      const auto alignment = grid.data(cell, Qt::TextAlignmentRole).value<Qt::Alignment>();
      EXPECT_EQ(alignment.testFlag(Qt::AlignRight), dcf.Grid.IsNumeric(c, r + 1));
    }
  }
  EXPECT_TRUE(sawNegative) << "the costs are outgoings";
  EXPECT_EQ(grid.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
            dcf.Grid.GetText(2, 0));
}

TEST_F(DCFDialog, AStoredIntervalOfTwentyFourShowsAnnualAndF9StoresTwelve) {
  model.Property.DCF->Interval = 24;
  Open();
  EXPECT_EQ(Child<QComboBox>("Interval").currentText(), "Annual");
  // Opening only displays the stored value as Annual and does not rewrite it. The 24 becomes 12
  // when the recalculation stores what the combo box shows.
  EXPECT_EQ(dcf.Settings.Interval, 24);
  Child<QAction>("FileRecalc").trigger();
  EXPECT_EQ(dcf.Settings.Interval, 12);
}

TEST_F(DCFDialog, ANewIntervalIsStoredAndBuiltAtOnce) {
  Open();
  const int annualColumns = dcf.Columns.GetCount();
  // No recalculation is triggered here: changing the combo box must store and build by itself.
  // Intervals are in months, so going from 12 to 3 turns each yearly column into four.
  Child<QComboBox>("Interval").setCurrentText("Quarterly");
  EXPECT_EQ(dcf.Settings.Interval, 3);
  EXPECT_EQ(dcf.Columns.GetCount(), annualColumns * 4);
  EXPECT_EQ(form.GridModel().columnCount(), dcf.GetColCount());
}

TEST_F(DCFDialog, TheLevelOfDetailChangesTheRowsButNotTheResults) {
  // Set before Open so that the first build has full detail, the row count that the slider must
  // bring back at the end.
  model.Property.DCF->LevelOfDetail = 6;
  Open();
  const int allRows = form.GridModel().rowCount();
  const QString npv = Text("NPV");
  // The figure is kept beside its text because the text is rounded for display. The comparison
  // below is exact, so even a tiny shift in the NPV from changing the level of detail fails the
  // test.
  const double builtNPV = dcf.Settings.NPV;
  Child<QSlider>("LoD").setValue(0);
  EXPECT_LT(form.GridModel().rowCount(), allRows);
  EXPECT_EQ(dcf.Settings.LevelOfDetail, 0);
  EXPECT_EQ(Text("NPV"), npv);
  EXPECT_EQ(dcf.Settings.NPV, builtNPV);
  Child<QSlider>("LoD").setValue(6);
  EXPECT_EQ(form.GridModel().rowCount(), allRows);
}

TEST_F(DCFDialog, ABuildThatFailsEmptiesTheGridWithoutAWord) {
  Open();
  // A year before the start date of 01/01/2008, so there is no period to build. setText alone does
  // not recalculate; the action after it reads the field.
  Child<QLineEdit>("ExitDate").setText("01/01/2007");
  Child<QAction>("FileRecalc").trigger();
  EXPECT_EQ(form.GridModel().rowCount(), 0);
  // The columns go as well as the rows, so no header of the earlier build is left over an empty
  // grid.
  EXPECT_EQ(form.GridModel().columnCount(), 0);
  EXPECT_TRUE(system.boxes.errors.empty());
  EXPECT_TRUE(system.boxes.informations.empty());
}

TEST_F(DCFDialog, FindingThePriceAtTheCurrentIRRGivesTheCurrentGrossAndKeepsTheGrid) {
  Open();
  // Page 1 is the goal seek, page 0 the cashflow.
  Child<QTabWidget>("cxPageControl1").setCurrentIndex(1);
  EXPECT_EQ(Child<TMoneyEdit>("GSPurchasePrice").Value(), Money::FromDouble(1000000));
  const std::vector<QString> before = GridTexts(form.GridModel());
  const double irr = dcf.Settings.IRR;
  // The search starts from this rate, so the test means something only if the DCF has one.
  ASSERT_GT(irr, 0);
  Child<QPushButton>("btnFindPurchasePrice").click();
  const double price = Child<TMoneyEdit>("GSPurchasePrice").Value().ToDouble();
  // The tolerance is a hundredth of a percent, so any price from 999,900 to 1,000,100 passes.
  EXPECT_NEAR(price, 1000000, 1000000 * 0.0001);
  // A goal seek is only a trial: its answer stays in its own edit, while the grid, the stored IRR
  // and the property's price must come out unchanged.
  EXPECT_EQ(GridTexts(form.GridModel()), before);
  EXPECT_EQ(dcf.Settings.IRR, irr);
  EXPECT_EQ(model.Property.Purchase.Gross, Money::FromDouble(1000000));
  EXPECT_TRUE(system.boxes.informations.empty());
}

TEST_F(DCFDialog, FindIRRAtALowerPriceGivesAHigherIRR) {
  Open();
  Child<QTabWidget>("cxPageControl1").setCurrentIndex(1);
  Child<TMoneyEdit>("GSPurchasePrice").SetValue(Money::FromDouble(900000));
  Child<QPushButton>("btnFindIRR").click();
  // Paying 900,000 instead of 1,000,000 for the same income raises the return. The stored IRR
  // still belongs to the price of 1,000,000, because Find IRR writes only to the goal seek page.
  EXPECT_GT(Child<TPercentEdit>("GSIRR").Value(), dcf.Settings.IRR);
}

TEST_F(DCFDialog, AnUnreachableIRRIsUnableToCalculate) {
  Open();
  Child<QTabWidget>("cxPageControl1").setCurrentIndex(1);
  // At -200% the yearly factor of one plus the rate is 1 - 2 = -1, so discounting gives no
  // meaningful price. The search must say so and leave the price edit as it was.
  Child<TPercentEdit>("GSIRR").SetValue(-200);
  Child<QPushButton>("btnFindPurchasePrice").click();
  EXPECT_EQ(system.boxes.informations, std::vector<std::string>{"Unable to calculate."});
  EXPECT_EQ(Child<TMoneyEdit>("GSPurchasePrice").Value(), Money::FromDouble(1000000));
}

TEST_F(DCFDialog, UpdateWithYesMakesThePriceAManualPurchaseAndNoLeavesIt) {
  Open();
  Child<QTabWidget>("cxPageControl1").setCurrentIndex(1);
  Child<TMoneyEdit>("GSPurchasePrice").SetValue(Money::FromDouble(900000));
  // Answers are used up in order: the first click on Update is told No, the second Yes.
  system.boxes.confirmAnswers = {false, true};
  Child<QPushButton>("btnUpdate").click();
  EXPECT_EQ(model.Property.Purchase.Gross, Money::FromDouble(1000000));
  EXPECT_EQ(system.Controller().modified, 0);
  // Read between the two clicks, while the DCF still stands at the price of 1,000,000.
  const double irrBefore = dcf.Settings.IRR;
  Child<QPushButton>("btnUpdate").click();
  EXPECT_EQ(system.Controller().modified, 1) << "the new price is a change of the model";
  EXPECT_EQ(system.boxes.questions,
            (std::vector<std::string>{"Update purchase price?", "Update purchase price?"}));
  EXPECT_EQ(model.Property.Purchase.Method, TManualAuto::Manual);
  EXPECT_EQ(model.Property.Purchase.Gross, Money::FromDouble(900000));
  EXPECT_GT(dcf.Settings.IRR, irrBefore) << "the DCF is recalculated at the new price";
}

TEST_F(DCFDialog, CtrlCCopiesTheSelectedPartOfTheGrid) {
  Open();
  TDCFGridView& grid = form.Grid();
  // Model row 0 is engine row 1, so the expected text below reads row 1 of the engine grid,
  // columns 0 to 2.
  const QModelIndex first = form.GridModel().index(0, 0);
  const QModelIndex second = form.GridModel().index(0, 2);
  grid.selectionModel()->select(QItemSelection(first, second), QItemSelectionModel::Select);
  testing::PressKey(grid, Qt::Key_C, Qt::ControlModifier);
  // Cells are parted by tabs, and the row ends in a line feed even when it is the only one.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), dcf.Grid.GetText(0, 1) + "\t" +
                                                                 dcf.Grid.GetText(1, 1) + "\t" +
                                                                 dcf.Grid.GetText(2, 1) + "\n");
}

TEST_F(DCFDialog, ExcelWritesTheGridToAWorkbookAndOpensIt) {
  Open();
  Child<QPushButton>("btnExcel").click();
  // ASSERT, because the next line reads element 0.
  ASSERT_EQ(system.opener.opened.size(), 1u);
  EXPECT_TRUE(system.opener.opened[0].ends_with(".xlsx"));
  EXPECT_TRUE(system.boxes.errors.empty());
}

// Bought for nothing, the property only ever receives money (rents of 30,000 less costs of 3,000 a
// year, then its sale for 1,000,000): no rate makes that worth nothing today, so the IRR is
// left blank beside a positive NPV, on the Cashflow page and in the goal seek, where Find IRR
// at that price says so. A price of 1,000,000 has one again.
TEST_F(DCFDialog, FlowsWithoutAnIRRShowNoneAndNotZero) {
  model.Property.Purchase.Gross = Money::FromDouble(0);
  Open();
  // A missing IRR is held as NaN, which equals nothing, itself included, so it has to be tested
  // with isnan. Zero would be a genuine rate.
  EXPECT_TRUE(std::isnan(dcf.Settings.IRR));
  EXPECT_EQ(Text("IRR"), "");
  EXPECT_GT(dcf.Settings.NPV, 0);
  form.setWindowTitle("Discounted Cashflow - Property");
  form.resize(1100, 620);
  form.show();
  // Lets the layout and painting finish before the picture is taken.
  QApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(form, "dcf_dialog_no_irr.png"));
  Child<QTabWidget>("cxPageControl1").setCurrentIndex(1);
  EXPECT_EQ(Text("GSIRR"), "");
  // The order matters: the price of 1,000,000 must first fill the blank field, so that the price
  // of 0 has something to clear and cannot pass on a field never written.
  const struct {
    double price;
    bool hasIRR;
  } cases[] = {{1000000, true}, {0, false}};
  for (const auto& c : cases) {
    Child<TMoneyEdit>("GSPurchasePrice").SetValue(Money::FromDouble(c.price));
    Child<QPushButton>("btnFindIRR").click();
    EXPECT_EQ(Text("GSIRR").isEmpty(), !c.hasIRR) << c.price;
  }
  // Two searches but one message: the price that has an IRR says nothing.
  EXPECT_EQ(system.boxes.informations,
            std::vector<std::string>{"The cash flow has no IRR at a purchase price of \xC2\xA3"
                                     "0: no discount rate brings its net present value to "
                                     "nothing."});
  QApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(form, "dcf_dialog_goal_seek_no_irr.png"));
}

// Ctrl+Tab pressed on the buttons above the pages turns to Goal Seek and puts the focus on that
// page, so the next keys work the page the user sees; Ctrl+Shift+Tab turns back, the focus with
// it.
TEST_F(DCFDialog, CtrlTabFromTheButtonsPutsTheFocusOnThePageTurnedTo) {
  Open();
  // Keyboard focus moves as it does for a user only in a window that is shown and active.
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  auto& pages = Child<QTabWidget>("cxPageControl1");
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int page;
  } turns[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
               {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.page);
    // Each turn starts again from a button outside the pages, since the turn before left the focus
    // inside one.
    Child<QPushButton>("btnExcel").setFocus();
    testing::PressKey(*form.focusWidget(), turn.key, turn.modifiers);
    QApplication::processEvents();
    EXPECT_EQ(pages.currentIndex(), turn.page);
    // A widget is not its own ancestor, so the focus must be on a control within the page, not on
    // the page itself.
    EXPECT_TRUE(pages.widget(turn.page)->isAncestorOf(form.focusWidget()))
        << form.focusWidget()->objectName().toStdString();
  }
}

TEST_F(DCFDialog, PictureOfTheDialog) {
  model.Property.DCF->LevelOfDetail = 6;
  Open();
  form.setWindowTitle("Discounted Cashflow - Property");
  form.resize(1100, 620);
  form.show();
  QApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(form, "dcf_dialog.png"));
  form.findChild<QTabWidget*>("cxPageControl1")->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(form, "dcf_dialog_goal_seek.png"));
}

// The entry routines, with the user played by a script.
class DCFDialogRun : public ::testing::Test {
 protected:
  // The entry routines make their own dialog and return only when it closes, so there is no form
  // here. Each test sets up its ModalScript before the call, and the script acts on the dialog
  // while the call is waiting.
  testing::TwoUnitProperty model;
  testing::DCFSystem system;
};

TEST_F(DCFDialogRun, EscapeAnswersFalseYetKeepsAnIntervalChangedBefore) {
  ModalScript script({[](QDialog& dialog) {
    // The interval is stored as soon as it is chosen, so Escape decides only the returned answer
    // and undoes nothing.
    dialog.findChild<QComboBox*>("Interval")->setCurrentText("Quarterly");
    testing::PressKey(dialog, Qt::Key_Escape);
  }});
  VSilentProgress progress;
  EXPECT_FALSE(TDCFDlgForm::ExecuteProperty(model.Property, model.Options, progress));
  EXPECT_EQ(script.captions, std::vector<QString>{"Discounted Cashflow - Property"});
  EXPECT_EQ(model.Property.DCF->Interval, 3);
}

TEST_F(DCFDialogRun, TheCloseLinkAnswersTrueAndStoresTheInputs) {
  ModalScript script({[](QDialog& dialog) {
    testing::Type(dialog, "DiscountRate", "9");
    QMetaObject::invokeMethod(dialog.findChild<QLabel*>("pnlTop"), "linkActivated",
                              Q_ARG(QString, "CLOSE"));
  }});
  VSilentProgress progress;
  EXPECT_TRUE(TDCFDlgForm::ExecuteProperty(model.Property, model.Options, progress));
  // Rates are held in percent: "9" is stored as 9, not 0.09.
  EXPECT_EQ(model.Property.DCF->DiscountRate, 9);
}

// A discount rate typed with a decimal comma is refused with a word: F9 works the DCF at the rate
// it had, and Close keeps that rate, never 0.
TEST_F(DCFDialogRun, ARefusedDiscountRateLeavesTheDCFAtTheRateItHad) {
  const double rate = model.Property.DCF->DiscountRate;
  QString shown;
  // Copied while the dialog is still open, to prove that the warning answers the typing and is not
  // first raised by Close.
  std::vector<std::string> warnedBeforeClose;
  ModalScript script({[&](QDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>("DiscountRate");
    // Typed into, the field has the focus.
    edit->setFocus();
    edit->setText("7,5");
    // setText does not emit editingFinished, which leaving the field would, so the test emits it.
    emit edit->editingFinished();
    dialog.findChild<QAction*>("FileRecalc")->trigger();
    shown = edit->text();
    // Lets a warning still waiting in the event loop come up before the list is copied.
    QApplication::processEvents();
    warnedBeforeClose = system.boxes.warnings;
    // The user mends the rate to the one shown before.
    edit->setText("8");
    QMetaObject::invokeMethod(dialog.findChild<QLabel*>("pnlTop"), "linkActivated",
                              Q_ARG(QString, "CLOSE"));
  }});
  VSilentProgress progress;
  EXPECT_TRUE(TDCFDlgForm::ExecuteProperty(model.Property, model.Options, progress));
  // Refused, the rate stays as typed for the user to mend.
  EXPECT_EQ(shown, "7,5");
  EXPECT_EQ(model.Property.DCF->DiscountRate, rate);
  EXPECT_EQ(warnedBeforeClose,
            std::vector<std::string>{"'7,5' is not a number. Type a percentage such as 7.5."});
}

TEST_F(DCFDialogRun, ADCFWhoseStartIsNotBeforeItsExitOpensNothing) {
  // Equal dates are the edge case: a start on the exit day is already not before it.
  model.Property.DCF->ExitDate = model.Property.DCF->StartDate;
  // A script without steps: its empty list of captions shows that no dialog came up.
  ModalScript script;
  VSilentProgress progress;
  EXPECT_FALSE(TDCFDlgForm::ExecuteProperty(model.Property, model.Options, progress));
  EXPECT_TRUE(script.captions.empty());
  EXPECT_TRUE(system.boxes.errors.empty());
}

TEST_F(DCFDialogRun, APortfoliosDCFIsCaptionedByItsKindAndNameAndHasNoAssumptions) {
  model.Portfolio.Name = "Fund";
  VCustomDCF& dcf = *model.Portfolio.DCF;
  // The start must be before the exit, or the dialog would not open.
  dcf.StartDate = testing::Day(1, 1, 2008);
  dcf.ExitDate = testing::Day(1, 1, 2010);
  // Starts as true, so the check at the end fails if the script never ran.
  bool assumptionsShown = true;
  ModalScript script({[&](QDialog& dialog) {
    assumptionsShown = dialog.findChild<QPushButton*>("btnGlobalAssumptions")->isVisibleTo(&dialog);
    dialog.reject();
  }});
  VSilentProgress progress;
  EXPECT_FALSE(TDCFDlgForm::ExecutePortfolio(model.Portfolio, model.Options, progress));
  EXPECT_EQ(script.captions, std::vector<QString>{"Discounted Cashflow - Master Portfolio - Fund"});
  EXPECT_FALSE(assumptionsShown);
}

// A portfolio without a currency of its own shows its figures in the one its properties share.
TEST_F(DCFDialogRun, APortfolioWithoutACurrencyShowsItsFiguresInItsPropertiesOne) {
  model.Portfolio.CurrencyCode.clear();
  model.Property.CurrencyCode = "GBP";
  VCustomDCF& dcf = *model.Portfolio.DCF;
  dcf.StartDate = testing::Day(1, 1, 2008);
  dcf.ExitDate = testing::Day(1, 1, 2010);
  QString npv;
  ModalScript script({[&](QDialog& dialog) {
    // Read inside the script, because the dialog is open only while the call runs.
    npv = dialog.findChild<QLineEdit*>("NPV")->text();
    dialog.reject();
  }});
  VSilentProgress progress;
  TDCFDlgForm::ExecutePortfolio(model.Portfolio, model.Options, progress);
  EXPECT_TRUE(npv.startsWith(QChar(0x00A3))) << npv.toStdString();  // £
}

}  // namespace
}  // namespace brantor
