#pragma once

#include <string>

namespace brantor {

class Workbook;

// Writes the workbook as an .xlsx file of that name, replacing any file there: every sheet under
// its unique name, every cell with its style, the column widths, and each formula with its
// result where the sheet can work it out, else with none. Raises EVError naming the file when it
// cannot be written; the file may then be left part written.
void WriteWorkbookFile(const Workbook& workbook, const std::string& fileName);

}  // namespace brantor
