#pragma once

#include "dialogs/dcf/drilldown/table_dialog.h"

class QLineEdit;

namespace brantor {

class VCell;

// "Cell Payments": the payments a DCF cell sums, with its column's start and end dates; empty for
// a cell that holds no payments.
class TCellDlgForm : public TTableDlgForm {
  Q_OBJECT

 public:
  TCellDlgForm(const VCell* cell, QWidget* parent = nullptr);

  static void Execute(const VCell* cell, QWidget* parent = nullptr);
};

}  // namespace brantor
