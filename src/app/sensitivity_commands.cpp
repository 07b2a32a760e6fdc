/*
 * Connects the property sensitivity action to its dialog. Each run takes the property selected at
 * that moment, builds a sensitivity model from it and the model's options, and does nothing
 * without a selection.
 */
#include "app/sensitivity_commands.h"

#include <memory>

#include "app/main_actions.h"
#include "core/model/container/model.h"
#include "dialogs/sensitivity/sa_dialog.h"
#include "dialogs/sensitivity/sa_report_dialogs.h"
#include "engine/sensitivity/property/sa_property_model.h"
#include "ui/system/memory_release.h"

namespace brantor {

void BindSensitivityActions(TMainActions& actions, VModel& model,
                            std::function<TReportSources()> sources, ReportCommand& preview,
                            QWidget& window) {
  actions.Bind(TActionId::PropertySensitivity,
               [&model, sources = std::move(sources), &preview, &window] {
                 VProperty* property = model.GetSelectedProperty();
                 if (property == nullptr) return;
                 // Declared before the dialog, so it is destroyed after it.
                 const TReleaseMemoryAtEnd release;
                 TSADialog dialog(std::make_unique<VSAPropertyModel>(*property, model.Options),
                                  std::make_unique<TbrSACustomDialogs>(sources(), preview));
                 dialog.Execute(&window);
               });
}

}  // namespace brantor
