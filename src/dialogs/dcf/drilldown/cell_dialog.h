#pragma once

#include "dialogs/dcf/drilldown/table_dialog.h"

class QLineEdit;

namespace brantor {

class VCell;
class VCustomRow;

// "Cell Payments": the payments a DCF cell sums, with its column's start and end dates; empty for
// a cell that holds no payments.
class TCellDlgForm : public TTableDlgForm {
  Q_OBJECT

 public:
  TCellDlgForm(const VCell* cell, QWidget* parent = nullptr);
  // The cell of row at column, whose payments a total row gathers from its rows.
  TCellDlgForm(const VCustomRow& row, int column, QWidget* parent = nullptr);

  static void Execute(const VCustomRow& row, int column, QWidget* parent = nullptr);

 private:
  TCellDlgForm(TTextTable payments, const VCell* cell, QWidget* parent);
};

}  // namespace brantor
