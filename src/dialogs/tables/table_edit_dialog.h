#pragma once

#include <string>
#include <vector>

#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QListWidget;

namespace brantor {

class ExcelTable;

// "Table": picks the named layout of a table and its banding, and adds, edits and deletes the
// layouts of its file. Picking an entry loads its layout into the table; edits and deletions are
// written to the file at once; OK gives the table the picked name and the banding.
class TTableEditDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  explicit TTableEditDlgForm(ExcelTable& table, QWidget* parent = nullptr);

  void AddLayout();
  void EditSelected();
  void DeleteSelected();
  void accept() override;

 private:
  // The name typed into the "Add Layout" box, trimmed; empty when cancelled.
  std::string AskName();
  void ShowNames(int selected);
  // The name of the selected entry; empty without one.
  std::string Selected() const;

  ExcelTable& table_;
  std::vector<std::string> names_;  // as listed, in alphabetical order
  QListWidget* list_;
  QCheckBox* banding_;
};

// Lets the user pick the table's layout and banding in the "Table" dialog. True on OK; Cancel
// leaves the table's layout, name and banding as they were.
bool ChooseLayout(ExcelTable& table, QWidget* parent = nullptr);

}  // namespace brantor
