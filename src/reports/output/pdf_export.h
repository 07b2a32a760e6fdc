#pragma once

#include <string>

#include "reports/engine/prepared_report.h"
#include "reports/output/document_info.h"

namespace brantor {

// Writes the prepared pages as a PDF file, each at its own size, replacing the file only once
// the whole document is written; raises EVError naming the file when it cannot be saved.
void ExportPdf(const PreparedReport& report, const std::string& fileName, const DocumentInfo& info);

}  // namespace brantor
