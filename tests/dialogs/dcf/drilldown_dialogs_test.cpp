// The read-only windows behind a DCF's figures and the term, indexation and loan-account dialogs.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardItemModel>

#include "core/model/finance/loan.h"
#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/indexation_events.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/error.h"
#include "dcf_dialog_fixture.h"
#include "dialogs/dcf/accounts/loan_account_dialog.h"
#include "dialogs/dcf/accounts/term_dialog.h"
#include "dialogs/dcf/drilldown/cell_dialog.h"
#include "dialogs/dcf/drilldown/cost_events_dialog.h"
#include "dialogs/dcf/drilldown/drilldown_tables.h"
#include "dialogs/dcf/drilldown/memo_dialog.h"
#include "dialogs/dcf/drilldown/rental_profile_dialog.h"
#include "dialogs/dcf/drilldown/row_dialog.h"
#include "dialogs/dcf/grid/copyable_table_view.h"
#include "engine/dcf/cell.h"
#include "engine/dcf/row.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using testing::Day;
using Lines = std::vector<std::vector<std::string>>;

// The texts a dialog's grid shows, line by line.
Lines Shown(const QAbstractItemModel& model) {
  Lines lines;
  // Model rows only, as the header captions are no row of the model and are read by Headers. A
  // grid with columns but no rows gives no lines at all, which is why the tests compare an empty
  // grid with Lines{}. The text comes from the default display role, so what is compared is the
  // formatted figure the user sees, not the stored number.
  for (int r = 0; r < model.rowCount(); ++r) {
    std::vector<std::string> line;
    for (int c = 0; c < model.columnCount(); ++c)
      line.push_back(model.data(model.index(r, c)).toString().toStdString());
    lines.push_back(line);
  }
  return lines;
}

// The column captions from left to right. They are there even when the grid has no rows, so they
// can be checked on an empty dialog too.
std::vector<std::string> Headers(const QAbstractItemModel& model) {
  std::vector<std::string> headers;
  for (int c = 0; c < model.columnCount(); ++c)
    headers.push_back(model.headerData(c, Qt::Horizontal).toString().toStdString());
  return headers;
}

// gtest builds a new fixture for each test, so KnowPounds has run before the body of any test here
// formats an amount in GBP. The TermDialog tests show no money and do without it.
class DrillDown : public ::testing::Test {
 protected:
  DrillDown() { testing::KnowPounds(); }
};

TEST_F(DrillDown, ARowsPaymentsShowInTheRowsCurrencyUnderOneHeader) {
  VRow row;
  row.CurrencyCode = "GBP";
  row.Payments.AddPayment(Day(1, 1, 2008), 1234.5);
  row.Payments.AddPayment(Day(1, 7, 2008), 20000);
  // The pence in these amounts test the rounding to whole pounds: 1234.5 shows as 1,235, so a half
  // goes up and not to the even 1,234, and 999.4 shows as 999.
  row.Payments.AddPayment(Day(1, 1, 2009), 999.4);
  TRowDlgForm dialog(row);
  EXPECT_EQ(dialog.windowTitle(), "Row Payments");
  EXPECT_EQ(Headers(*dialog.Grid().model()), (std::vector<std::string>{"Date", "Amount"}));
  // The pound sign is its two UTF-8 bytes in a literal of its own. Joined to the digits, the hex
  // escape would swallow them: \xA3 followed by 1 would be read as \xA31.
  EXPECT_EQ(Shown(*dialog.Grid().model()), (Lines{{"01/01/2008",
                                                   "\xC2\xA3"
                                                   "1,235"},
                                                  {"01/07/2008",
                                                   "\xC2\xA3"
                                                   "20,000"},
                                                  {"01/01/2009",
                                                   "\xC2\xA3"
                                                   "999"}}));
  // The temporary row and dialog both live to the end of the full expression, and Shown returns
  // copies of the texts, so nothing compared here refers to a destroyed object.
  EXPECT_EQ(Shown(*TRowDlgForm(VRow()).Grid().model()), Lines{});
}

TEST_F(DrillDown, ACaptionCellOpensEmptyCellPaymentsWithBlankDates) {
  VTextCell caption("Gross Rent");
  TCellDlgForm dialog(&caption);
  EXPECT_EQ(dialog.windowTitle(), "Cell Payments");
  EXPECT_EQ(dialog.Grid().model()->rowCount(), 0);
  EXPECT_EQ(dialog.findChild<QLineEdit*>("StartDate")->text(), "");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EndDate")->text(), "");
}

TEST_F(DrillDown, APaymentCellShowsItsPaymentsAndItsColumnsDates) {
  VPayment first(Day(1, 1, 2008), 10000);
  VPayment second(Day(1, 7, 2008), 5000);
  // The two dates are the column's period, and it is these the dialog shows as start and end. The
  // last payment falls on 01/07/2008, yet EndDate reads 01/01/2009.
  VPaymentCell cell("GBP", ",0", Day(1, 1, 2008), Day(1, 1, 2009));
  cell.AddPayment(first);
  cell.AddPayment(second);
  TCellDlgForm dialog(&cell);
  EXPECT_EQ(Shown(*dialog.Grid().model()), (Lines{{"01/01/2008",
                                                   "\xC2\xA3"
                                                   "10,000"},
                                                  {"01/07/2008",
                                                   "\xC2\xA3"
                                                   "5,000"}}));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("StartDate")->text(), "01/01/2008");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EndDate")->text(), "01/01/2009");
}

// A total row keeps the rows it adds up, not their payments: its cell and row list them gathered,
// in date order, each day's in the order the rows were added.
TEST_F(DrillDown, ATotalRowsCellAndRowListThePaymentsOfTheRowsItAddsUp) {
  VRow rent;
  // July is added before January, so the expected list comes out right only if the payments are
  // sorted by date.
  rent.Payments.AddPayment(Day(1, 7, 2008), 5000);
  rent.Payments.AddPayment(Day(1, 1, 2008), 10000);
  VRow costs;
  costs.Payments.AddPayment(Day(1, 1, 2008), -250);
  // This payment falls exactly on the end of the first period, 01/01/2008 to 01/01/2009. The end
  // date is not part of the period, so the cell's list leaves the payment out while the row's list
  // has it.
  costs.Payments.AddPayment(Day(1, 1, 2009), -300);
  VRow total;
  total.CurrencyCode = "GBP";
  total.SetTextCell(0, "Net Income");
  total.AddRow(rent);
  total.AddRow(costs);
  VDCFColumns columns;
  // The columns must be built before Layout is given them. With 12 and these dates the first value
  // column is the year from 01/01/2008 to 01/01/2009.
  columns.Build(12, Day(1, 1, 2008), Day(1, 1, 2010));
  total.Layout(columns, kFirstValueColumn);

  TCellDlgForm dialog(total, kFirstValueColumn);
  EXPECT_EQ(Shown(*dialog.Grid().model()), (Lines{{"01/01/2008",
                                                   "\xC2\xA3"
                                                   "10,000"},
                                                  {"01/01/2008",
                                                   "-\xC2\xA3"
                                                   "250"},
                                                  {"01/07/2008",
                                                   "\xC2\xA3"
                                                   "5,000"}}));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("StartDate")->text(), "01/01/2008");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EndDate")->text(), "01/01/2009");
  // Column 0 holds the caption set above, so it has no payments to list, even though the row has.
  EXPECT_EQ(Shown(*TCellDlgForm(total, 0).Grid().model()), Lines{});
  // The three payments of the first period and the -300 dated 01/01/2009, which comes last by
  // date.
  EXPECT_EQ(Shown(*TRowDlgForm(total).Grid().model()).size(), 4u);
  EXPECT_EQ(Shown(*TRowDlgForm(total).Grid().model()).back(),
            (std::vector<std::string>{"01/01/2009",
                                      "-\xC2\xA3"
                                      "300"}));
}

TEST_F(DrillDown, ARentalProfileRowNamesItsEventAndBasis) {
  VRentalProfile profile;
  profile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, Day(1, 1, 2005),
                 Money::FromDouble(100000));
  profile.AddRow(TRentEvent::Relet, TRentBasis::FullERV, Day(1, 1, 2015),
                 Money::FromDouble(120000));
  TDCFRentalProfileDlgForm dialog(profile, "GBP");
  EXPECT_EQ(dialog.windowTitle(), "Rental Profile");
  // The column headed Value holds the basis of the rent, such as Full ERV, and not a figure.
  EXPECT_EQ(Headers(*dialog.Grid().model()),
            (std::vector<std::string>{"Date", "Amount", "Event", "Value"}));
  EXPECT_EQ(Shown(*dialog.Grid().model()), (Lines{{"01/01/2005",
                                                   "\xC2\xA3"
                                                   "100,000",
                                                   "Lease Start", "Current"},
                                                  {"01/01/2015",
                                                   "\xC2\xA3"
                                                   "120,000",
                                                   "Relet", "Full ERV"}}));
}

TEST_F(DrillDown, CostEventsListTheirDatesAndKinds) {
  VDCFCostEvents events;
  events.AddEvent(TTriggerEvent::Review, Day(1, 1, 2010));
  events.AddEvent(TTriggerEvent::LandlordBreak, Day(1, 1, 2012));
  TDCFCostEventsDlgForm dialog(events);
  EXPECT_EQ(dialog.windowTitle(), "Cost Events");
  EXPECT_EQ(Shown(*dialog.Grid().model()),
            (Lines{{"01/01/2010", "Review"}, {"01/01/2012", "Landlord Break"}}));
}

TEST_F(DrillDown, TheMemoShowsItsLinesUnderTheCallersCaption) {
  TMemoDlgForm memo("Details", {"Rent 100,000", "Index 3.25%"});
  EXPECT_EQ(memo.windowTitle(), "Details");
  // The lines are joined by a line break, with none after the last.
  EXPECT_EQ(memo.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), "Rent 100,000\nIndex 3.25%");
  EXPECT_TRUE(memo.findChild<QPlainTextEdit*>("Memo1")->isReadOnly());
}

TEST_F(DrillDown, CtrlCCopiesTheSelectedCellsAsTabSeparatedLines) {
  VRow row;
  row.CurrencyCode = "GBP";
  row.Payments.AddPayment(Day(1, 1, 2008), 100);
  row.Payments.AddPayment(Day(1, 1, 2009), 200);
  TRowDlgForm dialog(row);
  TCopyableTableView& grid = dialog.Grid();
  grid.selectAll();
  testing::PressKey(grid, Qt::Key_C, Qt::ControlModifier);
  // The copy takes the texts as shown, pound signs included, and leaves out the headers. Each line
  // ends in a line break, the last one too.
  EXPECT_EQ(QApplication::clipboard()->text(),
            "01/01/2008\t\xC2\xA3"
            "100\n01/01/2009\t\xC2\xA3"
            "200\n");
}

TEST(TermDialog, ReadsAndWritesTermTexts) {
  // A term is written years/months/days, and a number alone means years. Backslashes are accepted
  // but come back as slashes. Months are not carried into years: 0/18/0 stays 18 months and does
  // not become 1/6/0, so the Months box needs a maximum of at least 18, as a QSpinBox clamps what
  // lies beyond its range. The periods name Days first because designated initializers must follow
  // the order in which the members are declared.
  const struct {
    const char* given;
    VPeriod shown;
    const char* taken;
  } cases[] = {
      {"5", {.Days = 0, .Months = 0, .Years = 5}, "5/0/0"},
      {"2\\6\\15", {.Days = 15, .Months = 6, .Years = 2}, "2/6/15"},
      {"2/6/15", {.Days = 15, .Months = 6, .Years = 2}, "2/6/15"},
      {"0/18/0", {.Days = 0, .Months = 18, .Years = 0}, "0/18/0"},
  };
  for (const auto& each : cases) {
    TTermDlgForm dialog;
    dialog.SetText(each.given);
    EXPECT_EQ(dialog.findChild<QSpinBox*>("Years")->value(), each.shown.Years) << each.given;
    EXPECT_EQ(dialog.findChild<QSpinBox*>("Months")->value(), each.shown.Months) << each.given;
    EXPECT_EQ(dialog.findChild<QSpinBox*>("Days")->value(), each.shown.Days) << each.given;
    EXPECT_EQ(dialog.GetPeriod(), each.shown);
    EXPECT_EQ(dialog.GetText(), each.taken);
  }
}

TEST(TermDialog, AMalformedTermIsRefusedAndLeavesTheTermShown) {
  TTermDlgForm dialog;
  dialog.SetText("1/2/3");
  // The unreadable months raise an error and are not taken as zero, which would have turned the
  // term into 1/0/3.
  EXPECT_THROW(dialog.SetText("1/x/3"), EVError);
  EXPECT_EQ(dialog.GetText(), "1/2/3");
}

TEST(TermDialog, TypedPartsAreTakenBack) {
  TTermDlgForm dialog;
  dialog.findChild<QSpinBox*>("Years")->setValue(10);
  dialog.findChild<QSpinBox*>("Days")->setValue(1);
  // Months was never set and still appears as 0, which keeps each number in its place in the text.
  EXPECT_EQ(dialog.GetText(), "10/0/1");
}

TEST_F(DrillDown, IndexationRatesShowAsPercentagesToFourDecimals) {
  VIndexationEvents events;
  // AddEvent returns a reference to the event held in the list, so the fields set through it are
  // what the table reads.
  VIndexationEvent& event = events.AddEvent(Day(25, 3, 2010));
  event.Amount = 103250;
  event.PeriodRate = 0.0325;
  event.AccumulatedRate = 0.05;
  event.AppliedRate = 0.0325;
  // Rates are stored as fractions and shown times a hundred: 0.05 becomes 5.0000%. The rent has no
  // currency sign, as the table is given no currency.
  EXPECT_EQ(IndexationTable(events).Rows,
            (Lines{{"25/03/2010", "103,250", "3.2500%", "5.0000%", "3.2500%", "..."}}));
  EXPECT_EQ(IndexationTable(VIndexationEvents()).Rows, Lines{});
  EXPECT_EQ(
      IndexationTable(events).Headers,
      (std::vector<std::string>{"Date", "Rent", "Effective", "Accumulated", "Actual", "Details"}));
}

TEST_F(DrillDown, ALoanAccountShowsEachEntryInTheCurrency) {
  VLoan loan;
  TLoanAccountDlgForm empty(loan, "GBP");
  EXPECT_EQ(empty.windowTitle(), "Loan Account");
  EXPECT_EQ(Shown(*empty.Grid().model()), Lines{});
  EXPECT_EQ(Headers(*empty.Grid().model()),
            (std::vector<std::string>{"Date", "Start Balance", "Interest", "Capital", "Payment",
                                      "End Balance"}));
  // The figures are entered by hand and agree with each other: interest of 30,000 and capital of
  // 20,000 make the payment of 50,000, and only the capital lowers the balance, from 500,000 to
  // 480,000. Money paid is negative.
  VLoanEntry& entry = loan.Account.AddEntry(Day(31, 12, 2008));
  entry.OpeningBalance = 500000;
  entry.Interest = -30000;
  entry.Capital = -20000;
  entry.Payment = -50000;
  entry.ClosingBalance = 480000;
  // A new dialog is opened on the filled account, so the test does not depend on the empty one
  // noticing the added entry.
  const Lines lines = Shown(*TLoanAccountDlgForm(loan, "GBP").Grid().model());
  // An assertion that ends the test, since lines[0] below must not be read when there are no
  // lines.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0][0], "31/12/2008");
  EXPECT_EQ(lines[0][1],
            "\xC2\xA3"
            "500,000");
  EXPECT_EQ(lines[0][5],
            "\xC2\xA3"
            "480,000");
}

}  // namespace
}  // namespace brantor
