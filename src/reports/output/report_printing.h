#pragma once

#include "reports/engine/prepared_report.h"

class QPrinter;

namespace brantor {

// Prints the prepared pages on a printer the user has set up, each page at its own size.
void PrintReport(const PreparedReport& report, QPrinter& printer);

}  // namespace brantor
