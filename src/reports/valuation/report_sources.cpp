/*
 * Gathers the template folder, logo, gradient colours and progress events from the installed
 * options, and applies such a set to a report. Loading comes first because the gradient objects to
 * be coloured arrive with the template.
 */
#include "reports/valuation/report_sources.h"

#include "core/options/options.h"
#include "core/settings/paths.h"
#include "core/settings/system_settings.h"
#include "reports/engine/template_loading.h"
#include "reports/preview/report_progress_dialog.h"

namespace brantor {

TReportSources InstalledReportSources() {
  const VOptions& options = VOptions::Instance();
  const VSystemSettings& settings = *options.SystemSettings;
  // The values are matched to the members of TReportSources by position, so the order matters:
  // swapping the two colours would still compile.
  return {options.Paths->Reports4Path, settings.LogoFileName,
          ColourFromSetting(settings.GradientStartColour),
          ColourFromSetting(settings.GradientEndColour), ReportProgressDialog::NewWindowEvents()};
}

void LoadSourcedTemplate(Report& report, const TReportSources& sources,
                         const std::string& templateName) {
  LoadTemplate(report, sources.Folder, templateName, sources.LogoFileName);
  SetGradientColours(report, sources.GradientStart, sources.GradientEnd);
  report.progress = sources.Progress;
}

}  // namespace brantor
