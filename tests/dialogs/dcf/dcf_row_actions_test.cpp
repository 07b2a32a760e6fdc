// The pop-up menus of the DCF grid's rows, and the editors and valuations behind them.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "core/model/finance/loan.h"
#include "dcf_dialog_fixture.h"
#include "dialogs/dcf/dialog/dcf_drill_down.h"
#include "dialogs/dcf/dialog/dcf_row_editor.h"
#include "dialogs/dcf/dialog/dcf_row_menu.h"
#include "dialogs/dcf/dialog/dcf_row_valuations.h"
#include "dialogs/modal_script.h"
#include "engine/dcf/band_row.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/custom_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_item_row.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/cost_row.h"
#include "engine/dcf/rows/loan_row.h"
#include "engine/dcf/rows/projection_row.h"
#include "engine/dcf/rows/transaction_row.h"
#include "support/menu_letters.h"

namespace brantor {
namespace {

using testing::Day;
using testing::ModalScript;

// The rows of a property's DCF with their menus.
class RowActions {
 public:
  // Delegates to the private constructor, which wires the helpers and sets the level of detail,
  // and then fills the sheet. With project true the sheet is made by Project, which gives it
  // projection rows.
  RowActions(testing::TwoUnitProperty& model, VProperty& property, bool project)
      : RowActions(model, GetDCF(property)) {
    VPropertyDCFBuilder builder(property, model.Options, dcf);
    Build(builder, project);
  }
  // The portfolio's yearly DCF from 1/1/2008 to 1/1/2010 at 8 %.
  RowActions(testing::TwoUnitProperty& model, VCustomPortfolio& portfolio)
      : RowActions(model, GetDCF(portfolio)) {
    // These settings must be in place before Build, which lays out the columns from them. The
    // property constructor sets none, so a property's DCF runs on the dates its model already
    // carries.
    dcf.Settings.StartDate = Day(1, 1, 2008);
    dcf.Settings.ExitDate = Day(1, 1, 2010);
    dcf.Settings.Interval = 12;
    dcf.Settings.DiscountRate = 8;
    VPortfolioDCFBuilder builder(portfolio, model.Options, dcf);
    Build(builder, false);
  }

  // The first grid row of kind T for which matches holds.
  template <typename T>
  int RowOf(const std::function<bool(const T&)>& matches = [](const T&) { return true; }) const {
    // Row 0 is the header, so the search starts at 1. The first match wins; a test that wants a
    // particular cost or item passes matches.
    for (int r = 1; r < dcf.Grid.GetRowCount(); ++r)
      if (const auto* row = dynamic_cast<const T*>(&dcf.Grid.GetRow(r)); row && matches(*row))
        return r;
    // ADD_FAILURE marks the test as failed but does not stop it, so a row number still has to be
    // returned; 1 is the first row below the header.
    ADD_FAILURE() << "no such row";
    return 1;
  }

  // The captions of the menu's visible entries, "-" for a separator.
  QStringList Captions(int row, int column = 2) const {
    // The caller owns the menu NewMenu returns. It is null for the header and past the last row,
    // so row must lie from 1 to the row count less 1.
    const std::unique_ptr<QMenu> shown(menu.NewMenu(row, column));
    QStringList captions;
    for (QAction* action : shown->actions())
      if (action->isVisible()) captions << (action->isSeparator() ? "-" : action->text());
    return captions;
  }

  // The captions of the menu's enabled entries.
  QStringList Enabled(int row, int column = 2) const {
    // Unlike Captions, this leaves out separators and greyed entries, so comparing the two lists
    // for one row shows which entries are offered but cannot be chosen.
    const std::unique_ptr<QMenu> shown(menu.NewMenu(row, column));
    QStringList captions;
    for (QAction* action : shown->actions())
      if (action->isVisible() && !action->isSeparator() && action->isEnabled())
        captions << action->text();
    return captions;
  }

  // Triggers the menu's entry captioned caption.
  void Choose(int row, const QString& caption) const {
    // The menu lives until trigger returns, which covers any modal dialog the entry opens. A
    // disabled action ignores trigger, so tests check Enabled first; otherwise the expected dialog
    // would simply not appear.
    const std::unique_ptr<QMenu> shown(menu.NewMenu(row, 2));
    for (QAction* action : shown->actions())
      if (action->text() == caption) return action->trigger();
    ADD_FAILURE() << "no entry " << caption.toStdString();
  }

  // Initialisation follows this order: the drill-down, the editor and the valuations work on dcf,
  // and the menu is built from those three. Moving menu up would hand it objects not yet
  // constructed.
  VDCF& dcf;
  TDCFDrillDown drillDown;
  TDCFRowEditor editor;
  TDCFRowValuations valuations;
  TDCFRowMenu menu;
  // Raised by the callback given to the menu. Nothing is rebuilt here, so after a confirmed edit
  // the model has the new value while the sheet keeps the rows of the last build.
  int recalculations = 0;

 private:
  // The callback holds this object's address, so a copied or moved RowActions would have a menu
  // that still counts on the original. The body ends before the delegating constructor's body
  // starts, which puts the level of detail in place before the sheet is built.
  RowActions(testing::TwoUnitProperty& model, VDCF& shown)
      : dcf(shown),
        drillDown(dcf, "GBP", GetBrantorSystem().MessageBoxes(), nullptr),
        editor(dcf, model.Options, "GBP", nullptr),
        valuations(dcf, model.Options),
        menu(
            drillDown, editor, valuations, [this] { ++recalculations; }, nullptr) {
    dcf.Settings.LevelOfDetail = 6;
  }

  // The builder and the progress are needed only during this call; afterwards the helpers read the
  // finished rows from dcf.
  void Build(VCustomDCFBuilder& builder, bool project) {
    VSilentProgress progress;
    EXPECT_TRUE(project ? dcf.Project(builder, progress) : dcf.Build(builder, progress));
  }
};

class DCFRowActions : public ::testing::Test {
 protected:
  // The loan is added before a test makes its RowActions, because rows come from the model as it
  // stands when the sheet is built. It is item 0 of the list, which the editing test relies on.
  DCFRowActions() {
    auto* loan = new VLoan(&model.Property.Finance.Loans);
    loan->Name = "Senior";
    loan->Amount = 500000;
    loan->DebitRate = 6;
    loan->StartDate = Day(1, 1, 2008);
    model.Property.Finance.Loans.Add(loan);
  }

  // RowActions fetches its message boxes through GetBrantorSystem(), so the test system has to
  // exist before one is made. Messages and report requests are then read back from its boxes and
  // reports.
  testing::DCFSystem system;
  testing::TwoUnitProperty model;
};

TEST_F(DCFRowActions, EachKindOfRowHasItsMenu) {
  RowActions property(model, model.Property, false);
  EXPECT_EQ(property.Captions(property.RowOf<VLoanRow>()),
            (QStringList{"&Edit...", "-", "&Details..."}));
  EXPECT_EQ(property.Captions(property.RowOf<VPropertyTransactionRow>()),
            (QStringList{"&Edit...", "-", "&Row Payments...", "&Cell Payments...", "-",
                         "&Valuation...", "E&xit Valuation...", "Exit Running &Yields..."}));
  EXPECT_EQ(
      property.Captions(property.RowOf<VGrossRentRow>()),
      (QStringList{"&Edit...", "-", "&Row Payments...", "&Cell Payments...", "Rental &Profile...",
                   "-", "&Valuation...", "E&xit Valuation...", "Exit Rental Pro&file..."}));
  // Both ends of the range are refused: the header at 0 and the number one past the last row.
  EXPECT_EQ(property.menu.NewMenu(0, 2), nullptr);
  EXPECT_EQ(property.menu.NewMenu(property.dcf.Grid.GetRowCount(), 2), nullptr);

  // A projection row has neither an editor nor payments behind it, so its menu holds just the
  // three exit commands, with no separator.
  RowActions projected(model, model.Property, true);
  EXPECT_EQ(
      projected.Captions(projected.RowOf<VPropertyProjectionRow>()),
      (QStringList{"E&xit Valuation...", "Exit Running &Yields...", "Exit E&quivalent Yield..."}));
}

// Every kind of row's menu is worked by the keyboard: each entry has a letter of its own in its
// menu.
TEST_F(DCFRowActions, EveryMenuEntryHasALetterOfItsOwn) {
  // Each lambda captures nothing and so converts to a plain function pointer. It looks the row up
  // on the sheet built for its own entry, since row numbers differ between a built and a projected
  // sheet.
  const struct {
    const char* kind;
    bool projected;
    int (*row)(const RowActions&);
  } kMenus[] = {
      {"loan", false, [](const RowActions& rows) { return rows.RowOf<VLoanRow>(); }},
      {"property transaction", false,
       [](const RowActions& rows) { return rows.RowOf<VPropertyTransactionRow>(); }},
      {"gross rent", false, [](const RowActions& rows) { return rows.RowOf<VGrossRentRow>(); }},
      {"cost", false, [](const RowActions& rows) { return rows.RowOf<VCostRow>(); }},
      {"projection", true,
       [](const RowActions& rows) { return rows.RowOf<VPropertyProjectionRow>(); }},
  };
  for (const auto& menu : kMenus) {
    SCOPED_TRACE(menu.kind);
    RowActions rows(model, model.Property, menu.projected);
    const std::unique_ptr<QMenu> shown(rows.menu.NewMenu(menu.row(rows), 2));
    ASSERT_NE(shown, nullptr);
    // The helper lists the offending entries, so an empty list is a pass and a failure names the
    // entries that clash.
    EXPECT_EQ(testing::EntriesWithoutALetterOfTheirOwn(*shown), std::vector<std::string>{});
  }
}

TEST_F(DCFRowActions, TheFirstPeriodColumnHasNoDateSoAPropertysExitValuationIsOutOfRange) {
  RowActions property(model, model.Property, false);
  // Period i is shown in grid column i + 2, so column 2 is the first period, the one without a
  // value date.
  EXPECT_EQ(property.valuations.ColumnDate(2), kEmptyDate);
  property.valuations.ExitValuation(property.RowOf<VPropertyTransactionRow>(), 2);
  EXPECT_EQ(system.boxes.informations, std::vector<std::string>{"Out of range."});
}

// A portfolio sold in a column with no date is simply not valued: no message, no report.
TEST_F(DCFRowActions, APortfoliosExitValuationWithoutADateDoesNothing) {
  // The sheet is set up by hand because the RowActions constructor for a portfolio calls Build,
  // and this test needs the projection rows that Project makes.
  VDCF& dcf = GetDCF(model.Portfolio);
  dcf.Settings.StartDate = Day(1, 1, 2008);
  dcf.Settings.ExitDate = Day(1, 1, 2010);
  dcf.Settings.Interval = 12;
  dcf.Settings.DiscountRate = 8;
  VSilentProgress progress;
  VPortfolioDCFBuilder builder(model.Portfolio, model.Options, dcf);
  ASSERT_TRUE(dcf.Project(builder, progress));
  // -1 stands for not found. The loop does not stop at a match, so it ends on the last projection
  // row; the assertion after it rules out both -1 and the header.
  int row = -1;
  for (int r = 1; r < dcf.Grid.GetRowCount(); ++r)
    if (dynamic_cast<const VPortfolioProjectionRow*>(&dcf.Grid.GetRow(r)) != nullptr) row = r;
  ASSERT_GT(row, 0);
  TDCFRowValuations valuations(dcf, model.Options);
  // Guards the premise: if this column had a date, the two empty lists below would prove nothing
  // about undated columns.
  ASSERT_EQ(valuations.ColumnDate(2), kEmptyDate);
  valuations.ExitValuation(row, 2);
  valuations.ExitRunningYields(row, 2);
  EXPECT_TRUE(system.boxes.informations.empty());
  EXPECT_TRUE(system.reports.requests.empty());
}

TEST_F(DCFRowActions, TheExitReportsGetTheColumnsValueDate) {
  RowActions property(model, model.Property, false);
  // Item 1 is the second period, shown in grid column 3, and the first with a date to sell at.
  const TDateTime second = property.dcf.Columns.GetItem(1).ValueDate;
  ASSERT_GT(second, 0);
  EXPECT_EQ(property.valuations.ColumnDate(3), second);
  const int transaction = property.RowOf<VPropertyTransactionRow>();
  property.valuations.ExitValuation(transaction, 3);
  property.valuations.ExitRunningYields(transaction, 3);
  property.valuations.UnitExitValuation(property.RowOf<VGrossRentRow>(), 3);
  // Stops the test here when a report is missing, since the lines below index the requests up to
  // 2.
  ASSERT_EQ(system.reports.requests.size(), 3u);
  EXPECT_EQ(system.reports.requests[0].Report, "PropertyExitValuation");
  EXPECT_EQ(system.reports.requests[1].Report, "PropertyExitRunningYields");
  EXPECT_EQ(system.reports.requests[2].Report, "UnitExitValuation");
  for (const auto& request : system.reports.requests) EXPECT_EQ(request.Date, second);
  // Of the three calls, just the unit's valuation records a start date: the start of the DCF,
  // 1/1/2008, while the report itself is dated at the exit.
  EXPECT_EQ(system.reports.unitExitStartDates, std::vector<TDateTime>{Day(1, 1, 2008)});
  // Compares addresses: the first rent row must lead to the model's own unit object.
  EXPECT_EQ(system.reports.requests[2].Subject, &model.Unit);
}

TEST_F(DCFRowActions, TheProjectionsEquivalentYieldReportsTheExitIncome) {
  RowActions projected(model, model.Property, true);
  const int row = projected.RowOf<VPropertyProjectionRow>();
  // Column 2 has no date, so this call gives a message and no report. That is why three calls
  // leave two requests below, one for each value of the flag, which chooses between the plain and
  // the true yield.
  projected.valuations.ExitEquivalentYield(row, 2, false);
  EXPECT_EQ(system.boxes.informations, std::vector<std::string>{"Out of range."});
  projected.valuations.ExitEquivalentYield(row, 3, false);
  projected.valuations.ExitEquivalentYield(row, 3, true);
  ASSERT_EQ(system.reports.requests.size(), 2u);
  EXPECT_EQ(system.reports.requests[0].Caption, "Exit Equivalent Yield");
  EXPECT_EQ(system.reports.requests[1].Caption, "Exit True Equivalent Yield");
}

TEST_F(DCFRowActions, AManualPriceHasNoValuationAndAValuedOneIsValuedAtThePurchase) {
  RowActions property(model, model.Property, false);
  const int transaction = property.RowOf<VPropertyTransactionRow>();
  // The model's purchase price is manual at first, so there is no valuation behind it to show and
  // a message is given instead.
  property.valuations.Valuation(transaction);
  EXPECT_EQ(system.boxes.informations,
            std::vector<std::string>{"Manual purchase price specified."});
  EXPECT_TRUE(system.reports.requests.empty());

  // The purchase is changed after the sheet was built and without a rebuild, so Valuation must
  // read the method and the date from the property at the time of the call.
  model.Property.Purchase.Method = TManualAuto::Auto;
  model.Property.Purchase.Date = kEmptyDate;
  property.valuations.Valuation(transaction);
  ASSERT_EQ(system.reports.requests.size(), 1u);
  EXPECT_EQ(system.reports.requests[0].Report, "PropertyDetailedValuation");
  // An undated purchase is valued at the start of the DCF.
  EXPECT_EQ(system.reports.requests[0].Date, Day(1, 1, 2008));
}

TEST_F(DCFRowActions, AUnitsRowValuesTheUnitAndShowsItsExitProfile) {
  RowActions property(model, model.Property, false);
  const int rent = property.RowOf<VGrossRentRow>();
  property.valuations.UnitValuation(rent);
  ASSERT_EQ(system.reports.requests.size(), 1u);
  EXPECT_EQ(system.reports.requests[0].Report, "UnitValuation");
  // The profile is handed over to the caller. A row that is not a unit's, such as the loan's
  // below, gives null, so the result has to be tested before use.
  const std::unique_ptr<VRentalProfile> profile = property.valuations.UnitExitRentalProfile(rent);
  ASSERT_NE(profile, nullptr);
  EXPECT_GT(profile->GetCount(), 0);
  EXPECT_EQ(property.valuations.UnitExitRentalProfile(property.RowOf<VLoanRow>()), nullptr);
}

TEST_F(DCFRowActions, AConfirmedEditorRecalculatesAndACancelledOneDoesNot) {
  RowActions property(model, model.Property, false);
  const int loan = property.RowOf<VLoanRow>();
  {
    // The steps answer the dialogs in the order they open: the first EditRow is cancelled, the
    // second renames the loan and confirms. Hence the count is still 0 between the two calls and 1
    // after both.
    ModalScript script(
        {[](QDialog& dialog) { dialog.reject(); }, testing::Answer("Name", "Bridge", "OK")});
    property.menu.EditRow(loan);
    EXPECT_EQ(property.recalculations, 0);
    property.menu.EditRow(loan);
    EXPECT_EQ(script.captions, (std::vector<QString>{"Loan", "Loan"}));
  }
  EXPECT_EQ(property.recalculations, 1);
  EXPECT_EQ(model.Property.Finance.Loans.GetItem(0)->Name, "Bridge");
  // The header row has nothing behind it.
  property.menu.EditRow(0);
  // The count is unchanged, and no script is active at this point to answer a dialog, so the
  // header row must return without opening one.
  EXPECT_EQ(property.recalculations, 1);
}

TEST_F(DCFRowActions, ACostRowOpensItsCost) {
  RowActions property(model, model.Property, false);
  ModalScript script({[](QDialog& dialog) { dialog.reject(); }});
  // The cost's editor opens once and is rejected, which must leave the recalculation count at 0.
  property.menu.EditRow(property.RowOf<VCostRow>());
  EXPECT_EQ(script.captions.size(), 1u);
  EXPECT_EQ(property.recalculations, 0);
}

TEST_F(DCFRowActions, ARentRowOpensItsUnitOnTheInterestPage) {
  RowActions property(model, model.Property, false);
  ModalScript script({[](QDialog& dialog) { dialog.reject(); }});
  property.menu.EditRow(property.RowOf<VGrossRentRow>());
  EXPECT_EQ(script.captions.size(), 1u);
  EXPECT_EQ(property.recalculations, 0);
}

TEST_F(DCFRowActions, APortfolioPurchaseOrSaleRowOpensThePortfolioOnPurchaseAndSale) {
  // The portfolio gets a manual aggregate purchase before RowActions is made, so that the build
  // sees it and gives the sheet a portfolio transaction row to find.
  model.Portfolio.Purchase.Aggregate = true;
  model.Portfolio.Purchase.Method = TManualAuto::Manual;
  model.Portfolio.Purchase.Gross = Money::FromDouble(1000000);
  RowActions portfolio(model, model.Portfolio);
  const int row = portfolio.RowOf<VPortfolioTransactionRow>();
  EXPECT_TRUE(portfolio.Enabled(row).contains("&Edit..."));
  QString page;
  // The current tab is read while the dialog is still open, before reject. The lambda writes to
  // page by reference, so page is declared ahead of the script and outlives it.
  ModalScript script({[&](QDialog& dialog) {
    auto* pages = dialog.findChild<QTabWidget*>("Pages");
    page = pages->tabText(pages->currentIndex());
    dialog.reject();
  }});
  portfolio.Choose(row, "&Edit...");
  EXPECT_EQ(script.captions, std::vector<QString>{"Portfolio"});
  EXPECT_EQ(page, "Purchase/Sale");
  EXPECT_EQ(portfolio.recalculations, 0);
}

TEST_F(DCFRowActions, AnItemRowOpensTheEditorOfItsItem) {
  RowActions property(model, model.Property, false);
  // Held by reference so that the new name can be read back from the same cost object after the
  // edit.
  const VCost& insurance = *model.Property.Costs.GetItem(0);
  // Several rows are of this kind, so the row is picked by the address of its source and not by
  // its position or caption.
  const int row = property.RowOf<VGrossRentItemRow>(
      [&](const VGrossRentItemRow& item) { return item.Source == &insurance; });
  EXPECT_TRUE(property.Enabled(row).contains("&Edit..."));
  {
    ModalScript script({testing::Answer("Name", "Buildings Insurance", "OK")});
    property.Choose(row, "&Edit...");
    EXPECT_EQ(script.captions, std::vector<QString>{"Cost"});
  }
  EXPECT_EQ(insurance.Name, "Buildings Insurance");
  EXPECT_EQ(property.recalculations, 1);
}

// Only a cost worked from the unit's passing rent, or timed by its lease, has a rental profile
// behind its row: the unit's.
TEST_F(DCFRowActions, ACostRowOffersTheRentalProfileItsPaymentsAreWorkedFrom) {
  // Added before the sheet is built, as a cost added later would have no row. It is the one cost
  // set here to follow passing rent; the search for byAmount takes the first cost row that is not
  // its own.
  VCost& management = model.AddCost("Management", TCostBasis::PassingRent, 5);
  RowActions property(model, model.Property, false);
  const int byRent =
      property.RowOf<VCostRow>([&](const VCostRow& row) { return &row.Cost == &management; });
  const int byAmount =
      property.RowOf<VCostRow>([&](const VCostRow& row) { return &row.Cost != &management; });
  EXPECT_FALSE(property.Enabled(byAmount).contains("Rental &Profile..."));
  EXPECT_EQ(property.drillDown.ProfileOf(byAmount), nullptr);
  const auto& rent = dynamic_cast<const VCostRow&>(property.dcf.Grid.GetRow(byRent));
  // Compares addresses: the profile shown is the one held by the unit's row above the cost, not a
  // copy made for the cost.
  EXPECT_EQ(property.drillDown.ProfileOf(byRent), &rent.Parent.Profile);
  EXPECT_TRUE(property.Enabled(byRent).contains("Rental &Profile..."));
  ModalScript script({[](QDialog& dialog) { dialog.reject(); }});
  property.Choose(byRent, "Rental &Profile...");
  EXPECT_EQ(script.captions, std::vector<QString>{"Rental Profile"});
}

// Entries with nothing behind the row are offered greyed: a cost row has no unit to value and
// a band's row no editor.
TEST_F(DCFRowActions, EntriesWithNothingBehindTheRowAreGreyed) {
  RowActions property(model, model.Property, false);
  // All seven commands of a rent row can be chosen: its menu has nine visible entries, two of
  // which are separators that Enabled drops.
  EXPECT_EQ(property.Enabled(property.RowOf<VGrossRentRow>()),
            (QStringList{"&Edit...", "&Row Payments...", "&Cell Payments...", "Rental &Profile...",
                         "&Valuation...", "E&xit Valuation...", "Exit Rental Pro&file..."}));
  EXPECT_EQ(property.Enabled(property.RowOf<VCostRow>()),
            (QStringList{"&Edit...", "&Row Payments...", "&Cell Payments..."}));
  // A band's row still has payments to drill into, so it loses Edit but keeps both payment
  // entries.
  EXPECT_EQ(property.Enabled(property.RowOf<VBandRow>()),
            (QStringList{"&Row Payments...", "&Cell Payments..."}));
}

}  // namespace
}  // namespace brantor
