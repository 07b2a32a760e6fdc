#pragma once

#include <string>

#include "dialogs/dcf/drilldown/text_table.h"

namespace brantor {

class VCell;
class VCustomRow;
class VDCFCostEvents;
class VIndexationEvents;
class VLoanAccount;
class VRentalProfile;
class VRow;

// The texts behind a figure of a DCF or a unit, dates as "dd/mm/yyyy" and amounts in the
// currency they are in.

// The payments of a payment cell in the cell's currency and display format; no rows for any
// other cell, a caption among them.
TTextTable CellPaymentsTable(const VCell* cell);
// The same for the cell of row at column; a total row's payments are gathered from its rows.
TTextTable CellPaymentsTable(const VCustomRow& row, int column);
// The start and end dates of a payment cell's column; empty texts for any other cell.
std::pair<std::string, std::string> CellPeriodTexts(const VCell* cell);
// The payments of a row in the row's currency and display format; a total row's in date order,
// gathered from its rows.
TTextTable RowPaymentsTable(const VRow& row);
// The profile's rows in order: date, amount (",0" in the currency), event and rent basis.
TTextTable RentalProfileTable(const VRentalProfile& profile, const std::string& currencyCode);
TTextTable CostEventsTable(const VDCFCostEvents& events);
// Date, rent, the effective, accumulated and actual rates as percentages to four decimals, and a
// "..." that opens the event's working.
TTextTable IndexationTable(const VIndexationEvents& events);
// Date, start balance, interest, capital, payment and end balance, each in the currency.
TTextTable LoanAccountTable(const VLoanAccount& account, const std::string& currencyCode);

}  // namespace brantor
