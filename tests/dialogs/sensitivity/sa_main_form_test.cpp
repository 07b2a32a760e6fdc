/*
 * Drives the sensitivity window through its named widgets and checks what the window, the model
 * and the report receiver end up with. The fixture puts scripted message boxes and a switchable
 * progress factory into the system services before the form is built, so messages can be read back
 * and a run can be cancelled or repainted on demand. Tests tick categories and results, then press
 * mnuResults to fill the grid or btnReport to calculate and hand the page to the reports object.
 * The last test passes the form's page to the program's own reports and expects a PDF file.
 */
#include "dialogs/sensitivity/sa_main_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <vector>

#include "core/model/container/model.h"
#include "dialogs/modal_script.h"
#include "dialogs/sensitivity/sa_custom_dialogs.h"
#include "dialogs/sensitivity/sa_report_dialogs.h"
#include "dialogs/sensitivity/two_let_units.h"
#include "dialogs/sensitivity/vertical_label.h"
#include "engine/sensitivity/property/sa_property_model.h"
#include "engine/sensitivity/sa_page.h"
#include "reports/output/report_pdf_command.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/recording_controller.h"
#include "support/recording_progress.h"
#include "support/repainting_progress.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/editors/number_edit.h"
#include "ui/grid/grid_view.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_factory.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

// The program's progress window, or one that asks to cancel after a number of cells.
class TestProgressFactory : public VProgressFactory {
 public:
  // Cancelling takes precedence over repainting when both are set. The choice is made at each
  // call, so a test can change it after the form has been built.
  std::unique_ptr<VProgress> CreateProgress() const override {
    if (cancelAfter >= 0) return std::make_unique<testing::RecordingProgress>(cancelAfter);
    if (repaint) return repainting.CreateProgress();
    return std::make_unique<TbrProgress>();
  }
  // Negative means no cancelling; zero already selects the cancelling progress.
  int cancelAfter = -1;
  // Paints every shown window at each step, as the screen does.
  bool repaint = false;
  testing::RepaintingProgressFactory repainting;
};

// Counts the reports asked for and keeps the last page's row count rather than the page itself, so
// nothing here depends on how long the page lives.
class RecordingReports : public TSACustomDialogs {
 public:
  void ShowReport(const TSAModel&, const TSAPage& page) override {
    ++reports;
    rows = page.RowCount;
  }
  int reports = 0;
  int rows = 0;
};

// TwoLetUnits is a base, so Property and Options are built before the members that refer to them.
class SAMainFormTest : public ::testing::Test, protected testing::TwoLetUnits {
 protected:
  // Positions in the window's lists; the category ones also index sensitivity_.Categories, so they
  // must follow the model's order.
  enum { kERV, kProfileRates, kAllRates, kEqYield };
  enum { kGross, kNet };

  // The services are passed as pointers to members declared above system_, so they are built
  // before it and destroyed after it.
  SAMainFormTest()
      : system_(std::make_unique<testing::RecordingController>(model_),
                TSystemServices{.MessageBoxes = &boxes_, .ProgressFactory = &progress_}) {}

  // Looks a widget up by both class and object name, so the template argument must fit the widget;
  // the failure message carries the name.
  template <typename Widget>
  Widget& Find(const char* name) {
    auto* widget = form_.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  QListWidgetItem& Category(int row) { return *Find<QListWidget>("Categories").item(row); }
  QListWidgetItem& Result(int row) { return *Find<QListWidget>("Results").item(row); }
  void Choose(int row) { Find<QListWidget>("Categories").setCurrentRow(row); }
  int ShownPage() { return Find<QStackedWidget>("Pages").currentIndex(); }
  // The ERVs in unit order, to compare the property before and after a run.
  std::vector<double> ERVs() const {
    std::vector<double> values;
    for (VUnit* unit : Property.Units.Items()) values.push_back(unit->ERV.Value);
    return values;
  }

  VModel model_;
  testing::ScriptedMessageBoxes boxes_;
  TestProgressFactory progress_;
  TBrantorSystem system_;
  VSAPropertyModel sensitivity_{Property, Options};
  RecordingReports reports_;
  // Declared last, so the form is built once the system, model and reports exist and is destroyed
  // before them.
  TSAMainForm form_{sensitivity_, &reports_};
};

TEST_F(SAMainFormTest, OpensOnTheSetupOfTheFirstCategoryWithTheModelsChoice) {
  EXPECT_EQ(form_.windowTitle(), "Sensitivity Analysis");
  EXPECT_EQ(ShownPage(), 0);
  ASSERT_EQ(Find<QListWidget>("Categories").count(), 4);
  EXPECT_EQ(Category(kERV).checkState(), Qt::Checked);
  EXPECT_EQ(Category(kProfileRates).checkState(), Qt::Unchecked);
  EXPECT_EQ(Category(kAllRates).checkState(), Qt::Checked);
  EXPECT_EQ(Result(kGross).checkState(), Qt::Checked);
  EXPECT_EQ(Result(kNet).checkState(), Qt::Unchecked);
  EXPECT_EQ(Find<QCheckBox>("btnSwapXY").isEnabled(), true);
  auto& grid = Find<TGridView>("VarGrid");
  EXPECT_EQ(grid.model()->rowCount(), 2);
  EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "ERV");
  EXPECT_EQ(Find<QComboBox>("Variance").currentText(), "Percentage");
  EXPECT_TRUE(Find<QComboBox>("Variance").isEnabled());
  EXPECT_EQ(Find<TNumberEdit>("Step").text(), "10.000%");
  EXPECT_EQ(Find<QSpinBox>("StepCount").value(), 5);

  Choose(kAllRates);  // adjusted as a whole
  auto& adjustAll = Find<QCheckBox>("chkAdjustAll");
  EXPECT_TRUE(adjustAll.isChecked());
  EXPECT_FALSE(adjustAll.isEnabled());
  EXPECT_TRUE(grid.isHidden());
  EXPECT_TRUE(Find<QPushButton>("btnAll").isHidden());
  EXPECT_EQ(Find<TNumberEdit>("Step").text(), "1.000");

  Choose(kProfileRates);  // amounts only, item by item
  EXPECT_FALSE(adjustAll.isChecked());
  EXPECT_TRUE(adjustAll.isEnabled());
  EXPECT_FALSE(grid.isHidden());
  EXPECT_EQ(Find<QComboBox>("Variance").currentText(), "Amount");
  EXPECT_FALSE(Find<QComboBox>("Variance").isEnabled());
}

// The exact comparison with one message also shows that the window's own unticking of the third
// category raises no second one.
TEST_F(SAMainFormTest, AThirdCategoryIsUncheckedAgainAndOneCategoryCannotSwap) {
  Category(kEqYield).setCheckState(Qt::Checked);
  EXPECT_EQ(boxes_.informations, std::vector<std::string>{"You can only select 2 items."});
  EXPECT_EQ(Category(kEqYield).checkState(), Qt::Unchecked);

  auto& swap = Find<QCheckBox>("btnSwapXY");
  swap.setChecked(true);
  // Leaves ERV alone, and with one category there is nothing to swap: the tick must be cleared as
  // well as the box disabled.
  Category(kAllRates).setCheckState(Qt::Unchecked);
  EXPECT_FALSE(swap.isChecked());
  EXPECT_FALSE(swap.isEnabled());
}

TEST_F(SAMainFormTest, StepsEditedAndItemsUntickedAreKeptWhenAnotherCategoryIsChosen) {
  Find<TNumberEdit>("Step").setText("5");
  Find<QSpinBox>("StepCount").setValue(3);
  // Index 0 is the amount, hence Percentage is false below.
  Find<QComboBox>("Variance").setCurrentIndex(0);
  Find<QPushButton>("btnNone").click();
  // Choosing another category is what hands the edits to the one being left; no button is pressed
  // for it.
  Choose(kAllRates);
  const TSACategory& erv = *sensitivity_.Categories[kERV];
  EXPECT_EQ(erv.Step, 5);
  EXPECT_EQ(erv.StepCount, 3);
  EXPECT_FALSE(erv.Percentage);
  EXPECT_EQ(erv.Included, (std::vector<bool>{false, false}));
  Choose(kERV);
  EXPECT_EQ(Find<TNumberEdit>("Step").text(), "5");
  // Column 2 holds the tick, and Qt::Unchecked is 0, so toInt() reads as false.
  EXPECT_FALSE(Find<TGridView>("VarGrid").model()->index(0, 2).data(Qt::CheckStateRole).toInt());
}

// ERV's five steps and a title row make 6 rows; Gross, Net and a title column make 3 columns. With
// results across the top, only the row header is shown.
TEST_F(SAMainFormTest, ResultsOfOneCategoryAgainstGrossAndNetFillASixByThreeGrid) {
  Category(kAllRates).setCheckState(Qt::Unchecked);
  Result(kNet).setCheckState(Qt::Checked);
  Find<QToolButton>("mnuResults").click();
  EXPECT_EQ(ShownPage(), 1);
  auto& grid = Find<QTableView>("Grid");
  EXPECT_EQ(grid.model()->rowCount(), 6);
  EXPECT_EQ(grid.model()->columnCount(), 3);
  EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "Gross");
  EXPECT_EQ(grid.model()->index(0, 2).data().toString(), "Net");
  EXPECT_EQ(grid.rowHeight(1), 40);
  EXPECT_FALSE(Find<TVerticalLabel>("lblRowHeader").isHidden());
  EXPECT_EQ(Find<TVerticalLabel>("lblRowHeader").text(), "ERV");
  EXPECT_TRUE(Find<QLabel>("lblColHeader").isHidden());
  EXPECT_TRUE(form_.isEnabled());  // the progress window gave it back
  EXPECT_TRUE(boxes_.informations.empty());

  Find<QToolButton>("mnuSetup").click();
  EXPECT_EQ(ShownPage(), 0);
}

// A run repaints the shown window at every cell, the results of the run before on the screen: the
// grid shows none of them while the new page is filled, then the new page whole.
TEST_F(SAMainFormTest, RunsRepaintingTheWindowShowTheNewPageWhole) {
  progress_.repaint = true;
  form_.show();
  Category(kAllRates).setCheckState(Qt::Unchecked);
  Result(kNet).setCheckState(Qt::Checked);
  auto& grid = Find<QTableView>("Grid");
  std::vector<int> rowsWhileFilled;
  progress_.repainting.probe = [&] { rowsWhileFilled.push_back(grid.model()->rowCount()); };
  // The second run matters most, as only then is there an earlier page that could show while the
  // new one is filled.
  for (int run = 1; run <= 2; ++run) {
    rowsWhileFilled.clear();
    Find<QToolButton>("mnuResults").click();
    EXPECT_EQ(progress_.repainting.created, run);
    // Without this check the next one would pass on a probe that never ran, comparing two empty
    // vectors.
    EXPECT_FALSE(rowsWhileFilled.empty());
    EXPECT_EQ(rowsWhileFilled, std::vector<int>(rowsWhileFilled.size(), 0)) << "run " << run;
    EXPECT_EQ(grid.model()->rowCount(), 6);
    EXPECT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), "Net");
  }
  EXPECT_TRUE(boxes_.errors.empty());
}

// The first click lacks only a result. The second lacks both a result and a category but reports
// just the categories, so that check comes first.
TEST_F(SAMainFormTest, ResultsAreRefusedWithoutACategoryOrAResult) {
  Result(kGross).setCheckState(Qt::Unchecked);
  Find<QToolButton>("mnuResults").click();
  Category(kERV).setCheckState(Qt::Unchecked);
  Category(kAllRates).setCheckState(Qt::Unchecked);
  Find<QToolButton>("mnuResults").click();
  EXPECT_EQ(boxes_.informations,
            (std::vector<std::string>{"No results selected.", "No categories selected."}));
  EXPECT_EQ(ShownPage(), 0);
  // The clicked results button must not stay down: the buttons go back to the page that is really
  // shown.
  EXPECT_TRUE(Find<QToolButton>("mnuSetup").isChecked());
  EXPECT_EQ(form_.Page(), nullptr);
}

TEST_F(SAMainFormTest, ACancelledRunStaysOnTheSetupWithTheModelUntouched) {
  const std::vector<double> before = ERVs();
  // Stops the run after 3 of its cells, when ERVs may already have been adjusted; they must be
  // back at their old values afterwards.
  progress_.cancelAfter = 3;
  Find<QToolButton>("mnuResults").click();
  EXPECT_EQ(ShownPage(), 0);
  EXPECT_EQ(form_.Page(), nullptr);
  EXPECT_EQ(Find<QTableView>("Grid").model()->rowCount(), 0);
  EXPECT_EQ(ERVs(), before);
  // The report button calculates for itself, so this run is cancelled too: no report is made and
  // no message appears.
  Find<QPushButton>("btnReport").click();
  EXPECT_EQ(reports_.reports, 0);
  EXPECT_TRUE(boxes_.informations.empty());
}

TEST_F(SAMainFormTest, ReportWithEveryStepAtZeroSaysNothingAdjusted) {
  // Both checked categories get step 0, so neither axis moves. The loop leaves All Cap Rates
  // chosen.
  for (int row : {kERV, kAllRates}) {
    Choose(row);
    Find<TNumberEdit>("Step").setText("0");
  }
  Find<QPushButton>("btnReport").click();
  EXPECT_EQ(boxes_.informations, std::vector<std::string>{"Nothing adjusted"});
  EXPECT_EQ(reports_.reports, 0);

  // Goes to All Cap Rates, still the chosen category. One moving axis is enough for a report, and
  // its 5 rows are steps only, without the title row of the grid.
  Find<TNumberEdit>("Step").setText("0.5");
  Find<QPushButton>("btnReport").click();
  EXPECT_EQ(reports_.reports, 1);
  EXPECT_EQ(reports_.rows, 5);
}

// Two categories of five steps each, plus the titles, give 6 by 6. With no axis left for the
// results, each cell holds Gross and Net on two lines, hence the one line break.
TEST_F(SAMainFormTest, ATwoAxisGridShowsBothHeadersAndItsReportIsAPDF) {
  Result(kNet).setCheckState(Qt::Checked);
  Find<QToolButton>("mnuResults").click();
  ASSERT_NE(form_.Page(), nullptr);
  auto& grid = Find<QTableView>("Grid");
  EXPECT_EQ(grid.model()->rowCount(), 6);
  EXPECT_EQ(grid.model()->columnCount(), 6);
  EXPECT_EQ(grid.model()->index(1, 1).data().toString().count('\n'), 1);
  EXPECT_EQ(Find<QLabel>("lblColHeader").text(), "All Cap Rates");
  EXPECT_EQ(Find<QLabel>("lblResult").text(), "Gross, Net");
  form_.resize(form_.sizeHint().expandedTo(QSize(760, 520)));
  form_.show();
  // Lets Qt lay out and paint the window before its picture is taken.
  QCoreApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(form_, "sensitivity_window.png"));
  Find<QToolButton>("mnuSetup").click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(form_, "sensitivity_setup.png"));

  const std::string file =
      QCoreApplication::applicationDirPath().toStdString() + "/sensitivity.pdf";
  // Removes a file left by an earlier run, so that finding it below proves this run wrote it.
  std::filesystem::remove(file);
  ReportPdfCommand pdf(file);
  TbrSACustomDialogs reports(testing::SourceTreeReports(), pdf);
  // The window is back on its setup by now; the page of the last run is still held by the form.
  reports.ShowReport(sensitivity_, *form_.Page());
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace brantor
