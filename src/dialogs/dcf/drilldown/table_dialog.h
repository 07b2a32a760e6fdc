#pragma once

#include "dialogs/dcf/drilldown/text_table.h"
#include "ui/forms/brantor_dialog.h"

namespace brantor {

class TCopyableTableView;

// A read-only dialog around one grid of texts with its column captions, closed by its one button.
// Ctrl+C copies the selected cells.
class TTableDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  TTableDlgForm(const QString& caption, const TTextTable& table, QWidget* parent);

  TCopyableTableView& Grid() const { return *grid_; }

 protected:
  // The one button, captioned text; it accepts, or rejects when accepts is false.
  void UseSingleButton(const QString& text, bool accepts);

 private:
  TCopyableTableView* grid_;
};

}  // namespace brantor
