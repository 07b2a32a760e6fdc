#pragma once

#include <string>

#include "reports/engine/prepared_report.h"

namespace brantor {

// The prepared pages as one HTML document: each page a box of its paper size with its texts,
// lines, boxes, gradients and pictures placed in millimetres.
std::string HtmlDocument(const PreparedReport& report, const std::string& title);
// Writes HtmlDocument atomically; raises EVError naming the file when it cannot be saved.
void ExportHtml(const PreparedReport& report, const std::string& fileName,
                const std::string& title);

}  // namespace brantor
