#pragma once

#include <string>

#include "sheets/model/workbook.h"

namespace brantor {

// A cell's value as text, as the import reads it: empty for an empty cell, a text as it is, a
// number in the general decimal form, a number shown as a date as "dd/mm/yyyy" (with the time
// of day when it has one), a formula as the result the file holds. Not trimmed.
std::string CellValueText(const Workbook& workbook, const Worksheet& sheet, int col, int row);

// The cell is shown with a "%": a number whose format shows one, or a text holding one.
bool ShowsPercent(const Worksheet& sheet, int col, int row);

// True when a number format shows a date or a time of day: it has a day, month, year, hour or
// second code outside quoted, escaped and bracketed parts.
bool IsDateFormat(const std::string& numberFormat);

}  // namespace brantor
