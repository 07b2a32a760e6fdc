#pragma once

#include "reports/engine/prepared_report.h"
#include "sheets/model/workbook.h"

namespace brantor {

// The prepared report's texts as one worksheet: a column for each left edge that texts share, a
// row for each line of text, page after page. Texts that read as numbers become numbers.
Workbook ReportWorkbook(const PreparedReport& report, const std::string& sheetName);

}  // namespace brantor
