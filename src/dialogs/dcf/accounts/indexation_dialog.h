#pragma once

#include "ui/forms/brantor_dialog.h"

class QPlainTextEdit;

namespace brantor {

class TCopyableTableView;
class VIndexation;

// "Indexation": the working of an indexation run, its log above one line per indexation date,
// each with a "..." that shows that date's own working.
class TIndexationDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  explicit TIndexationDlgForm(QWidget* parent = nullptr);

  // The indexation is not owned and must outlive the dialog.
  void LoadIndexation(const VIndexation& indexation);
  // The working of the event on grid line `entry`, in the memo dialog.
  void ShowDetails(int entry);

  QPlainTextEdit& Memo() const { return *memo_; }
  // The grid of the last load, or nullptr.
  TCopyableTableView* Grid() const { return grid_; }

 private:
  QPlainTextEdit* memo_;
  TCopyableTableView* grid_ = nullptr;
  const VIndexation* indexation_ = nullptr;
};

}  // namespace brantor
