// The DCF window while its sheet is rebuilt under the program's progress window, which paints the
// screen at every step: every way the window rebuilds its sheet leaves it reading only rows the
// sheet has, and showing the new sheet whole afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/costs/portfolio_cost.h"
#include "dcf_dialog_fixture.h"
#include "dialogs/dcf/dialog/dcf_controller.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/dcf/grid/dcf_grid_model.h"
#include "dialogs/dcf/grid/dcf_grid_view.h"
#include "dialogs/modal_script.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/rows/portfolio_cost_row.h"
#include "engine/dcf/rows/projection_row.h"
#include "engine/dcf/rows/transaction_row.h"
#include "files/generator/mock_data.h"
#include "support/window_picture.h"
#include "ui/editors/money_edit.h"

namespace brantor {
namespace {

using testing::ChooseFromPopUp;
using testing::Day;
using testing::ModalScript;

// A generated fund of six properties of eight let units each, valued at 5 % to 7.75 %, in pounds,
// with the portfolio cost Management; the portfolio and every property cash-flowed yearly over five
// years from 1/1/2024 at 8 %, at the finest level of detail, so that the portfolio's sheet is many
// screens tall.
class GeneratedFund {
 public:
  GeneratedFund() {
    testing::KnowPounds();
    VMockData generator(data.Model, RandomSource(20240101));
    generator.AddProperties(6);
    generator.AddUnits(8, 9);
    generator.SetCapProfiles({{"Prime", 5, 5.75, 7.75}});
    generator.AssignCapProfiles();
    generator.SetValuationDate(Day(1, 1, 2024));
    portfolio.CurrencyCode = "GBP";
    portfolio.ExchangeRates = "(local)";
    auto management = std::make_unique<VPortfolioCost>();
    management->Name = "Management";
    management->Amount = 5000;
    portfolio.Costs.Add(management.release());
    std::vector<VInvestment*> investments{&portfolio};
    for (VProperty* property : portfolio.Properties.Items()) {
      property->CurrencyCode = "GBP";
      investments.push_back(property);
    }
    for (VInvestment* investment : investments)
      testing::YearlyDCF(*investment->DCF, Day(1, 1, 2024), Day(1, 1, 2029));
  }

  VData data;
  VPortfolio& portfolio = data.Model.Portfolio;
};

enum class TScope { Portfolio, Property };

// The DCF window open on the fund's portfolio or on its first property, shown, with work run
// under a progress window that paints it at every step.
class RebuildingWindow {
 public:
  explicit RebuildingWindow(TScope scope)
      : dcf(scope == TScope::Portfolio ? GetDCF(fund.portfolio) : GetDCF(Property())) {
    const VModelOptions& options = fund.data.Model.Options;
    if (scope == TScope::Portfolio) {
      builder = std::make_unique<VPortfolioDCFBuilder>(fund.portfolio, options, dcf);
      controller = std::make_unique<TPortfolioDCFController>();
    } else {
      builder = std::make_unique<VPropertyDCFBuilder>(Property(), options, dcf);
      controller = std::make_unique<TPropertyDCFController>(Property(), [this](VProperty&) {
        ++assumptionsEdited;
        return true;
      });
    }
    VSilentProgress progress;
    EXPECT_TRUE(dcf.Build(*builder, progress));
    form.Bind(dcf, *builder, *controller, "GBP", options);
    form.resize(1100, 620);
    form.show();
    QApplication::processEvents();
  }

  VProperty& Property() { return *fund.portfolio.Properties.Items().front(); }

  template <typename T>
  T& Child(const char* name) {
    T* child = form.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
  }

  // The grid's cell of the first row of kind, in the second period column.
  template <typename Kind>
  QModelIndex CellOf() {
    for (int r = 1; r < dcf.Grid.GetRowCount(); ++r)
      if (dynamic_cast<const Kind*>(&dcf.Grid.GetRow(r)) != nullptr)
        return form.GridModel().index(r - 1, 3);
    ADD_FAILURE() << "no such row";
    return {};
  }

  bool SheetIsProjected() const {
    for (int r = 1; r < dcf.Grid.GetRowCount(); ++r) {
      const VCustomRow& row = dcf.Grid.GetRow(r);
      if (dynamic_cast<const VPropertyProjectionRow*>(&row) != nullptr ||
          dynamic_cast<const VPortfolioProjectionRow*>(&row) != nullptr)
        return true;
    }
    return false;
  }

  // The cells of the grid that differ from the sheet's; the grid must have the sheet's size.
  int CellsUnlikeTheSheet() const {
    const QAbstractItemModel& grid = form.GridModel();
    int unlike = 0;
    for (int r = 0; r < grid.rowCount(); ++r)
      for (int c = 0; c < grid.columnCount(); ++c)
        unlike +=
            grid.data(grid.index(r, c)).toString().toStdString() != dcf.Grid.GetText(c, r + 1);
    return unlike;
  }

  testing::DCFSystem system{testing::TPainting::Repainting};
  GeneratedFund fund;
  VDCF& dcf;
  std::unique_ptr<VCustomDCFBuilder> builder;
  std::unique_ptr<TDCFController> controller;
  int assumptionsEdited = 0;
  TDCFDlgForm form;
};

// One way the window rebuilds its sheet: where, what is set first, and what the user does.
struct Trigger {
  const char* name;
  TScope scope;
  std::function<void(RebuildingWindow&)> setUp;
  std::function<void(RebuildingWindow&)> run;
  // How the number of rows goes: -1 fewer, 0 the same, 1 more; 2 for not checked.
  int rows;
  // Whether the current cell and the scroll position are where they were.
  bool keepsPlace;
  // Whether the work runs under a progress window.
  bool underProgress = true;
  // Whether it steps the progress, so that the grid is looked at while it runs (a property's
  // plain build steps nothing).
  bool steps = true;
};

void PrintTo(const Trigger& trigger, std::ostream* out) {
  *out << trigger.name;
}

void Recalc(RebuildingWindow& window) {
  window.Child<QAction>("FileRecalc").trigger();
}

void Click(RebuildingWindow& window, const char* name) {
  window.Child<QAbstractButton>(name).click();
}

std::function<void(RebuildingWindow&)> Clicking(const char* name) {
  return [name](RebuildingWindow& window) { Click(window, name); };
}

std::function<void(RebuildingWindow&)> ChoosingInterval(const char* interval) {
  return [interval](RebuildingWindow& window) {
    window.Child<QComboBox>("Interval").setCurrentText(interval);
  };
}

// Edit... on the first row of Kind, answered by the editor's step.
template <typename Kind>
std::function<void(RebuildingWindow&)> Editing(ModalScript::Step edit) {
  return [edit](RebuildingWindow& window) {
    ModalScript script({edit});
    EXPECT_TRUE(ChooseFromPopUp(window.form.Grid(), window.CellOf<Kind>(), "&Edit..."));
    EXPECT_EQ(script.captions.size(), 1u);
  };
}

std::function<void(RebuildingWindow&)> SeekingGoal(const char* button) {
  return [button](RebuildingWindow& window) {
    window.Child<QTabWidget>("cxPageControl1").setCurrentIndex(1);
    Click(window, button);
    window.Child<QTabWidget>("cxPageControl1").setCurrentIndex(0);
  };
}

const Trigger kTriggers[] = {
    {"F9", TScope::Portfolio, nullptr, Recalc, 0, true},
    {"QuarterlyInterval", TScope::Portfolio, nullptr, ChoosingInterval("Quarterly"), 0, true},
    {"AnnualIntervalFromQuarterly", TScope::Portfolio, ChoosingInterval("Quarterly"),
     ChoosingInterval("Annual"), 0, true},
    {"RentalValue", TScope::Portfolio, nullptr, Clicking("btnCalcRentalValue"), 2, false},
    {"RentalRate", TScope::Portfolio, nullptr, Clicking("btnCalcRentalRate"), 2, false},
    {"ZoneARate", TScope::Portfolio, nullptr, Clicking("btnCalcZoneARate"), 2, false},
    {"ProjectionsOnProperty", TScope::Property, nullptr, Clicking("btnProjections"), 1, true},
    {"ProjectionsOffProperty", TScope::Property, Clicking("btnProjections"),
     Clicking("btnProjections"), -1, false, true, false},
    {"ProjectionsOnPortfolio", TScope::Portfolio, nullptr, Clicking("btnProjections"), 1, true},
    {"AssumptionsOK", TScope::Property, nullptr, Clicking("btnGlobalAssumptions"), 0, true, true,
     false},
    {"EditPortfolioCostOK", TScope::Portfolio, nullptr,
     Editing<VPortfolioCostRow>(testing::Answer("Name", "Fund Management", "OK")), 0, false},
    {"EditPropertyPurchaseSaleOK", TScope::Portfolio, nullptr,
     Editing<VPropertyTransactionRow>(testing::Answer("PurchaseGross", "900000", "OK")), 0, false},
    {"FindIRRWithProjections", TScope::Property, Clicking("btnProjections"),
     SeekingGoal("btnFindIRR"), 0, true, true, false},
    {"FindPurchasePriceWithProjections", TScope::Property, Clicking("btnProjections"),
     SeekingGoal("btnFindPurchasePrice"), 0, true},
    {"LevelOfDetailDown", TScope::Portfolio, nullptr,
     [](RebuildingWindow& window) { window.Child<QSlider>("LoD").setValue(1); }, -1, false, false},
};

class DCFWindowRebuilds : public ::testing::TestWithParam<Trigger> {};

// The grid is scrolled to its last row first, so that a paint during the work reads the rows a
// shorter sheet no longer has.
TEST_P(DCFWindowRebuilds, TheGridReadsNoRowTheSheetLacksAndShowsTheNewSheetWhole) {
  const Trigger& trigger = GetParam();
  RebuildingWindow window(trigger.scope);
  if (trigger.setUp) trigger.setUp(window);
  TDCFGridView& grid = window.form.Grid();
  const TDCFGridModel& model = window.form.GridModel();
  ASSERT_GT(model.rowCount(), 20);
  const QModelIndex last = model.index(model.rowCount() - 1, 3);
  grid.setCurrentIndex(last);
  grid.scrollToBottom();
  const int top = grid.verticalScrollBar()->value();
  grid.setColumnWidth(2, 150);
  ASSERT_GT(top, 0) << "the sheet must be taller than the window";
  const int rows = model.rowCount();
  const int progresses = window.system.repainting.created;
  std::vector<int> rowsWhileRebuilt;
  window.system.repainting.probe = [&] { rowsWhileRebuilt.push_back(model.rowCount()); };

  trigger.run(window);

  EXPECT_EQ(window.system.boxes.errors, std::vector<std::string>{});
  if (trigger.rows != 2) {
    EXPECT_EQ(model.rowCount() <=> rows, trigger.rows <=> 0);
  }
  EXPECT_EQ(window.SheetIsProjected(), window.Child<QCheckBox>("btnProjections").isChecked())
      << "the sheet is the one the boxes ask for";
  ASSERT_EQ(model.rowCount(), window.dcf.Grid.GetRowCount() - 1);
  ASSERT_EQ(model.columnCount(), window.dcf.GetColCount());
  EXPECT_EQ(window.CellsUnlikeTheSheet(), 0);
  EXPECT_EQ(grid.columnWidth(2), 150) << "a width the user set stays";
  if (trigger.keepsPlace) {
    EXPECT_EQ(grid.currentIndex().row(), last.row()) << "the current cell stays";
    // The window may have more room once fewer columns need no scroll bar under them.
    EXPECT_EQ(grid.verticalScrollBar()->value(), std::min(top, grid.verticalScrollBar()->maximum()))
        << "the grid stays scrolled";
  }
  if (trigger.underProgress) {
    EXPECT_GT(window.system.repainting.created, progresses) << "the work ran under the progress";
    EXPECT_EQ(rowsWhileRebuilt.empty(), !trigger.steps);
    EXPECT_EQ(rowsWhileRebuilt, std::vector<int>(rowsWhileRebuilt.size(), 0))
        << "the grid shows no row while the sheet is rebuilt";
  }
  // Painted whole afterwards, at the bottom and at the top.
  grid.scrollToBottom();
  window.form.repaint();
  grid.scrollToTop();
  window.form.repaint();
  EXPECT_EQ(window.system.boxes.errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryTrigger, DCFWindowRebuilds, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

// The goal seek tries prices on sheets of its own and then puts back the one the window shows:
// with Projections ticked, the projected sheet, as it was.
TEST(DCFWindowGoalSeek, WithProjectionsTickedTheCashflowPageShowsTheProjectedSheetAfter) {
  RebuildingWindow window(TScope::Property);
  Click(window, "btnProjections");
  ASSERT_TRUE(window.SheetIsProjected());
  const std::vector<QString> projected = testing::AllTexts(window.form.GridModel());
  const std::string npv = window.Child<QLineEdit>("NPV").text().toStdString();
  for (const char* button : {"btnFindIRR", "btnFindPurchasePrice"}) {
    SCOPED_TRACE(button);
    SeekingGoal(button)(window);
    EXPECT_EQ(window.system.boxes.errors, std::vector<std::string>{});
    EXPECT_EQ(window.system.boxes.informations, std::vector<std::string>{}) << "a goal is found";
    EXPECT_TRUE(window.SheetIsProjected());
    ASSERT_EQ(window.form.GridModel().rowCount(), window.dcf.Grid.GetRowCount() - 1);
    EXPECT_EQ(testing::AllTexts(window.form.GridModel()), projected);
    EXPECT_EQ(window.Child<QLineEdit>("NPV").text().toStdString(), npv);
  }
  EXPECT_TRUE(testing::SaveWindowPicture(window.form, "dcf_dialog_after_goal_seek.png"));
}

// The four exit reports of a projection row, each chosen from the row's pop-up in the window
// with Projections ticked, in the second period column (dated) and the first (undated).
TEST(DCFWindowProjectionRows, EachExitCommandReportsAtTheColumnsDate) {
  struct Case {
    TScope scope;
    std::vector<std::string> dated;    // the reports of the three commands in a dated column
    std::vector<std::string> undated;  // the messages of the three in the undated column
  };
  const Case cases[] = {
      {TScope::Property,
       {"PropertyExitValuation", "PropertyExitRunningYields", "IncomeDetailedValuation"},
       {"Out of range.", "Out of range."}},
      {TScope::Portfolio,
       {"PortfolioExitValuation", "PortfolioExitRunningYields", "IncomeDetailedValuation"},
       {"Out of range."}},
  };
  const QString commands[] = {"E&xit Valuation...", "Exit Running &Yields...",
                              "Exit E&quivalent Yield..."};
  for (const Case& test : cases) {
    RebuildingWindow window(test.scope);
    SCOPED_TRACE(test.scope == TScope::Property ? "property" : "portfolio");
    Click(window, "btnProjections");
    ASSERT_TRUE(window.SheetIsProjected());
    const QModelIndex dated = test.scope == TScope::Property
                                  ? window.CellOf<VPropertyProjectionRow>()
                                  : window.CellOf<VPortfolioProjectionRow>();
    ASSERT_EQ(dated.column(), 3);
    for (const QString& command : commands)
      EXPECT_TRUE(ChooseFromPopUp(window.form.Grid(), dated, command)) << command.toStdString();
    std::vector<std::string> reports;
    for (const auto& request : window.system.reports.requests) {
      reports.push_back(request.Report);
      EXPECT_EQ(request.Date, window.dcf.Columns.GetItem(1).ValueDate) << request.Report;
    }
    EXPECT_EQ(reports, test.dated);
    ASSERT_EQ(window.system.reports.requests.size(), 3u);
    EXPECT_EQ(window.system.reports.requests[2].Caption, "Exit Equivalent Yield");
    EXPECT_TRUE(window.system.boxes.informations.empty());

    const QModelIndex undated = dated.siblingAtColumn(2);
    for (const QString& command : commands)
      EXPECT_TRUE(ChooseFromPopUp(window.form.Grid(), undated, command)) << command.toStdString();
    EXPECT_EQ(window.system.reports.requests.size(), 3u);
    EXPECT_EQ(window.system.boxes.informations, test.undated);
    EXPECT_EQ(window.system.boxes.errors, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace brantor
