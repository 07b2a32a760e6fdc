/*
 * Chooses the editor by whether the tenure has a head lease.
 */
#include "dialogs/tenure/tenure_dialogs.h"

#include "core/model/investment/property.h"
#include "core/model/tenures/tenure.h"
#include "dialogs/tenure/freehold_dialog.h"
#include "dialogs/tenure/head_lease_dialog.h"

namespace brantor {

bool EditTenureInDialog(VTenure& tenure, const VModelOptions& options, QWidget* parent) {
  // Tested first because the head-lease dialog requires a head lease; a freehold is edited
  // directly, without a copy.
  if (!tenure.HasHeadLease()) return TFreeholdDlgForm::Execute(tenure, parent);
  return TTenureDlgForm::Execute(tenure, tenure.RequireProperty().Tenures.NewTenureCopy(tenure),
                                 options, parent);
}

}  // namespace brantor
