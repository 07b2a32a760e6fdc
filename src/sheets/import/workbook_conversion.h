#pragma once

#include <string>

#include "sheets/model/workbook.h"

namespace brantor {

// A workbook file of any kind the import takes: .xlsx read as it is; .xls and .ods converted
// to .xlsx by LibreOffice run headless, and refused with a message saying so when it is not
// installed. Raises EVError for a file that cannot be read or converted.
Workbook ReadImportWorkbook(const std::string& fileName);

// The kinds that need converting (".xls", ".ods", any case).
bool NeedsConversion(const std::string& fileName);

}  // namespace brantor
