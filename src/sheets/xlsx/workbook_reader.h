#pragma once

#include <string>
#include <string_view>

#include "sheets/model/workbook.h"

namespace brantor {

// Reads an .xlsx workbook into sheets as wide as the file format allows: the sheets in order
// with their names, every cell's text, number or formula (with the result the file holds), the
// cells' number formats, fonts, fills, alignment and borders, and the column widths. Raises
// EVError saying why for bytes that are not such a workbook.
Workbook ReadWorkbook(std::string_view bytes);
// The same from a file; a file that cannot be read raises EVError naming it.
Workbook ReadWorkbookFile(const std::string& fileName);

}  // namespace brantor
