// Every command of the DCF grid's pop-up menus, chosen with a right click in the open DCF window
// on a row of each kind and answered OK or Cancel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/finance/loan.h"
#include "core/model/tenures/tenure.h"
#include "dcf_dialog_fixture.h"
#include "dialogs/dcf/dialog/dcf_controller.h"
#include "dialogs/dcf/dialog/dcf_dialog.h"
#include "dialogs/dcf/dialog/dcf_row_menu.h"
#include "dialogs/dcf/grid/dcf_grid_model.h"
#include "dialogs/dcf/grid/dcf_grid_view.h"
#include "dialogs/modal_script.h"
#include "engine/dcf/band_row.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_item_row.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/cost_row.h"
#include "engine/dcf/rows/head_rent_row.h"
#include "engine/dcf/rows/loan_row.h"
#include "engine/dcf/rows/portfolio_cost_row.h"
#include "engine/dcf/rows/projection_row.h"
#include "engine/dcf/rows/transaction_row.h"
#include "support/model_document_text.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::AllTexts;
using testing::ChooseFromPopUp;
using testing::Day;
using testing::ModalScript;

// The master portfolio of a model, in pounds, holding property Alpha with a row of every kind
// the pop-up acts on: units U1 (Acme) and U2 (Bolt) let under the head lease Ground Lease at a
// head rent of 10 %, the cost Insurance, the loan Senior, the portfolio cost Management, and a
// purchase and sale of both the property and the portfolio. Both DCFs run yearly from 1/1/2008
// to 1/1/2010 at 8 %.
class RowKindsModel {
 public:
  RowKindsModel() {
    testing::KnowPounds();
    portfolio.CurrencyCode = "GBP";
    portfolio.ExchangeRates = "(local)";
    property.Name = "Alpha";
    property.CurrencyCode = "GBP";
    VTenure& tenure = AddTenure("Ground Lease");
    for (const auto& [name, tenant, rent] :
         {std::tuple{"U1", "Acme", 10000.0}, std::tuple{"U2", "Bolt", 20000.0}}) {
      std::unique_ptr<VUnit> unit = property.Units.NewUnit();
      unit->Name = name;
      testing::LetUnitModel::LetYearlyInAdvance(*unit, tenant, rent);
      unit->TenureRef.SetObject(tenure);
      property.Units.Add(unit.release());
    }
    std::unique_ptr<VCost> cost = property.Costs.NewCost();
    cost->Name = "Insurance";
    cost->Amount = 1000;
    property.Costs.Add(cost.release());
    auto* loan = new VLoan(&property.Finance.Loans);
    loan->Name = "Senior";
    loan->Amount = 500000;
    loan->DebitRate = 6;
    loan->StartDate = Day(1, 1, 2008);
    property.Finance.Loans.Add(loan);
    auto management = std::make_unique<VPortfolioCost>();
    management->Name = "Management";
    management->Amount = 500;
    portfolio.Costs.Add(management.release());
    for (VInvestment* investment :
         {static_cast<VInvestment*>(&property), static_cast<VInvestment*>(&portfolio)}) {
      investment->Purchase.Method = TManualAuto::Manual;
      investment->Purchase.Gross = Money::FromDouble(1000000);
      investment->Sale.Method = TManualAuto::Manual;
      investment->Sale.NetNet = Money::FromDouble(1000000);
      testing::YearlyDCF(*investment->DCF, Day(1, 1, 2008), Day(1, 1, 2010));
    }
    portfolio.Purchase.Aggregate = true;
    portfolio.Sale.Aggregate = true;
  }

  // The whole model as its saved document.
  std::string Document() { return testing::ModelDocumentText(data); }

  VData data;
  VPortfolio& portfolio = data.Model.Portfolio;
  VProperty& property = portfolio.Properties.AddProperty();

 private:
  VTenure& AddTenure(const std::string& name) {
    VTenure& tenure = testing::LetUnitModel::AddLeasehold(property, name);
    tenure.RequireHeadLease().HeadRentPercentage = 10;
    return tenure;
  }
};

// The first line in which two documents differ, empty when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream first(a);
  std::istringstream second(b);
  std::string line;
  std::string other;
  while (std::getline(first, line)) {
    if (!std::getline(second, other) || line != other) return line + " | " + other;
  }
  return std::getline(second, other) ? "| " + other : "";
}

// A kind of grid row: where it is, and for one with an editor, the edit confirmed in it and a
// text the grid then shows.
struct RowKind {
  const char* name;
  bool portfolio;  // in the portfolio's DCF, else the property's
  bool projections;
  std::function<bool(const VCustomRow&)> is;
  ModalScript::Step edit;
  QString shown;
};

template <typename T>
bool Is(const VCustomRow& row) {
  return dynamic_cast<const T*>(&row) != nullptr;
}

template <typename Item>
bool IsItemRowOf(const VCustomRow& row) {
  const auto* item = dynamic_cast<const VGrossRentItemRow*>(&row);
  return item != nullptr && dynamic_cast<const Item*>(item->Source) != nullptr;
}

const RowKind kRowKinds[] = {
    {"Unit", false, false, Is<VGrossRentRow>, testing::Answer("Tenant", "Acme Holdings", "OK"),
     "Acme Holdings"},
    {"HeadLease", false, false, Is<VHeadRentRow>, testing::Answer("Name", "Long Lease", "OK"),
     "Long Lease"},
    {"Cost", false, false, Is<VCostRow>, testing::Answer("Name", "Buildings Insurance", "OK"),
     "Buildings Insurance"},
    {"Loan", false, false, Is<VLoanRow>, testing::Answer("Rate", "9", "OK"), ""},
    {"PropertyPurchaseSale", false, false, Is<VPropertyTransactionRow>,
     testing::Answer("PurchaseGross", "900000", "OK"),
     QString::fromUtf8("-\xC2\xA3"
                       "900,000")},
    {"HeadLeaseItem", false, false, IsItemRowOf<VTenure>,
     testing::Answer("Name", "Long Lease", "OK"), "Long Lease"},
    {"CostItem", false, false, IsItemRowOf<VCost>,
     testing::Answer("Name", "Buildings Insurance", "OK"), "Buildings Insurance"},
    {"Band", false, false, Is<VBandRow>, nullptr, ""},
    {"PropertyProjection", false, true, Is<VPropertyProjectionRow>, nullptr, ""},
    {"PortfolioCost", true, false, Is<VPortfolioCostRow>,
     testing::Answer("Name", "Fund Management", "OK"), "Fund Management"},
    {"PortfolioCostItem", true, false, IsItemRowOf<VPortfolioCost>,
     testing::Answer("Name", "Fund Management", "OK"), "Fund Management"},
    {"PortfolioPurchaseSale", true, false, Is<VPortfolioTransactionRow>,
     testing::Answer("PurchaseGross", "900000", "OK"),
     QString::fromUtf8("-\xC2\xA3"
                       "900,000")},
    {"PortfolioProjection", true, true, Is<VPortfolioProjectionRow>, nullptr, ""},
};

// The DCF window open on the model, over the property's or the portfolio's DCF as the window
// builds it, showing every row.
class DCFWindow {
 public:
  explicit DCFWindow(const RowKind& shown)
      : kind(shown), dcf(kind.portfolio ? GetDCF(model.portfolio) : GetDCF(model.property)) {
    const VModelOptions& options = model.data.Model.Options;
    if (kind.portfolio)
      builder = std::make_unique<VPortfolioDCFBuilder>(model.portfolio, options, dcf);
    else
      builder = std::make_unique<VPropertyDCFBuilder>(model.property, options, dcf);
    VSilentProgress progress;
    EXPECT_TRUE(dcf.Build(*builder, progress));
    form.Bind(dcf, *builder, controller, "GBP", options);
    form.resize(1100, 620);
    form.show();
    if (kind.projections) form.findChild<QCheckBox*>("btnProjections")->click();
    QApplication::processEvents();
  }

  // The grid's cell of the first row of the kind, in the second period column (whose date the
  // exit reports take).
  QModelIndex Cell() const {
    for (int r = 1; r < dcf.Grid.GetRowCount(); ++r)
      if (kind.is(dcf.Grid.GetRow(r))) return form.GridModel().index(r - 1, 3);
    ADD_FAILURE() << "no " << kind.name << " row";
    return {};
  }

  // The enabled entries of the row's pop-up menu.
  QStringList Commands() const {
    const std::unique_ptr<QMenu> menu(form.RowMenu()->NewMenu(Cell().row() + 1, 3));
    QStringList commands;
    for (QAction* action : menu->actions())
      if (action->isVisible() && !action->isSeparator() && action->isEnabled())
        commands << action->text();
    return commands;
  }

  testing::DCFSystem system;
  RowKindsModel model;
  const RowKind& kind;
  VDCF& dcf;
  std::unique_ptr<VCustomDCFBuilder> builder;
  TPortfolioDCFController controller;
  TDCFDlgForm form;
};

// The issue as reported: Edit... on a unit's row, then Escape in the unit's dialog.
TEST(DCFWindowRowCommands, EditOnAUnitRowThenEscapeLeavesTheWindowWhole) {
  DCFWindow window(kRowKinds[0]);
  window.form.setWindowTitle("Discounted Cashflow - Property");
  const int rows = window.form.GridModel().rowCount();
  const std::vector<QString> texts = AllTexts(window.form.GridModel());
  {
    ModalScript script({[](QDialog& dialog) { testing::PressKey(dialog, Qt::Key_Escape); }});
    ASSERT_TRUE(ChooseFromPopUp(window.form.Grid(), window.Cell(), "&Edit..."));
    EXPECT_EQ(script.captions, std::vector<QString>{"Unit"});
  }
  EXPECT_EQ(window.dcf.Grid.GetRowCount(), rows + 1);
  EXPECT_EQ(window.form.GridModel().rowCount(), rows);
  EXPECT_EQ(AllTexts(window.form.GridModel()), texts);
  QApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(window.form, "dcf_dialog_after_cancel.png"));
  EXPECT_EQ(window.system.boxes.errors, std::vector<std::string>{});
}

// The first row of the grid captioned caption with a figure in the first period column, in the
// engine grid's numbering.
int FigureRow(const VDCF& dcf, const std::string& caption) {
  for (int r = 1; r < dcf.Grid.GetRowCount(); ++r)
    if (dcf.Grid.GetText(0, r) == caption && !dcf.Grid.GetText(2, r).empty()) return r;
  return -1;
}

// A head lease changed through the tenure button of a unit's editor stands when the unit's editor
// is then cancelled, so the window shows it at once: the total head rent, 10 % of the units'
// 10,000 and 20,000 a year, 3,000, becomes 20 %, 6,000, in each year of the DCF.
TEST(DCFWindowRowCommands, ATenureChangedInsideACancelledUnitEditorIsShownAtOnce) {
  DCFWindow window(kRowKinds[0]);
  const int headRent = FigureRow(window.dcf, "Head Rent");
  ASSERT_GT(headRent, 0);
  const auto yearOf = [&](int column) {
    const QAbstractItemModel& grid = window.form.GridModel();
    return grid.data(grid.index(headRent - 1, column));
  };
  const QString pounds = QString::fromUtf8("\xC2\xA3");
  ASSERT_EQ(yearOf(2).toString(), "-" + pounds + "3,000");
  const QString npv = window.form.findChild<QLineEdit*>("NPV")->text();
  {
    ModalScript script({[](QDialog& unit) {
                          testing::Click(unit, "btnEditSuperiorInterest");
                          testing::PressKey(unit, Qt::Key_Escape);
                        },
                        testing::Answer("HeadRentPercentage", "20", "OK")});
    ASSERT_TRUE(ChooseFromPopUp(window.form.Grid(), window.Cell(), "&Edit..."));
    ASSERT_EQ(script.captions.size(), 2u);
    EXPECT_EQ(script.captions[0], "Unit");
  }
  for (VTenure* tenure : window.model.property.Tenures.Items()) {
    if (tenure->HasHeadLease()) {
      EXPECT_EQ(tenure->RequireHeadLease().HeadRentPercentage, 20);
    }
  }
  EXPECT_GT(window.system.Controller().modified, 0);
  EXPECT_EQ(yearOf(2).toString(), "-" + pounds + "6,000");
  EXPECT_EQ(yearOf(3).toString(), "-" + pounds + "6,000");
  EXPECT_NE(window.form.findChild<QLineEdit*>("NPV")->text(), npv);
  EXPECT_EQ(window.system.boxes.errors, std::vector<std::string>{});
}

enum class TAnswer { OK, Cancel };

class DCFRowCommands : public ::testing::TestWithParam<std::tuple<RowKind, TAnswer>> {
 protected:
  DCFWindow window{std::get<0>(GetParam())};
  const RowKind& kind = window.kind;
  TDCFDlgForm& form = window.form;
};

// Whatever a command opens is answered OK, or Cancel by Escape; a confirmed editor has its row's
// edit made. Calculations keep their working in the model (the units' automatic rental profiles,
// which the head lease's editor also rebuilds to show its gearing), so the model is compared as
// the window's recalculation leaves it.
TEST_P(DCFRowCommands, CancelLeavesModelAndWindowAsTheyWereAndOKShowsTheChange) {
  const TAnswer answer = std::get<1>(GetParam());
  const QStringList commands = window.Commands();
  ASSERT_FALSE(commands.isEmpty());
  EXPECT_EQ(commands.contains("&Edit..."), kind.edit != nullptr)
      << commands.join(", ").toStdString();
  const ModalScript::Step close = [answer](QDialog& dialog) {
    if (answer == TAnswer::OK)
      dialog.accept();
    else
      testing::PressKey(dialog, Qt::Key_Escape);
  };
  for (const QString& command : commands) {
    SCOPED_TRACE(command.toStdString());
    const std::string document = window.model.Document();
    const std::vector<QString> texts = AllTexts(form.GridModel());
    const int rows = form.GridModel().rowCount();
    const bool edits = command == "&Edit..." && answer == TAnswer::OK;
    const int modified = window.system.Controller().modified;
    {
      ModalScript script({edits ? kind.edit : close});
      ASSERT_TRUE(ChooseFromPopUp(form.Grid(), window.Cell(), command));
      EXPECT_LE(script.captions.size(), 1u);
      EXPECT_EQ(script.unscripted, 0);
    }
    EXPECT_EQ(window.system.boxes.errors, std::vector<std::string>{});
    ASSERT_EQ(form.GridModel().rowCount(), rows);
    EXPECT_EQ(window.system.Controller().modified, modified + (edits ? 1 : 0))
        << "a confirmed edit marks the model changed";
    if (edits) {
      EXPECT_NE(AllTexts(form.GridModel()), texts);
      if (!kind.shown.isEmpty()) {
        EXPECT_TRUE(std::ranges::count(AllTexts(form.GridModel()), kind.shown) > 0)
            << kind.shown.toStdString();
      }
      EXPECT_NE(FirstDifference(window.model.Document(), document), "");
    } else {
      EXPECT_EQ(AllTexts(form.GridModel()), texts);
      form.findChild<QAction*>("FileRecalc")->trigger();
      EXPECT_EQ(FirstDifference(window.model.Document(), document), "");
      EXPECT_EQ(AllTexts(form.GridModel()), texts);
    }
    // Painted again, the window reads every row it shows.
    form.repaint();
    QApplication::processEvents();
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<RowKind, TAnswer>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == TAnswer::OK ? "OK" : "Cancel");
}

INSTANTIATE_TEST_SUITE_P(EveryRowKind, DCFRowCommands,
                         ::testing::Combine(::testing::ValuesIn(kRowKinds),
                                            ::testing::Values(TAnswer::OK, TAnswer::Cancel)),
                         CaseName);

}  // namespace
}  // namespace brantor
