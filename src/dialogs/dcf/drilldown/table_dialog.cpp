/*
 * Wraps a text grid in a dialog and reduces its button box to one button. Derived dialogs pass the
 * finished table to the constructor and then call UseSingleButton.
 */
#include "dialogs/dcf/drilldown/table_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dcf/drilldown/text_grid.h"
#include "dialogs/dcf/grid/copyable_table_view.h"

namespace brantor {

TTableDlgForm::TTableDlgForm(const QString& caption, const TTextTable& table, QWidget* parent)
    : TBrantorDialog(parent), grid_(NewTextGrid(table, Body())) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  // Columns totalling 400 give a width of 460; at 200 the sum is 260, so the minimum of 320
  // applies.
  resize(std::max(320, grid_->horizontalHeader()->length() + 60), 320);
}

void TTableDlgForm::UseSingleButton(const QString& text, bool accepts) {
  Buttons()->button(QDialogButtonBox::Cancel)->hide();
  QPushButton* button = Buttons()->button(QDialogButtonBox::Ok);
  button->setText(text);
  if (accepts) return;
  // Dropping the existing connections to this dialog first keeps the press from accepting as well
  // as rejecting.
  disconnect(Buttons(), &QDialogButtonBox::accepted, this, nullptr);
  connect(Buttons(), &QDialogButtonBox::accepted, this, &QDialog::reject);
}

}  // namespace brantor
