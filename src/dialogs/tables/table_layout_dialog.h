#pragma once

#include "ui/forms/brantor_dialog.h"

class QListWidget;

namespace brantor {

class ExcelColumn;
class ExcelTable;
class ExcelTableLayout;

// "Table Layout": moves a table's columns between the available and the displayed lists and
// orders the displayed ones. It works on the layout it is given, which EditLayout makes a copy.
class TTableLayoutDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  TTableLayoutDlgForm(ExcelTableLayout& layout, const ExcelTable& table, QWidget* parent = nullptr);

  void AddColumn();
  void RemoveColumn();
  void MoveUp();
  void MoveDown();

 private:
  // Both lists from the layout, with the entries of the two columns selected (none for null).
  void Fill(const ExcelColumn* available, const ExcelColumn* displayed);
  // The column of the selected entry of list; null without one.
  ExcelColumn* SelectedIn(const QListWidget* list) const;
  // The column left selected in list once its entry at row went: the one now at that place.
  ExcelColumn* AfterRemoval(const QListWidget* list, int row) const;

  ExcelTableLayout& layout_;
  const ExcelTable& table_;
  QListWidget* available_;
  QListWidget* displayed_;
};

// Edits the table's layout in the "Table Layout" dialog; only OK gives the changes to the
// table. True on OK.
bool EditLayout(ExcelTable& table, QWidget* parent = nullptr);

}  // namespace brantor
