#pragma once

#include <cstdint>
#include <string>

#include "reports/engine/report.h"

namespace brantor {

// Where report forms find their templates and how they dress them: the templates folder, the
// logo file and the colours of the gradient bars; and what shows the preparation of their pages.
struct TReportSources {
  std::string Folder;
  std::string LogoFileName;
  std::uint32_t GradientStart = 0xFFFFFF;
  std::uint32_t GradientEnd = 0xC0DCC0;
  ReportProgressEvents Progress;
};

// The installation's: the templates beside the program, the logo and colours of its settings,
// and a "Preparing Report" window of their own.
TReportSources InstalledReportSources();

// Loads templateName from the sources' folder with their logo, its gradient bars in their colours,
// its preparation shown by their progress.
void LoadSourcedTemplate(Report& report, const TReportSources& sources,
                         const std::string& templateName);

}  // namespace brantor
