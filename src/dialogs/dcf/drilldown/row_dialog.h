#pragma once

#include "dialogs/dcf/drilldown/table_dialog.h"

namespace brantor {

class VRow;

// "Row Payments": every payment of a DCF row.
class TRowDlgForm : public TTableDlgForm {
  Q_OBJECT

 public:
  TRowDlgForm(const VRow& row, QWidget* parent = nullptr);

  static void Execute(const VRow& row, QWidget* parent = nullptr);
};

}  // namespace brantor
