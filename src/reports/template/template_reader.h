#pragma once

#include <string>
#include <string_view>

#include "reports/template/report_template.h"

namespace brantor {

// Reads a report template of ours. Anything that is not a template raises EVError naming
// sourceName (the file) and the line where the fault is.
ReportTemplate ReadReportTemplate(std::string_view xml, const std::string& sourceName);

}  // namespace brantor
