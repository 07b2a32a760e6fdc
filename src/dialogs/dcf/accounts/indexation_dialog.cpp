/*
 * Shows an indexation's log and a grid of its events. LoadIndexation keeps a pointer to the
 * indexation and rebuilds the grid with a button on each line; a button passes its line number to
 * ShowDetails, which looks up that event's log through the same pointer.
 */
#include "dialogs/dcf/accounts/indexation_dialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/profiles/indexation.h"
#include "dialogs/dcf/drilldown/drilldown_tables.h"
#include "dialogs/dcf/drilldown/memo_dialog.h"
#include "dialogs/dcf/drilldown/text_grid.h"
#include "dialogs/dcf/grid/copyable_table_view.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {
constexpr int kDetailsColumn = 5;
}  // namespace

TIndexationDlgForm::TIndexationDlgForm(QWidget* parent)
    : TBrantorDialog(parent), memo_(new QPlainTextEdit(Body())) {
  setWindowTitle("Indexation");
  memo_->setObjectName("Memo1");
  memo_->setReadOnly(true);
  Buttons()->setStandardButtons(QDialogButtonBox::Close);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo_, 1);
  resize(640, 520);
}

void TIndexationDlgForm::LoadIndexation(const VIndexation& indexation) {
  indexation_ = &indexation;
  memo_->clear();
  for (const std::string& line : indexation.GetLog())
    memo_->appendPlainText(QString::fromStdString(line));
  // A second load replaces the grid; on the first load grid_ is null and deleting it does nothing.
  delete grid_;
  grid_ = NewTextGrid(IndexationTable(indexation.GetEvents()), Body());
  TCopyableTableView& grid = *grid_;
  for (int entry = 0; entry < grid.model()->rowCount(); ++entry) {
    const QModelIndex cell = grid.model()->index(entry, kDetailsColumn);
    // Empties the cell's text, which would otherwise lie behind the button.
    grid.model()->setData(cell, QString());
    auto* details = new QToolButton(&grid);
    details->setText("...");
    details->setFixedSize(20, 20);
    // The line number is captured by value and used as the event index, so the lines must stay in
    // the order of GetEvents.
    ConnectGuarded(details, &QToolButton::clicked, this, [this, entry] { ShowDetails(entry); });
    grid.setIndexWidget(cell, details);
  }
  grid.resizeColumnsToContents();
  static_cast<QVBoxLayout*>(Body()->layout())->addWidget(grid_, 2);
}

void TIndexationDlgForm::ShowDetails(int entry) {
  if (indexation_ == nullptr) return;
  TMemoDlgForm::Execute("Details", indexation_->GetEvents().GetEvent(entry).Log, this);
}

}  // namespace brantor
