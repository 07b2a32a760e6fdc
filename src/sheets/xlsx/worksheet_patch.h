#pragma once

#include <string>
#include <string_view>

namespace brantor {

class Worksheet;

// Puts sheet into a workbook file's bytes under sheetName and answers the new bytes. The sheet
// of that name, found ignoring case, is replaced whole, so nothing of its old cells stays;
// without one, the sheet is added after the others. The cells' number formats and font styles
// join the workbook's styles (each once, so that the next update adds none). The workbook part
// changes only when a sheet is added or it did not yet ask to be recalculated when opened,
// since other sheets' formulas read the new cells; every other part stays as it was, byte for
// byte. Raises EVError saying why for bytes that are no workbook it can change.
std::string ReplaceWorksheet(std::string_view package, std::string_view sheetName,
                             const Worksheet& sheet);

}  // namespace brantor
