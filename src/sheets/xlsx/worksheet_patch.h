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
// the column widths, notes and the rest of the sheet stay. A formula filled from a cell that goes
// stays in the cells filled. The column widths of sheet are not written. Without such a sheet,
// one is added after the others. The cells' number formats and font styles join the workbook's
// styles (each once, so that the next update adds none). Other sheets' formulas may read the new
// cells: the formulas of every worksheet lose the results they held, the workbook's list of its
// formula cells goes, and the workbook asks to be recalculated when opened. Every other part
// stays as it was, byte for byte; the parts written are UTF-8. Raises EVError saying why for
// bytes that are no workbook it can change.
std::string PatchWorksheet(std::string_view package, std::string_view sheetName,
                           const Worksheet& sheet,
                           const std::function<bool(CellReference)>& clears);

}  // namespace brantor
