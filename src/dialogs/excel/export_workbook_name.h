#pragma once

#include <string>

namespace brantor {

// The file an export writes for the name typed: the workbook is an .xlsx workbook, so a name
// without an extension gets ".xlsx" and the older ".xls" becomes ".xlsx"; empty stays empty.
std::string ExportWorkbookName(const std::string& typed);

}  // namespace brantor
