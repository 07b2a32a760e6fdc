#pragma once

#include <string>

namespace brantor {

class ExcelTable;
class VProgress;
class Worksheet;
struct AnalysisFormats;

// The area, rent and rental value columns the unit and property analyses share, with their
// rates per area and shares: totals and formulas where the columns they read are shown.
void DefineRentColumns(ExcelTable& table, const AnalysisFormats& formats);
// The gross value, purchaser's costs, capital costs and net value columns, summed.
void DefineValueColumns(ExcelTable& table, const AnalysisFormats& formats);

// The analysis sheet: the name in A2, the table from B4, the report font, and the sheet named
// after name when there is one. False when the progress was cancelled.
bool WriteAnalysisSheet(Worksheet& sheet, ExcelTable& table, VProgress& progress,
                        const std::string& name);

}  // namespace brantor
