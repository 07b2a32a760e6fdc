#pragma once

#include <functional>

#include "reports/valuation/report_sources.h"

class QWidget;

namespace brantor {

class ReportCommand;
class TMainActions;
class VModel;

// Binds Property > Sensitivity: the sensitivity window on the selected property with the model's
// options, its reports made from the sources of the moment and shown through preview. The
// property is only stepped while a matrix is computed and is put back each time, so the model is
// not marked changed. None is owned.
void BindSensitivityActions(TMainActions& actions, VModel& model,
                            std::function<TReportSources()> sources, ReportCommand& preview,
                            QWidget& window);

}  // namespace brantor
