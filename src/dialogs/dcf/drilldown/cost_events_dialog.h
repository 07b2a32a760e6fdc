#pragma once

#include "dialogs/dcf/drilldown/table_dialog.h"

namespace brantor {

class VDCFCostEvents;

// "Cost Events": the lease events that can trigger a unit's costs in a DCF.
class TDCFCostEventsDlgForm : public TTableDlgForm {
  Q_OBJECT

 public:
  TDCFCostEventsDlgForm(const VDCFCostEvents& events, QWidget* parent = nullptr);

  static void Execute(const VDCFCostEvents& events, QWidget* parent = nullptr);
};

}  // namespace brantor
