/*
 * Shows one check box for each of five lease events and binds them all to the trigger's single
 * Events field. The boxes are made and bound in one loop over a table, so a further event needs
 * only a row there.
 */
#include "dialogs/schedules/trigger_dialog.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <tuple>

#include "core/profiles/trigger.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/section_form.h"

namespace brantor {

TTriggerDlgForm::TTriggerDlgForm(VTrigger& trigger, QWidget* parent) : TBrantorDialog(parent) {
  setWindowTitle("Trigger");
  QWidget* page = NewSinglePage(Body(), "General");
  auto* boxes = new QVBoxLayout(page);
  const std::tuple<const char*, const char*, TTriggerEvent> events[] = {
      {"btnReview", "Review", TTriggerEvent::Review},
      {"btnRelet", "Relet", TTriggerEvent::Relet},
      {"btnVacant", "Vacant", TTriggerEvent::Vacant},
      {"btnTenantBreak", "Tenant Break", TTriggerEvent::TenantBreak},
      {"btnLandlordBreak", "Landlord Break", TTriggerEvent::LandlordBreak}};
  for (const auto& [name, caption, event] : events) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(name);
    boxes->addWidget(box);
    // Each box gets the mask of its own event, which lets the five share one field.
    Fields().Flag(box, trigger.Events, VTrigger::Mask(event));
  }
  boxes->addStretch(1);
  // Loaded once, after the loop has bound every box.
  Fields().Load();
}

bool TTriggerDlgForm::Execute(VTrigger& trigger, QWidget* parent) {
  return ExecuteDialogOnCopy<TTriggerDlgForm>(trigger, parent);
}

}  // namespace brantor
