#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sheets/model/cell_reference.h"

namespace brantor {

class Worksheet;

// Writes the cells of sheet into the sheet named sheetName of a workbook file's bytes and
// answers the new bytes. Of that sheet (found ignoring case) the old cells for which clears
// answers true go, and each old cell in the place of one written is replaced; every other cell,
// the column widths, notes and the rest of the sheet stay. The column widths of sheet are not
// written. Without such a sheet, one is added after the others. The cells' number formats and
// font styles join the workbook's styles (each once, so that the next update adds none). The
// workbook part changes only when a sheet is added or it did not yet ask to be recalculated when
// opened, since other sheets' formulas read the new cells; every other part stays as it was,
// byte for byte. Raises EVError saying why for bytes that are no workbook it can change.
std::string PatchWorksheet(std::string_view package, std::string_view sheetName,
                           const Worksheet& sheet,
                           const std::function<bool(CellReference)>& clears);

}  // namespace brantor
