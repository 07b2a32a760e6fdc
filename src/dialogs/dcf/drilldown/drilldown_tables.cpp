/*
 * Turns payments, profile rows, events and loan entries into tables of ready-made texts, one line
 * per item in the order its source yields them. The table functions start from the captions and
 * append lines whose fields follow the caption order, so a column added to one must be added to
 * the other. NumberColumns holds zero-based indexes into those captions and must shift with them.
 * Nothing is kept between calls.
 */
#include "dialogs/dcf/drilldown/drilldown_tables.h"

#include "core/enums/enum_names.h"
#include "core/model/finance/loan_account.h"
#include "core/options/currency_format.h"
#include "core/profiles/dcf_cost_events.h"
#include "core/profiles/indexation_events.h"
#include "core/profiles/rental_events.h"
#include "core/profiles/rental_profile.h"
#include "core/profiles/rental_row.h"
#include "core/runtime/display_text.h"
#include "core/runtime/text_conversions.h"
#include "engine/dcf/cell.h"
#include "engine/dcf/row.h"

namespace brantor {

namespace {

// Shared by the cell and row payment tables, whose {1} marks Amount as the number column.
const std::vector<std::string> kPaymentHeaders = {"Date", "Amount"};

// Indexation rates are fractions; the pattern's "%" is literal, so they are shown times 100.
std::string RatePercentText(double fraction) {
  // A fraction of 0.0325 becomes 3.25 and reads "3.2500%".
  return DisplayNumberText("0.0000%", fraction * 100);
}

// A payment's date and its amount in the cell's currency and format.
void AddPaymentLine(TTextTable& table, const VPaymentCell& cell, const VPayment& payment) {
  table.Rows.push_back(
      {DateToDMYText(payment.Date()),
       FormatCurrencyAmount(cell.CurrencyCode(), cell.Format(), payment.Amount())});
}

}  // namespace

TTextTable CellPaymentsTable(const VCell* cell) {
  TTextTable table{kPaymentHeaders, {}, {1}};
  // The cast gives null for a null cell as well as for a cell of another type, so both end up as
  // captions without lines.
  const auto* payments = dynamic_cast<const VPaymentCell*>(cell);
  if (payments == nullptr) return table;
  for (const VPayment* payment : payments->Payments) AddPaymentLine(table, *payments, *payment);
  return table;
}

// Gathers only when row is a VRow that reports itself a total; any other row falls back to the
// payments its own cell holds.
TTextTable CellPaymentsTable(const VCustomRow& row, int column) {
  const auto* total = dynamic_cast<const VRow*>(&row);
  if (total == nullptr || !total->IsTotal()) return CellPaymentsTable(row.GetCell(column));
  TTextTable table{kPaymentHeaders, {}, {1}};
  // The total's own cell supplies the currency and format for the gathered payments, so without a
  // payment cell at column there is nothing to format them with and the table stays empty.
  const auto* cell = dynamic_cast<const VPaymentCell*>(row.GetCell(column));
  if (cell == nullptr) return table;
  VPaymentList gathered;
  // gathered is lent to the call as its working list and outlives the loop that reads the result.
  for (const VPayment& payment : total->CellPayments(column, gathered))
    AddPaymentLine(table, *cell, payment);
  return table;
}

// Uses the same cast as the payments table, so a cell without payment lines because of its type
// has no period either.
std::pair<std::string, std::string> CellPeriodTexts(const VCell* cell) {
  const auto* payments = dynamic_cast<const VPaymentCell*>(cell);
  if (payments == nullptr) return {};
  return {DateToDMYText(payments->StartDate), DateToDMYText(payments->EndDate)};
}

TTextTable RowPaymentsTable(const VRow& row) {
  TTextTable table{kPaymentHeaders, {}, {1}};
  VPaymentList gathered;
  // Formatting comes from the row here, not from a cell, since the payments span the row's
  // columns.
  for (const VPayment& payment : row.SortedPayments(gathered)) {
    table.Rows.push_back(
        {DateToDMYText(payment.Date()),
         FormatCurrencyAmount(row.CurrencyCode, row.DisplayFormat, payment.Amount())});
  }
  return table;
}

TTextTable RentalProfileTable(const VRentalProfile& profile, const std::string& currencyCode) {
  // The "Value" column carries the text of the row's Basis, not a figure, so only Amount is marked
  // as a number.
  TTextTable table{{"Date", "Amount", "Event", "Value"}, {}, {1}};
  for (int i = 0; i < profile.GetCount(); ++i) {
    const VRentalRow& row = profile.GetRow(i);
    table.Rows.push_back({DateToDMYText(row.Date),
                          FormatCurrencyAmount(currencyCode, ",0", row.Amount),
                          std::string(EnumToText(row.Event)), std::string(EnumToText(row.Basis))});
  }
  return table;
}

TTextTable CostEventsTable(const VDCFCostEvents& events) {
  TTextTable table{{"Date", "Event"}, {}, {}};
  for (int i = 0; i < events.Count(); ++i) {
    const VDCFCostEvent& event = events.GetEvent(i);
    table.Rows.push_back({DateToDMYText(event.Date), std::string(EnumToText(event.Kind))});
  }
  return table;
}

TTextTable IndexationTable(const VIndexationEvents& events) {
  // Columns 1 to 4, Rent to Actual, are figures; Date and the "..." of Details are not.
  TTextTable table{
      {"Date", "Rent", "Effective", "Accumulated", "Actual", "Details"}, {}, {1, 2, 3, 4}};
  for (int i = 0; i < events.GetCount(); ++i) {
    const VIndexationEvent& event = events.GetEvent(i);
    table.Rows.push_back({DateToDMYText(event.Date), DisplayAmountText(event.Amount),
                          RatePercentText(event.PeriodRate), RatePercentText(event.AccumulatedRate),
                          RatePercentText(event.AppliedRate), "..."});
  }
  return table;
}

TTextTable LoanAccountTable(const VLoanAccount& account, const std::string& currencyCode) {
  TTextTable table{{"Date", "Start Balance", "Interest", "Capital", "Payment", "End Balance"},
                   {},
                   {1, 2, 3, 4, 5}};
  for (const VLoanEntry& entry : account.Entries()) {
    std::vector<std::string> line = {DateToDMYText(entry.Date)};
    // The order of this list is what puts the amounts under "Start Balance" to "End Balance".
    for (double amount :
         {entry.OpeningBalance, entry.Interest, entry.Capital, entry.Payment, entry.ClosingBalance})
      line.push_back(FormatCurrencyAmount(currencyCode, ",0", amount));
    table.Rows.push_back(std::move(line));
  }
  return table;
}

}  // namespace brantor
